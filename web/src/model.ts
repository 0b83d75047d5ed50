// The maze the page holds, edited by the same rules as the window's grid, with one undo step
// per user action.
import type { MazeData, Pos } from './engine';

export type Component = 'start' | 'finish' | 'wall' | 'empty';

export const MinSize = 1;
export const MaxSize = 50;
export const MinLimit = 0;
export const MaxLimit = 10;

export interface MazeState {
  n: number;
  cells: Uint8Array; // n*n, row by row, 0 free, 1 wall
  start: Pos | null;
  finish: Pos | null;
  limit: number;
}

export function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}

export function emptyMaze(n: number, limit = 0): MazeState {
  return { n, cells: new Uint8Array(n * n), start: null, finish: null, limit };
}

function copy(s: MazeState): MazeState {
  return { ...s, cells: s.cells.slice(), start: s.start && [...s.start], finish: s.finish && [...s.finish] };
}

function same(a: Pos | null, r: number, c: number): boolean {
  return a !== null && a[0] === r && a[1] === c;
}

// A click with a component: the cell's content is replaced; a point on it goes; start and finish
// cells are always free.
export function setCell(s: MazeState, r: number, c: number, what: Component): MazeState {
  const next = copy(s);
  next.cells[r * s.n + c] = what === 'wall' ? 1 : 0;
  if (same(next.start, r, c)) next.start = null;
  if (same(next.finish, r, c)) next.finish = null;
  if (what === 'start') next.start = [r, c];
  if (what === 'finish') next.finish = [r, c];
  return next;
}

// A maze the engine read or made; a rectangular one lies at the top left of a square of walls.
export function fromData(d: MazeData, limit: number): MazeState {
  const n = Math.max(d.rows, d.cols);
  const state = emptyMaze(n, limit);
  state.cells.fill(1);
  for (let r = 0; r < d.rows; r++) {
    for (let c = 0; c < d.cols; c++) state.cells[r * n + c] = d.cells[r * d.cols + c] === '1' ? 1 : 0;
  }
  state.start = d.start;
  state.finish = d.finish;
  return state;
}

export function equal(a: MazeState, b: MazeState): boolean {
  return (
    a.n === b.n &&
    a.limit === b.limit &&
    JSON.stringify([a.start, a.finish]) === JSON.stringify([b.start, b.finish]) &&
    a.cells.every((v, i) => v === b.cells[i])
  );
}

// The states before each action; an action that changes nothing (as same tells) leaves no step.
export class History<T> {
  private done: T[] = [];
  private undone: T[] = [];
  constructor(
    private state: T,
    private readonly same: (a: T, b: T) => boolean,
  ) {}

  get current(): T {
    return this.state;
  }
  get canUndo(): boolean {
    return this.done.length > 0;
  }
  get canRedo(): boolean {
    return this.undone.length > 0;
  }
  apply(next: T): boolean {
    if (this.same(next, this.state)) return false;
    this.done.push(this.state);
    this.undone = [];
    this.state = next;
    return true;
  }
  undo(): boolean {
    const before = this.done.pop();
    if (!before) return false;
    this.undone.push(this.state);
    this.state = before;
    return true;
  }
  redo(): boolean {
    const after = this.undone.pop();
    if (!after) return false;
    this.done.push(this.state);
    this.state = after;
    return true;
  }
}
