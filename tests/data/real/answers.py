#!/usr/bin/env python3
# Works out each real file's fewest grenades apart from the program: its own reading of each
# file's layout (as its course describes it) and a 0-1 breadth-first search.
import collections
import sys

# file: (header lines to skip, wall characters, start character, finish character, cells
# separated by commas or spaces). None for a point means the corner the program takes.
LAYOUTS = {
    "2sem_maze.txt": (1, "#", "I", "E", False),
    "3sem_maze.txt": (0, "#", "H", "$", False),
    "ai_algorithms_maze1.txt": (0, "#", "A", "B", False),
    "ai_maze_solver_maze.txt": (0, "#", "A", "B", False),
    "ai_possible_maze1.txt": (0, "#", "A", "B", False),
    "aled_maze1.txt": (0, "#", "A", "B", False),
    "atcs_maze1.txt": (1, "W", "S", "E", False),
    "cop290_maze.txt": (0, "#", "S", "G", False),
    "cpsc2120_maze.txt": (0, "#", "A", "B", False),
    "cs50_maze1.txt": (0, "#", "A", "B", False),
    "cs50_maze2.txt": (0, "#", "A", "B", False),
    "csci4802_mediumMaze.lay": (0, "%", "P", ".", False),
    "dsproject_maze.txt": (0, "1", None, None, True),
    "ei339_maze.txt": (0, "1", "2", "3", True),
    "hasnain_bigMaze.lay": (0, "%", "P", ".", False),
    "hasnain_mediumMaze.lay": (0, "%", "P", ".", False),
    "hasnain_tinyMaze.lay": (0, "%", "P", ".", False),
    "hunter_maze1.txt": (0, "1", "S", "X", True),
    "learngo_maze.txt": (1, "1", None, None, True),
    "mazebot_maze.txt": (1, "#", "S", "G", False),
    "mazebot_repo_maze.txt": (1, "#", "S", "G", False),
    "rauana_maze.txt": (0, "1", None, None, True),
    "studygo_maze.txt": (1, "1", None, None, True),
    "trapped_mouse_maze.txt": (0, "1", "m", "e", False),
    "uja_bigMaze.lay": (0, "%", "P", "X", False),
    "uja_contoursMaze.lay": (0, "%", "P", "X", False),
    "uja_mediumMaze.lay": (0, "%", "P", "X", False),
    "uja_openMaze.lay": (0, "%", "P", "X", False),
    "uja_smallMaze.lay": (0, "%", "P", "X", False),
    "uja_testMaze.lay": (0, "%", "P", "X", False),
    "uja_tinyMaze.lay": (0, "%", "P", "X", False),
}


def grid_of(name):
    skip, walls, start, finish, separated = LAYOUTS[name]
    lines = open(name, encoding="utf-8").read().split("\n")[skip:]
    rows = [l.replace(",", " ").split() if separated else list(l.rstrip()) for l in lines]
    while rows and not rows[-1]:
        rows.pop()
    width = max(len(r) for r in rows)
    rows = [r + [" "] * (width - len(r)) for r in rows]  # short rows: free cells
    find = lambda c: next((r, k) for r, row in enumerate(rows) for k, x in enumerate(row) if x == c)
    s = find(start) if start else (0, 0)
    f = find(finish) if finish else (len(rows) - 1, width - 1)
    return [[x in walls for x in row] for row in rows], s, f


def fewest_walls(wall, s, f):
    n, m = len(wall), len(wall[0])
    best = {s: 0}
    queue = collections.deque([s])
    while queue:
        r, c = queue.popleft()
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < n and 0 <= nc < m:
                cost = best[(r, c)] + wall[nr][nc]
                if cost < best.get((nr, nc), 1 << 30):
                    best[(nr, nc)] = cost
                    (queue.append if wall[nr][nc] else queue.appendleft)((nr, nc))
    return best[f]


# One line a file: the name, the fewest grenades, the rows and the columns.
for name in sorted(sys.argv[1:] or LAYOUTS):
    wall, s, f = grid_of(name)
    print(name, fewest_walls(wall, s, f), len(wall), len(wall[0]))
