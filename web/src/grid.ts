// The maze grid: one element a cell, a table for assistive tools, a cursor moved by the arrows,
// drawing by mouse, pen or finger. The cells show colours and frames; what is written over them is
// drawn by Marks.
import { t } from './i18n';
import { blank, Marks } from './marks';
import type { Pos, SearchStep, StepAnswer } from './engine';
import type { MazeState } from './model';

export type Way = Map<number, 'way' | 'blown'>; // cell index to how the way crosses it

export interface GridEvents {
  // A press or a stroke over cells; Stroke ends when the pointer is released.
  paint(r: number, c: number, strokeStart: boolean): void;
  strokeEnd(): void;
  // Space or Enter on the cursor's cell.
  setAtCursor(r: number, c: number, key: 'Space' | 'Enter'): void;
  // An arrow key; true when it was taken (the cursor then does not move).
  arrow(dr: number, dc: number): boolean;
  chooseComponent(digit: number): void;
}

export class Grid {
  readonly element: HTMLElement;
  private cells: HTMLElement[] = [];
  private n = 0;
  private cursor = 0;
  private stroking = false;
  private lastPainted = -1;
  private state: MazeState | null = null;
  private framed: number[] = []; // the cells framed as current and looked at
  private readonly marks = new Marks();
  reserveBelow = 56; // the room kept under the grid within the window's height
  private drawnAt = '';

  get size(): number {
    return this.n;
  }

  // Prefix: the cells' ids start with it, so two grids on one page keep apart.
  constructor(
    host: HTMLElement,
    private readonly events: GridEvents,
    private readonly prefix = '',
  ) {
    this.element = document.createElement('div');
    this.element.className = 'grid';
    this.element.setAttribute('role', 'grid');
    this.element.tabIndex = 0;
    host.append(this.element);
    this.element.addEventListener('keydown', (e) => this.key(e));
    this.element.addEventListener('pointerdown', (e) => this.press(e));
    this.element.addEventListener('pointermove', (e) => this.move(e));
    const release = () => this.release();
    this.element.addEventListener('pointerup', release);
    this.element.addEventListener('pointercancel', release);
    this.element.addEventListener('lostpointercapture', release);
  }

  // Draws the maze with the way over it; builds the cells anew only when the size changes.
  show(s: MazeState, way: Way): void {
    this.state = s;
    this.framed = [];
    this.element.classList.remove('wave', 'checking');
    if (s.n !== this.n) this.build(s.n);
    for (let i = 0; i < this.cells.length; i++) {
      const cell = this.cells[i]!;
      const r = Math.floor(i / s.n);
      const c = i % s.n;
      const isStart = s.start !== null && s.start[0] === r && s.start[1] === c;
      const isFinish = s.finish !== null && s.finish[0] === r && s.finish[1] === c;
      const crossing = way.get(i);
      const kind = crossing ?? (s.cells[i] === 1 ? 'wall' : 'free');
      const className = `cell ${kind}${isStart ? ' start' : ''}${isFinish ? ' finish' : ''}`;
      if (cell.className !== className) cell.className = className;
      const letter = isStart ? 's' : isFinish ? 'f' : '';
      const onWay = crossing === 'way';
      this.marks.set(i, { ...blank, text: letter, light: onWay, dot: onWay && !letter, cross: crossing === 'blown' });
      const what = [
        isStart ? t('cellStart') : isFinish ? t('cellFinish') : s.cells[i] === 1 ? t('cellWall') : t('cellFree'),
      ];
      if (crossing === 'way') what.push(t('cellWay'));
      if (crossing === 'blown') what.push(t('cellBlown'));
      cell.setAttribute('aria-label', t('cellName', { r: r + 1, c: c + 1, what: what.join(', ') }));
    }
    this.element.setAttribute('aria-label', t('gridName', { n: s.n }));
    this.fit();
  }

  // A step of the replay: each cell listed takes the look the engine gives it; the current cell
  // and the one looked at are framed. Letters stay; other cells show their wave number.
  showWave(step: StepAnswer): void {
    const s = this.state;
    if (!s) return;
    this.element.classList.add('wave');
    for (const i of this.framed) this.cells[i]?.classList.remove('current', 'looked');
    for (const [r, c, wave, spent, wall, way, queued, seed] of step.cells) {
      const i = r * s.n + c;
      const cell = this.cells[i];
      if (!cell) continue;
      const isStart = s.start?.[0] === r && s.start?.[1] === c;
      const isFinish = s.finish?.[0] === r && s.finish?.[1] === c;
      const kind = way ? (wall ? 'blown' : 'way') : wave > 0 ? `reached layer-${Math.min(spent, 10)}` : wave < 0 ? 'touched' : s.cells[i] === 1 ? 'wall' : 'free';
      const marks = [
        isStart ? 'start' : '',
        isFinish ? 'finish' : '',
        wave > 0 && wall ? 'was-wall' : '',
        queued === 1 ? 'q-wave' : queued === 2 ? 'q-wall' : '',
        seed ? 'seed' : '',
      ].filter(Boolean);
      cell.className = ['cell', kind, ...marks].join(' ');
      const letter = isStart ? 's' : isFinish ? 'f' : '';
      this.marks.set(i, {
        text: letter || (wave !== 0 ? String(Math.abs(wave)) : ''),
        size: letter || way ? 'letter' : 'number',
        light: way ? !wall : wave > 0 && spent >= 3,
        dot: !!way && !wall && !letter,
        cross: !!way && !!wall,
        queue: queued === 1 || queued === 2 ? queued : 0,
      });
      // The look's wall bit is set for walls the wave touched; the maze holds the others.
      const isWall = wall || s.cells[i] === 1;
      const what = [isStart ? t('cellStart') : isFinish ? t('cellFinish') : isWall ? t('cellWall') : t('cellFree')];
      if (wave > 0) what.push(t('cellWave', { w: wave }));
      if (wave < 0) what.push(t('cellTouched', { w: -wave }));
      if (way) what.push(wall ? t('cellBlown') : t('cellWay'));
      cell.setAttribute('aria-label', t('cellName', { r: r + 1, c: c + 1, what: what.join(', ') }));
    }
    this.frameStep(step, s.n);
  }

  // Frames a step's current cell and the one it looks at, keeping them to unframe at the next step.
  private frameStep(step: { current: Pos | null; looked: Pos | null }, n: number): void {
    this.framed = [];
    for (const [pos, name] of [
      [step.current, 'current'],
      [step.looked, 'looked'],
    ] as const) {
      if (!pos) continue;
      const i = pos[0] * n + pos[1];
      this.cells[i]?.classList.add(name);
      this.framed.push(i);
    }
  }

  // Another search's step: reached cells tinted by their grenades (the plain search's one tint),
  // their cost as the number; the current cell and the one looked at framed.
  showSearch(step: SearchStep, kind: number): void {
    const s = this.state;
    if (!s) return;
    this.element.classList.add('wave');
    for (const i of this.framed) this.cells[i]?.classList.remove('current', 'looked');
    for (const [r, c, cost, reached, queued, , way, blown] of step.cells) {
      const i = r * s.n + c;
      const cell = this.cells[i];
      if (!cell) continue;
      const isStart = s.start?.[0] === r && s.start?.[1] === c;
      const isFinish = s.finish?.[0] === r && s.finish?.[1] === c;
      const wall = s.cells[i] === 1;
      const tint = kind === 3 ? 0 : Math.min(Math.max(cost, 0), 10);
      const look = way ? (blown ? 'blown' : 'way') : reached ? `reached layer-${tint}` : wall ? 'wall' : 'free';
      cell.className = ['cell', look, isStart ? 'start' : '', isFinish ? 'finish' : '', queued ? 'q-wave' : '', reached && wall ? 'was-wall' : '']
        .filter(Boolean)
        .join(' ');
      const letter = isStart ? 's' : isFinish ? 'f' : '';
      this.marks.set(i, {
        text: letter || (reached ? String(cost) : ''),
        size: letter || way ? 'letter' : 'number',
        light: way ? !blown : !!reached && tint >= 3,
        dot: !!way && !blown && !letter,
        cross: !!way && !!blown,
        queue: queued ? 1 : 0,
      });
      const what = [isStart ? t('cellStart') : isFinish ? t('cellFinish') : wall ? t('cellWall') : t('cellFree')];
      if (reached) what.push(t('cellCost', { w: cost }));
      if (way) what.push(blown ? t('cellBlown') : t('cellWay'));
      cell.setAttribute('aria-label', t('cellName', { r: r + 1, c: c + 1, what: what.join(', ') }));
    }
    this.frameStep(step, s.n);
  }

  // The check mode: the maze, the student's way numbered from 1, the search's way when shown, the
  // first wrong cell framed.
  showCheck(s: MazeState, way: [number, number][], answer: Way, wrong: [number, number] | null): void {
    this.show(s, answer);
    this.element.classList.add('checking');
    way.forEach(([r, c], k) => {
      const cell = this.cells[r * s.n + c];
      if (!cell) return;
      cell.classList.add('marked');
      const i = r * s.n + c;
      const letter = s.start?.[0] === r && s.start?.[1] === c ? 's' : s.finish?.[0] === r && s.finish?.[1] === c ? 'f' : '';
      this.marks.set(i, { ...blank, text: letter || String(k + 1), size: letter ? 'letter' : 'count', light: s.cells[i] === 1 });
      const label = cell.getAttribute('aria-label') ?? '';
      cell.setAttribute('aria-label', `${label}, ${t('cellMarked', { k: k + 1 })}`);
    });
    const last = way[way.length - 1];
    if (last) this.cursorTo(last[0], last[1]);
    if (wrong) this.cells[wrong[0] * s.n + wrong[1]]?.classList.add('wrong');
  }

  // The walls a student picks for a quiz's answer, framed; the others unframed.
  markPicked(cells: [number, number][]): void {
    for (const cell of this.element.querySelectorAll('.picked')) cell.classList.remove('picked');
    for (const [r, c] of cells) this.cells[r * this.n + c]?.classList.add('picked');
  }

  // No cells kept: a grid shown for a while gives back its elements.
  clear(): void {
    this.element.replaceChildren(this.marks.canvas);
    this.marks.reset(0);
    this.cells = [];
    this.n = 0;
    this.state = null;
    this.framed = [];
  }

  cursorTo(r: number, c: number): void {
    this.moveCursor(r * this.n + c);
  }

  // Cells as large as the space allows, 10 to 48 pixels.
  fit(): void {
    const host = this.element.parentElement;
    if (!host || this.n === 0) return;
    const room = Math.min(host.clientWidth, Math.max(240, window.innerHeight - this.element.getBoundingClientRect().top - this.reserveBelow));
    // The cells, the 1-pixel lines between them and the border all within the room.
    const size = Math.max(10, Math.min(48, Math.floor((room - 1 - this.n) / this.n)));
    // A zoom changes the pixel ratio, and the marks are drawn again for it as for a new size.
    const drawn = `${size}@${window.devicePixelRatio}`;
    if (drawn === this.drawnAt) return;
    this.drawnAt = drawn;
    this.element.style.setProperty('--cell', `${size}px`);
    this.marks.resize(size, getComputedStyle(this.element).fontFamily);
  }

  get cursorCell(): [number, number] {
    return [Math.floor(this.cursor / this.n), this.cursor % this.n];
  }

  private build(n: number): void {
    this.n = n;
    this.element.replaceChildren(this.marks.canvas);
    this.marks.reset(n);
    this.drawnAt = ''; // the marks are drawn anew for the new size
    this.element.style.setProperty('--n', String(n));
    this.cells = [];
    for (let r = 0; r < n; r++) {
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      row.className = 'row';
      for (let c = 0; c < n; c++) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.id = `${this.prefix}cell-${r}-${c}`;
        cell.dataset.r = String(r);
        cell.dataset.c = String(c);
        row.append(cell);
        this.cells.push(cell);
      }
      this.element.append(row);
    }
    this.cursor = Math.min(this.cursor, n * n - 1);
    this.moveCursor(this.cursor);
  }

  private moveCursor(index: number): void {
    this.cells[this.cursor]?.classList.remove('cursor');
    this.cells[this.cursor]?.setAttribute('aria-selected', 'false');
    this.cursor = index;
    const cell = this.cells[index];
    if (!cell) return;
    cell.classList.add('cursor');
    cell.setAttribute('aria-selected', 'true');
    this.element.setAttribute('aria-activedescendant', cell.id);
  }

  private key(e: KeyboardEvent): void {
    const [r, c] = this.cursorCell;
    const last = this.n - 1;
    const moves: Record<string, [number, number]> = {
      ArrowLeft: [r, c - 1],
      ArrowRight: [r, c + 1],
      ArrowUp: [r - 1, c],
      ArrowDown: [r + 1, c],
      Home: e.ctrlKey ? [0, 0] : [r, 0],
      End: e.ctrlKey ? [last, last] : [r, last],
      PageUp: [0, c],
      PageDown: [last, c],
    };
    const steps: Record<string, [number, number]> = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
    const step = steps[e.key];
    if (step && !e.shiftKey && this.events.arrow(step[0], step[1])) {
      e.preventDefault();
      return;
    }
    const to = moves[e.key];
    if (to) {
      e.preventDefault();
      const [nr, nc] = to;
      if (nr >= 0 && nc >= 0 && nr <= last && nc <= last) this.moveCursor(nr * this.n + nc);
      return;
    }
    if (e.key === ' ' || e.key === 'Enter') {
      e.preventDefault();
      this.events.setAtCursor(r, c, e.key === ' ' ? 'Space' : 'Enter');
      return;
    }
    if (/^[1-4]$/.test(e.key) && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      this.events.chooseComponent(Number(e.key));
    }
  }

  private cellAt(e: PointerEvent): number {
    const target = document.elementFromPoint(e.clientX, e.clientY);
    if (!(target instanceof HTMLElement) || target.dataset.r === undefined) return -1;
    return Number(target.dataset.r) * this.n + Number(target.dataset.c);
  }

  private press(e: PointerEvent): void {
    if (e.button !== 0) return;
    const index = this.cellAt(e);
    if (index < 0) return;
    e.preventDefault();
    this.element.focus();
    this.element.setPointerCapture(e.pointerId);
    this.stroking = true;
    this.lastPainted = index;
    this.moveCursor(index);
    this.events.paint(Math.floor(index / this.n), index % this.n, true);
  }

  private move(e: PointerEvent): void {
    if (!this.stroking) return;
    const index = this.cellAt(e);
    if (index < 0 || index === this.lastPainted) return;
    this.lastPainted = index;
    this.moveCursor(index);
    this.events.paint(Math.floor(index / this.n), index % this.n, false);
  }

  private release(): void {
    if (!this.stroking) return;
    this.stroking = false;
    this.events.strokeEnd();
  }
}
