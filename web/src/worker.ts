// The engine off the page's thread: a large maze is read and solved here, so the page never
// freezes while the search runs.
import createEngine from 'prokhodchik-engine';

interface Request {
  bytes: Uint8Array;
  limit: number;
  lang: string;
  base: string; // where the page is, for the engine's WebAssembly beside it
}

interface Module {
  readMaze(bytes: Uint8Array, wall: string, free: string, start: string, finish: string, invert: boolean, lang: string): string;
  solveFile(bytes: Uint8Array, wall: string, free: string, start: string, finish: string, invert: boolean, limit: number, lang: string): string;
}

let engine: Promise<Module> | null = null;

self.onmessage = async (event: MessageEvent<Request>) => {
  const { bytes, limit, lang, base } = event.data;
  try {
    engine ??= createEngine({ locateFile: (file: string) => new URL(file, base).href }) as Promise<Module>;
    const m = await engine;
    const maze = JSON.parse(m.readMaze(bytes, '', '', '', '', false, lang));
    const answer = maze.ok ? JSON.parse(m.solveFile(bytes, '', '', '', '', false, limit, lang)) : maze;
    self.postMessage({ maze, answer });
  } catch (error) {
    self.postMessage({ error: String(error) });
  }
};
