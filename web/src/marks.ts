// What the grid writes over its cells (the letters, the numbers, the way's dot, a blown wall's
// cross, the queue's mark), drawn on one canvas laid over the cells. Text or pseudo-elements in
// 2,500 cells make the browser lay the grid out again at every step of a replay; the cells then
// change only colours and frames, and the canvas repaints the few cells a step changes.

// A letter at the cell's full size, a number smaller; a number is hidden where cells are too small
// to read it, a count (the check mode's) never.
export type TextSize = 'letter' | 'number' | 'count';

export interface Mark {
  text: string;
  size: TextSize;
  light: boolean; // white ink, for dark fills
  dot: boolean;
  cross: boolean;
  queue: 0 | 1 | 2; // none, the wave's (or the only) queue, the walls' queue
}

export const blank: Mark = { text: '', size: 'letter', light: false, dot: false, cross: false, queue: 0 };

const keyOf = (m: Mark) => `${m.text}|${m.size}|${m.light ? 1 : 0}${m.dot ? 1 : 0}${m.cross ? 1 : 0}${m.queue}`;

export class Marks {
  readonly canvas: HTMLCanvasElement;
  private readonly context: CanvasRenderingContext2D;
  private marks: Mark[] = [];
  private keys: string[] = [];
  private n = 0;
  private cell = 20;
  private numbers = true;
  private font = 'sans-serif';
  private fontSet = '';

  constructor() {
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'marks';
    this.canvas.setAttribute('aria-hidden', 'true');
    this.context = this.canvas.getContext('2d')!;
  }

  // A grid of n by n cells, all blank.
  reset(n: number): void {
    this.n = n;
    this.marks = Array.from({ length: n * n }, () => blank);
    this.keys = this.marks.map(keyOf);
    this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
  }

  // A new size of the cells: everything drawn again.
  resize(cell: number, font: string): void {
    const n = this.n;
    this.cell = cell;
    this.numbers = cell >= 16;
    this.font = font;
    const side = n * (cell + 1) - 1;
    const ratio = window.devicePixelRatio || 1;
    this.canvas.width = Math.round(side * ratio);
    this.canvas.height = Math.round(side * ratio);
    this.canvas.style.width = this.canvas.style.height = `${side}px`;
    this.context.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.fontSet = ''; // a canvas resized forgets its font
    this.context.clearRect(0, 0, side, side);
    for (let i = 0; i < this.marks.length; i++) this.draw(i);
  }

  set(i: number, mark: Mark): void {
    const key = keyOf(mark);
    if (this.keys[i] === key || i >= this.marks.length) return;
    this.keys[i] = key;
    this.marks[i] = mark;
    const [x, y] = this.origin(i);
    this.context.clearRect(x, y, this.cell, this.cell);
    this.draw(i);
  }

  private origin(i: number): [number, number] {
    return [(i % this.n) * (this.cell + 1), Math.floor(i / this.n) * (this.cell + 1)];
  }

  private draw(i: number): void {
    const m = this.marks[i]!;
    if (m === blank) return;
    const g = this.context;
    const [x, y] = this.origin(i);
    const s = this.cell;
    const showText = m.text !== '' && (m.size !== 'number' || this.numbers);
    g.textAlign = 'center';
    g.textBaseline = 'middle';
    if (showText) {
      this.setFont(`${Math.round(s * (m.size === 'letter' ? 0.6 : 0.42))}px ${this.font}`);
      g.fillStyle = m.light ? '#fff' : '#000';
      g.fillText(m.text, x + s / 2, y + s / 2 + 1);
    }
    if (m.dot) {
      g.fillStyle = '#fff';
      g.beginPath();
      g.arc(x + s / 2, y + s / 2, s * 0.12, 0, 2 * Math.PI);
      g.fill();
    }
    if (m.cross) {
      this.setFont(`bold ${Math.round(s * 0.6)}px ${this.font}`);
      g.fillStyle = '#fff';
      g.fillText('×', x + s / 2, y + s / 2 + 1);
    }
    if (m.queue) this.queueMark(x, y, m.queue);
  }

  // A canvas parses its font at every setting: set only when it changes.
  private setFont(font: string): void {
    if (font === this.fontSet) return;
    this.fontSet = font;
    this.context.font = font;
  }

  // A small square in the lower right corner: white for the wave's queue, black for the walls'.
  private queueMark(x: number, y: number, queue: 1 | 2): void {
    const g = this.context;
    const side = Math.max(3, Math.round(this.cell * 0.25));
    const left = x + this.cell - 1 - side;
    const top = y + this.cell - 1 - side;
    g.fillStyle = queue === 1 ? '#000' : '#fff';
    g.fillRect(left, top, side, side);
    g.fillStyle = queue === 1 ? '#fff' : '#000';
    g.fillRect(left + 1, top + 1, side - 2, side - 2);
  }
}
