// In the browser: the engine's search and the `pathfinding` package's breadth-first search on one
// grid in one page, grenades 0 (no wall may be blown), each timed over several runs.
import createEngine from 'prokhodchik-engine';
import PF from 'pathfinding';

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

window.runBench = async (size, runs) => {
  const engine = await createEngine({ locateFile: (f) => new URL(f, document.baseURI).href });
  const maze = JSON.parse(engine.generate('random', size, '1', -1, 0, false, 0.3, 'en'));
  const cells = Uint8Array.from(maze.cells, (ch) => (ch === '1' ? 1 : 0));
  const ours = [];
  let found;
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    found = JSON.parse(engine.solve(cells, size, maze.start[0], maze.start[1], maze.finish[0], maze.finish[1], 0, 'en'));
    ours.push(performance.now() - t0);
  }
  const matrix = [];
  for (let r = 0; r < size; r++) matrix.push([...maze.cells.slice(r * size, (r + 1) * size)].map(Number));
  const theirs = [];
  let path;
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    const grid = new PF.Grid(size, size, matrix);
    path = new PF.BreadthFirstFinder().findPath(maze.start[1], maze.start[0], maze.finish[1], maze.finish[0], grid);
    theirs.push(performance.now() - t0);
  }
  return { ours: median(ours), theirs: median(theirs), oursLength: found.way.length, theirsLength: path.length };
};
