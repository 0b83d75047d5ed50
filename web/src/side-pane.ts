// One of the two grids side by side: a search picked from the four, replayed on its own grid with
// its own queue strips and sentence under it, the same tints and numbers as the single player's.
import type { Engine, PlaybackHandle, SearchHandle, SearchStep, StepAnswer, StepVariable } from './engine';
import { Grid } from './grid';
import { lang, t, type Key } from './i18n';
import type { MazeState } from './model';
import { fillStrip, fillVariables, growToText, setText, type Entry } from './strip';

export const searchNames: Key[] = ['searchWave', 'searchZeroOne', 'searchDijkstra', 'searchPlain'];
export const PlainSearch = 3;

// Where a pane's search ended: its answer in grenades, null when it found no way.
export interface PaneEnd {
  kind: number;
  grenades: number | null;
}

interface Strip {
  title: string;
  count: string;
  entries: readonly Entry[];
  text: (entry: Entry) => string;
}

const inert = { paint: () => {}, strokeEnd: () => {}, setAtCursor: () => {}, arrow: () => false, chooseComponent: () => {} };

function element<K extends keyof HTMLElementTagNameMap>(tag: K, className = '', id = ''): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (id) made.id = id;
  return made;
}

export class SidePane {
  readonly root: HTMLElement;
  readonly select: HTMLSelectElement;
  private readonly grid: Grid;
  private readonly sentence: HTMLElement;
  private readonly variables: HTMLElement;
  private readonly strips: { head: HTMLElement; title: HTMLElement; count: HTMLElement; list: HTMLElement }[] = [];
  private wave: PlaybackHandle | null = null;
  private other: SearchHandle | null = null;
  private kind = 0;
  private end: PaneEnd | null = null;

  // Id: the prefix of the pane's element ids; side: its label's key ('sideLeft', 'sideRight').
  constructor(id: string, side: Key) {
    this.root = element('section', 'side-pane', id);
    this.root.setAttribute('aria-labelledby', `${id}-label`);
    const label = element('label', 'side-pick');
    const name = element('span', '', `${id}-label`);
    name.dataset.t = side;
    name.textContent = t(side);
    this.select = element('select', '', `${id}-kind`);
    this.select.setAttribute('aria-labelledby', `${id}-label`);
    searchNames.forEach((key, kind) => {
      const option = element('option');
      option.value = String(kind);
      option.dataset.t = key;
      option.textContent = t(key);
      this.select.append(option);
    });
    label.append(name, ' ', this.select);
    const board = element('div', 'side-board');
    this.sentence = element('p', 'sentence side-sentence', `${id}-sentence`);
    this.variables = element('dl', 'step-vars', `${id}-vars`);
    this.root.append(label, board, this.sentence, this.variables);
    for (let q = 0; q < 2; q++) {
      const head = element('h3');
      const title = element('span');
      const count = element('span');
      const list = element('ol', 'strip', `${id}-queue-${q}`);
      list.setAttribute('aria-labelledby', `${id}-queue-${q}-title`);
      title.id = `${id}-queue-${q}-title`;
      head.append(title, ': ', count);
      this.root.append(head, list);
      this.strips.push({ head, title, count, list });
    }
    this.grid = new Grid(board, inert, `${id}-`);
    this.grid.reserveBelow = 170; // its sentence in sight under it
  }

  get steps(): number {
    return this.wave?.steps() ?? this.other?.steps() ?? 0;
  }

  get ended(): PaneEnd | null {
    return this.end;
  }

  get searchName(): string {
    return t(searchNames[this.kind]!);
  }

  // Records the picked search on the maze and shows its step 0; false when it cannot run.
  start(engine: Engine, s: MazeState): boolean {
    this.stop();
    this.kind = Number(this.select.value);
    if (!s.start || !s.finish) return false;
    if (this.kind === 0) this.wave = engine.playback(s.cells, s.n, s.start, s.finish, s.limit, false);
    else this.other = engine.search(this.kind, s.cells, s.n, s.start, s.finish, s.limit, false);
    if (!(this.wave ?? this.other)!.valid()) {
      this.stop();
      return false;
    }
    this.sentence.style.height = ''; // a new run's sentences from the box's own height
    this.grid.show(s, new Map());
    this.grid.fit();
    this.go(0, true);
    return true;
  }

  stop(): void {
    this.wave?.delete();
    this.other?.delete();
    this.wave = this.other = null;
    this.end = null;
    this.grid.clear();
  }

  fit(): void {
    this.grid.fit();
  }

  // Shows step k of its own search, or its last when k lies beyond.
  go(k: number, whole = false): void {
    const target = Math.max(0, Math.min(this.steps, k));
    if (this.wave) this.showWave(JSON.parse(this.wave.goTo(target, whole, lang())) as StepAnswer);
    else if (this.other) this.showOther(JSON.parse(this.other.goTo(target, whole, lang())) as SearchStep);
    this.grid.element.setAttribute('aria-label', `${this.searchName}: ${t('gridName', { n: this.grid.size })}`);
  }

  private showWave(step: StepAnswer): void {
    this.grid.showWave(step);
    const text = ([r, c, w]: Entry) => t('queueItem', { r: r + 1, c: c + 1, w: w < 0 ? `−${-w}` : w });
    this.showPanel(step.sentence, step.variables, step.found || step.hopeless, [
      { title: t('waveQueueTitle'), count: t('queueCount', { n: step.waveQueue.length, peak: step.wavePeak }), entries: step.waveQueue, text },
      { title: t('wallQueueTitle'), count: t('queueCount', { n: step.wallQueue.length, peak: step.wallPeak }), entries: step.wallQueue, text },
    ]);
    // The layer the wave ends in is the grenades it spent.
    this.end = step.step < step.steps ? null : { kind: 0, grenades: step.found ? step.layer : null };
  }

  private showOther(step: SearchStep): void {
    this.grid.showSearch(step, this.kind);
    this.showPanel(
      step.sentence,
      step.variables,
      step.found || step.noWay,
      step.queues.map((q) => ({
        title: q.name,
        count: String(q.size),
        entries: q.items,
        text: ([r, c, key]: Entry) => t('queueItem', { r: r + 1, c: c + 1, w: key }),
      })),
    );
    this.end = step.step < step.steps ? null : { kind: this.kind, grenades: step.found ? step.grenades : null };
  }

  private showPanel(sentence: string, variables: StepVariable[], over: boolean, strips: Strip[]): void {
    fillVariables(this.variables, variables);
    this.variables.setAttribute('aria-label', t('variables'));
    this.strips.forEach((shown, i) => {
      const strip = strips[i];
      shown.head.hidden = shown.list.hidden = !strip;
      if (!strip) return;
      setText(shown.title, strip.title);
      setText(shown.count, strip.count);
      fillStrip(shown.list, strip.entries, strip.text);
      shown.list.classList.toggle('over', over);
    });
    setText(this.sentence, sentence);
    growToText(this.sentence); // last: it reads the layout
  }
}
