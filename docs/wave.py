#!/usr/bin/env python3
r"""The layered wave (Lee) search with grenades, as Prokhodchik runs it.

Usage: python3 wave.py MAZE [LIMIT]
MAZE is a text file (or - for standard input): '.' free, '#' wall, 's' start, 'f' finish,
one line a row, for instance "s.#\n.#f". LIMIT is the most grenades allowed (10 if not given).
Prints the wave number of every cell (0 not reached, negative a wall touched but not blown), the
answer and the maze with the way: 'o' a free cell of the way, 'x' a wall blown.
Exit status: 0 a way found, 1 no way, 2 bad input.
"""
import os
import sys
from collections import deque

# Left, right, up, down: this order decides every tie, in the wave and in the way back.
DIRECTIONS = [(0, -1), (0, 1), (-1, 0), (1, 0)]


def find_exit(maze, limit):
    """Returns the marks (wave, spent) of every cell and the grenades spent, or None for none."""
    rows, cols = len(maze), len(maze[0])
    start = next((r, c) for r in range(rows) for c in range(cols) if maze[r][c] == "s")
    finish = next((r, c) for r in range(rows) for c in range(cols) if maze[r][c] == "f")
    # wave: 0 not reached, > 0 the wave number, < 0 a wall touched but not blown yet.
    # spent: the grenades the way to the cell needs, the cell itself included.
    wave = [[0] * cols for _ in range(rows)]
    spent = [[-1] * cols for _ in range(rows)]
    wave[start[0]][start[1]], spent[start[0]][start[1]] = 1, 0
    wave_queue = deque([start])  # the cells of this layer whose neighbours are still to be seen
    wall_queue = deque()  # the walls touched in this layer: the seeds of the next one
    grenades = 0
    # The finish is tested after every cell taken, so the search stops in the middle of a layer.
    while wave[finish[0]][finish[1]] <= 0:
        if wave_queue:
            r, c = wave_queue.popleft()
            for dr, dc in DIRECTIONS:
                nr, nc = r + dr, c + dc
                if not (0 <= nr < rows and 0 <= nc < cols) or wave[nr][nc] != 0:
                    continue  # beyond the edge, or marked already
                if maze[nr][nc] == "#":
                    wave[nr][nc], spent[nr][nc] = -(wave[r][c] + 1), grenades + 1
                    wall_queue.append((nr, nc))
                else:
                    wave[nr][nc], spent[nr][nc] = wave[r][c] + 1, grenades
                    wave_queue.append((nr, nc))
        if wave_queue or wave[finish[0]][finish[1]] > 0:
            continue
        # The layer is used up: one more grenade blows every wall it touched, in their order.
        if grenades >= limit or not wall_queue:
            return wave, spent, None
        grenades += 1
        while wall_queue:
            r, c = wall_queue.popleft()
            wave[r][c] = -wave[r][c]
            wave_queue.append((r, c))
    return wave, spent, grenades


def way_back(maze, wave, spent):
    """The way from the finish to the start: each cell's first neighbour that leads back."""
    rows, cols = len(maze), len(maze[0])
    cells = [(r, c) for r in range(rows) for c in range(cols)]
    here = next(p for p in cells if maze[p[0]][p[1]] == "f")
    way = [here]
    while maze[here[0]][here[1]] != "s":
        r, c = here
        for dr, dc in DIRECTIONS:
            nr, nc = r + dr, c + dc
            if not (0 <= nr < rows and 0 <= nc < cols):
                continue
            if maze[r][c] == "#":
                # A blown wall came from a cell of the layer before, whatever its wave.
                fits = spent[nr][nc] == spent[r][c] - 1
            else:
                fits = wave[nr][nc] == wave[r][c] - 1 and spent[nr][nc] == spent[r][c]
            if fits:
                here = (nr, nc)
                break
        else:
            return way  # no cell leads back: never after a search that found the finish
        way.append(here)
    return way


def russian():
    # The user's languages in the order Unix tools read them; the first one set decides.
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        value = os.environ.get(name, "")
        if value:
            return value.split(":")[0].startswith("ru")
    return False


def fail(reason):
    # Bad input ends with status 2, as in prokhodchik --solve; 1 is "No way out".
    print("wave.py: " + reason, file=sys.stderr)
    sys.exit(2)


def main():
    if len(sys.argv) not in (2, 3):
        fail(__doc__)
    try:
        with open(0 if sys.argv[1] == "-" else sys.argv[1], encoding="utf-8") as file:
            text = file.read()
    except (OSError, UnicodeDecodeError) as error:
        fail(f"{sys.argv[1]}: {error}")
    maze = [list(line) for line in text.splitlines() if line]
    cells = "".join("".join(row) for row in maze)
    if not maze or any(len(row) != len(maze[0]) for row in maze) or set(cells) - set(".#sf"):
        fail("the maze must be rows of one length made of . # s f")
    if cells.count("s") != 1 or cells.count("f") != 1:
        fail("the maze needs one s and one f")
    if len(sys.argv) == 3 and not sys.argv[2].isdigit():
        fail("the grenade limit must be a whole number, 0 or more")
    limit = int(sys.argv[2]) if len(sys.argv) == 3 else 10
    wave, spent, grenades = find_exit(maze, limit)
    for row in wave:
        print(" ".join(f"{number:3d}" for number in row))
    if grenades is None:
        print("Безысходность" if russian() else "No way out")
        return 1
    print(("Гранат потрачено: " if russian() else "Grenades spent: ") + str(grenades))
    for r, c in way_back(maze, wave, spent)[1:-1]:
        maze[r][c] = "x" if maze[r][c] == "#" else "o"
    for row in maze:
        print("".join(row))
    return 0


if __name__ == "__main__":
    sys.exit(main())
