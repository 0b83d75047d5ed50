// What the page's features outside the grid work on: the maze shown, its file, the engine, and the
// page's ways to change the maze and to tell the user.
import type { Engine, Pos } from './engine';
import type { Way } from './grid';
import type { MazeState } from './model';

export const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export interface PageContext {
  readonly engine: Engine;
  readonly state: MazeState;
  readonly way: Way; // the way painted, empty when none
  readonly lastAnswer: string; // the sentence of the last solve
  fileName: string;
  storedWay: Pos[]; // a handed-in file's way, for the check mode
  edit(next: MazeState): void;
  setMode(mode: 'hand' | 'random' | null): void;
  say(text: string): void;
}
