// A maze larger than the page edits (a course file up to 2000 a side): solved in a worker, its
// way shown as a picture of one to a few pixels a cell.
import type { MazeData, SolveAnswer } from './engine';
import workerSource from 'worker-source';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export interface LargeResult {
  maze: ({ ok: true } & MazeData) | { ok: false; text: string; line: number; column: number };
  answer: SolveAnswer;
}

let worker: Worker | null = null;

function theWorker(): Worker {
  // From a blob of the bundled code, so the one-file page carries its worker inside it too.
  worker ??= new Worker(URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' })));
  return worker;
}

export function solveLarge(bytes: Uint8Array, limit: number, lang: string): Promise<LargeResult> {
  return new Promise((resolve, reject) => {
    const w = theWorker();
    w.onmessage = (e: MessageEvent<LargeResult & { error?: string }>) => (e.data.error ? reject(new Error(e.data.error)) : resolve(e.data));
    w.onerror = (e) => reject(new Error(e.message));
    w.postMessage({ bytes, limit, lang, base: document.baseURI });
  });
}

// The maze and its way on a canvas: walls black, free white, the way green, blown walls red.
export function showLarge(maze: MazeData, answer: SolveAnswer, title: string): void {
  const canvas = $<HTMLCanvasElement>('large-canvas');
  const scale = Math.max(1, Math.min(8, Math.floor(800 / Math.max(maze.rows, maze.cols))));
  canvas.width = maze.cols * scale;
  canvas.height = maze.rows * scale;
  const g = canvas.getContext('2d');
  if (g) {
    const image = g.createImageData(maze.cols, maze.rows);
    for (let i = 0; i < maze.rows * maze.cols; i++) {
      const v = maze.cells[i] === '1' ? 0 : 255;
      image.data.set([v, v, v, 255], i * 4);
    }
    if (answer.ok) {
      for (const [r, c, blown] of answer.way) {
        if (r < maze.rows && c < maze.cols) image.data.set(blown ? [255, 0, 0, 255] : [0, 128, 0, 255], (r * maze.cols + c) * 4);
      }
    }
    // Drawn at one pixel a cell, then scaled up without smoothing.
    const small = new OffscreenCanvas(maze.cols, maze.rows);
    small.getContext('2d')?.putImageData(image, 0, 0);
    g.imageSmoothingEnabled = false;
    g.drawImage(small, 0, 0, canvas.width, canvas.height);
  }
  $('large-title').textContent = title;
  $('large-answer').textContent = answer.ok ? answer.message : answer.text;
  canvas.setAttribute('aria-label', `${title}. ${answer.ok ? answer.message : ''}`);
  $<HTMLDialogElement>('large-dialog').showModal();
}
