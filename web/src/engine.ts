// The engine compiled to WebAssembly, with the page's types over its JSON answers.
// 'prokhodchik-engine' is the emscripten module; the build points it at the served or the
// inlined variant.
import createEngine from 'prokhodchik-engine';

export type Pos = [number, number];

export interface MazeData {
  rows: number;
  cols: number;
  cells: string; // row by row, '0' free, '1' wall
  start: Pos | null;
  finish: Pos | null;
  grenades?: number | null;
  format?: string;
}

export type Refusal = { ok: false; line: number; column: number; text: string };
export type ReadAnswer = ({ ok: true } & MazeData) | Refusal;
export type SolveAnswer =
  | { ok: true; found: boolean; grenades: number | null; message: string; way: [number, number, boolean][] }
  | Refusal;
export interface CompareRow {
  kind: string;
  name: string;
  found: boolean;
  grenades: number;
  length: number;
  examined: number;
  peakQueue: number;
  wavePeak: number;
  wallPeak: number;
  us: number;
}
export type CompareAnswer = { ok: true; rows: CompareRow[]; conclusion: string } | Refusal;
export type CheckAnswer =
  | {
      ok: true;
      fault: string;
      isWay: boolean;
      walls: number;
      withinLimit: boolean;
      best: number;
      fewest: boolean;
      right: boolean;
      firstWrong: Pos | null;
      stepFrom: Pos | null;
      sentence: string;
      guess?: string;
    }
  | Refusal;
export type VariantsAnswer = { ok: true; variants: ({ seed: string; needed: number; length: number } & MazeData)[] } | Refusal;
export type GenerateAnswer = ({ ok: true; needed: number; length: number } & MazeData) | Refusal;

// A variable of the pseudocode as a step leaves it: its name and its value, in words.
export interface StepVariable {
  name: string;
  value: string;
}

// One step of the replay as the engine tells it (Playback.goTo).
export interface StepAnswer {
  step: number;
  steps: number;
  layer: number;
  reached: number;
  found: boolean;
  hopeless: boolean;
  current: Pos | null;
  looked: Pos | null;
  // row, col, wave, spent, wall, way, queued (0 none, 1 wave, 2 walls), seed
  cells: [number, number, number, number, number, number, number, number][];
  waveQueue: [number, number, number][];
  wallQueue: [number, number, number][];
  wavePeak: number;
  wallPeak: number;
  main: number;
  also: number[];
  variables: StepVariable[];
  sentence: string;
}

export interface QuizQuestion {
  kind: 'cell' | 'wave' | 'walls' | 'grenades';
  step: number;
  cell: Pos | null;
  layer: number;
  limit: number;
  inOrder: boolean;
  text: string;
}
export interface QuizState {
  question: QuizQuestion | null;
  score: [number, number];
  scoreText: string;
}
export interface QuizAnswer extends QuizState {
  right?: boolean;
  text: string;
  sentence: string;
  asked: number;
}

// One step of another search's replay (SearchRun.goTo).
export interface SearchStep {
  step: number;
  steps: number;
  found: boolean;
  noWay: boolean;
  grenades: number;
  current: Pos | null;
  looked: Pos | null;
  // row, col, cost, reached, queued, taken, way, blown
  cells: [number, number, number, number, number, number, number, number][];
  queues: { name: string; size: number; items: [number, number, number][] }[];
  main: number;
  also: number[];
  variables: StepVariable[];
  sentence: string;
}

export interface SearchHandle {
  valid(): boolean;
  steps(): number;
  goTo(k: number, whole: boolean, lang: string): string;
  // The step a run forward stops at: kind 0 the finish, 1 the next wall touched, 2 the cell taken.
  stopStep(kind: number, row: number, col: number): number;
  lines(lang: string): string;
  delete(): void;
}

// A recorded run in the engine's memory: delete() it when done.
export interface PlaybackHandle {
  valid(): boolean;
  steps(): number;
  nextLayerStep(): number;
  quizStart(cell: boolean, wave: boolean, walls: boolean, grenades: boolean, frequency: number, k: number, inOrder: boolean, lang: string): string;
  quizAnswer(row: number, col: number, number: number, noWay: boolean, cells: Int32Array, lang: string): string;
  quizPassTo(step: number): void;
  goTo(k: number, whole: boolean, lang: string): string;
  stopStep(kind: number, row: number, col: number): number;
  delete(): void;
}

interface Module {
  SearchRun: new (
    kind: number,
    cells: Uint8Array,
    n: number,
    sr: number,
    sc: number,
    fr: number,
    fc: number,
    limit: number,
    byLook: boolean,
  ) => SearchHandle;
  Playback: {
    new (cells: Uint8Array, n: number, sr: number, sc: number, fr: number, fc: number, limit: number, byLook: boolean): PlaybackHandle;
    lines(lang: string): string;
  };
  readMaze(bytes: Uint8Array, wall: string, free: string, start: string, finish: string, invert: boolean, lang: string): string;
  solve(
    cells: string | Uint8Array,
    n: number,
    sr: number,
    sc: number,
    fr: number,
    fc: number,
    limit: number,
    lang: string,
  ): string;
  compare(
    cells: Uint8Array,
    n: number,
    sr: number,
    sc: number,
    fr: number,
    fc: number,
    limit: number,
    lang: string,
  ): string;
  writeMaze(cells: string | Uint8Array, n: number, sr: number, sc: number, fr: number, fc: number, grenades: number): string;
  randomMaze(n: number, seed: number): string;
  generate(
    kind: string,
    size: number,
    seed: string,
    needed: number,
    minLength: number,
    far: boolean,
    wallShare: number,
    lang: string,
  ): string;
  variants(kind: string, size: number, seed: string, needed: number, count: number, lang: string): string;
  checkWay(
    cells: Uint8Array,
    n: number,
    sr: number,
    sc: number,
    fr: number,
    fc: number,
    limit: number,
    way: Int32Array,
    guess: number,
    lang: string,
  ): string;
  writeMazeWithWay(cells: Uint8Array, n: number, sr: number, sc: number, fr: number, fc: number, grenades: number, way: Int32Array): string;
}

const flat = (way: Pos[]) => Int32Array.from(way.flat());

export class Engine {
  private constructor(private readonly m: Module) {}

  static async load(): Promise<Engine> {
    const m = (await createEngine({
      locateFile: (file: string) => new URL(file, document.baseURI).href,
    })) as Module;
    return new Engine(m);
  }

  read(bytes: Uint8Array, lang: string): ReadAnswer {
    return JSON.parse(this.m.readMaze(bytes, '', '', '', '', false, lang)) as ReadAnswer;
  }
  solve(cells: Uint8Array, n: number, start: Pos, finish: Pos, limit: number, lang: string): SolveAnswer {
    return JSON.parse(this.m.solve(cells, n, start[0], start[1], finish[0], finish[1], limit, lang)) as SolveAnswer;
  }
  compare(cells: Uint8Array, n: number, start: Pos, finish: Pos, limit: number, lang: string): CompareAnswer {
    return JSON.parse(
      this.m.compare(cells, n, start[0], start[1], finish[0], finish[1], limit, lang),
    ) as CompareAnswer;
  }
  write(cells: Uint8Array, n: number, start: Pos | null, finish: Pos | null, grenades: number): string {
    const s = start ?? [-1, -1];
    const f = finish ?? [-1, -1];
    return this.m.writeMaze(cells, n, s[0], s[1], f[0], f[1], grenades);
  }
  random(n: number, seed: number): MazeData {
    return JSON.parse(this.m.randomMaze(n, seed)) as MazeData;
  }
  playback(cells: Uint8Array, n: number, start: Pos, finish: Pos, limit: number, byLook: boolean): PlaybackHandle {
    return new this.m.Playback(cells, n, start[0], start[1], finish[0], finish[1], limit, byLook);
  }
  search(kind: number, cells: Uint8Array, n: number, start: Pos, finish: Pos, limit: number, byLook: boolean): SearchHandle {
    return new this.m.SearchRun(kind, cells, n, start[0], start[1], finish[0], finish[1], limit, byLook);
  }
  pseudocode(lang: string): string[] {
    return JSON.parse(this.m.Playback.lines(lang)) as string[];
  }
  variants(kind: string, size: number, seed: string, needed: number | null, count: number, lang: string): VariantsAnswer {
    return JSON.parse(this.m.variants(kind, size, seed, needed ?? -1, count, lang)) as VariantsAnswer;
  }
  checkWay(cells: Uint8Array, n: number, start: Pos, finish: Pos, limit: number, way: Pos[], guess: number, lang: string): CheckAnswer {
    return JSON.parse(this.m.checkWay(cells, n, start[0], start[1], finish[0], finish[1], limit, flat(way), guess, lang)) as CheckAnswer;
  }
  writeWithWay(cells: Uint8Array, n: number, start: Pos | null, finish: Pos | null, grenades: number, way: Pos[]): string {
    const s = start ?? [-1, -1];
    const f = finish ?? [-1, -1];
    return this.m.writeMazeWithWay(cells, n, s[0], s[1], f[0], f[1], grenades, flat(way));
  }
  generate(kind: string, size: number, seed: string, needed: number | null, lang: string): GenerateAnswer {
    return JSON.parse(this.m.generate(kind, size, seed, needed ?? -1, 0, false, 0.3, lang)) as GenerateAnswer;
  }
}
