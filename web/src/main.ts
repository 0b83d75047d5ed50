// The page: the designed form's controls, the grid, the files and the search, wired together.
import { Engine, type Pos } from './engine';
import { Grid, type Way } from './grid';
import { chosenLang, lang, setLang, storeLang, t, type Key, type Lang } from './i18n';
import { WayCheck } from './check';
import { showLarge, solveLarge } from './large';
import { Player } from './player';
import { keepSettings } from './settings';
import { zipSync } from 'fflate';
import { answerSheet, download, drawPicture, taskSheet } from './output';
import {
  clamp,
  emptyMaze,
  fromData,
  History,
  MaxLimit,
  MaxSize,
  MinLimit,
  MinSize,
  setCell,
  type Component,
  type MazeState,
} from './model';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

class Page {
  private history = new History(emptyMaze(5));
  private way: Way = new Map();
  private mode: 'hand' | 'random' | null = null;
  private strokeBase: MazeState | null = null;
  private fileName = 'maze.maze';
  private lastAnswer = '';
  private storedWay: Pos[] = []; // a handed-in file's way, for the check mode
  private printingVariants = false;
  private readonly grid: Grid;
  private readonly player: Player;
  private readonly checker: WayCheck;

  constructor(private readonly engine: Engine) {
    this.grid = new Grid($('board'), {
      paint: (r, c, first) => this.paint(r, c, first),
      strokeEnd: () => this.endStroke(),
      setAtCursor: (r, c, key) => {
        // In the check mode Enter checks the way (the page's own key), Space marks the cell.
        if (this.player.active && this.player.quiz.active) this.player.quiz.press(r, c);
        else if (!this.checker.active) this.edit(setCell(this.state, r, c, this.component()));
        else if (key === 'Space') this.checker.press(r, c);
      },
      arrow: (dr, dc) => {
        if (!this.checker.active) return false;
        this.checker.arrow(dr, dc);
        return true;
      },
      chooseComponent: (digit) => this.chooseComponent(digit),
    });
    this.player = new Player(engine, this.grid, (text) => this.say(text), () => {
      $('btn-wave').setAttribute('aria-pressed', 'false');
      this.render();
    });
    this.checker = new WayCheck(engine, this.grid, (text) => this.say(text), () => {
      $('btn-check-mode').setAttribute('aria-pressed', 'false');
      this.render();
    });
    this.checker.saveHandler = (text) => {
      void download(new Blob([text], { type: 'text/plain' }), this.fileName.replace(/\.maze$/, '') + '-way.maze', 'maze').then((name) => {
        if (name) this.say(t('saved', { name }));
      });
    };
    this.wire();
    keepSettings();
    this.applyLang();
    this.render();
  }

  private toggleCheck(stored: Pos[] = []): void {
    if (this.checker.active) {
      this.checker.stop();
      return;
    }
    if (this.player.active) this.player.stop();
    if (!this.checker.start(this.state, stored.length > 0 ? stored : this.storedWay)) {
      this.say(t('needPoints'));
      return;
    }
    $('btn-check-mode').setAttribute('aria-pressed', 'true');
    this.render();
  }

  private toggleWave(): void {
    if (this.checker.active) return;
    if (this.player.active) {
      this.player.stop();
      return;
    }
    if (!this.player.start(this.state)) {
      this.say(t('needPoints'));
      return;
    }
    $('btn-wave').setAttribute('aria-pressed', 'true');
  }

  private get state(): MazeState {
    return this.history.current;
  }

  private component(): Component {
    const checked = document.querySelector<HTMLInputElement>('input[name="component"]:checked');
    return (checked?.value as Component | undefined) ?? 'empty';
  }

  private chooseComponent(digit: number): void {
    const values: Component[] = ['start', 'finish', 'wall', 'empty'];
    const input = document.querySelector<HTMLInputElement>(`input[name="component"][value="${values[digit - 1]}"]`);
    if (input) input.checked = true;
  }

  // Any change to the maze drops the painted way, as the window's redraw does, and ends a replay.
  private edit(next: MazeState): void {
    if (this.player.active) this.player.stop();
    this.storedWay = [];
    if (this.history.apply(next)) this.way = new Map();
    this.render();
  }

  private paint(r: number, c: number, first: boolean): void {
    if (this.player.active && this.player.quiz.active) {
      if (first) this.player.quiz.press(r, c);
      return;
    }
    // The check mode never edits the maze: a press marks the way instead.
    if (this.checker.active) {
      if (first) this.checker.press(r, c);
      return;
    }
    if (this.player.active) this.player.stop();
    if (first) {
      this.strokeBase = this.state;
      if (this.mode !== 'hand') this.say(t('noMode'));
    }
    // A stroke is one undo step: it is applied to the state from its start.
    const base = this.state;
    const next = setCell(base, r, c, this.component());
    this.history.apply(next);
    this.way = new Map();
    this.render();
  }

  private endStroke(): void {
    if (this.checker.active || !this.strokeBase) return;
    const end = this.state;
    const base = this.strokeBase;
    this.strokeBase = null;
    // Fold the stroke's steps into one: undo back to where it began, then apply its end.
    while (this.state !== base && this.history.undo()) {
      // back to the stroke's start
    }
    this.history.apply(end);
    this.render();
  }

  private wire(): void {
    const size = $<HTMLInputElement>('size');
    const limit = $<HTMLInputElement>('limit');
    size.addEventListener('change', () => {
      const n = clamp(Math.trunc(Number(size.value)) || MinSize, MinSize, MaxSize);
      size.value = String(n);
      this.setMode(null);
      this.edit(emptyMaze(n, this.state.limit));
    });
    limit.addEventListener('change', () => {
      const k = clamp(Math.trunc(Number(limit.value)) || MinLimit, MinLimit, MaxLimit);
      limit.value = String(k);
      this.edit({ ...this.state, limit: k });
    });
    for (const radio of document.querySelectorAll<HTMLInputElement>('input[name="input-type"]')) {
      radio.addEventListener('change', () => {
        if (!radio.checked) return;
        if (radio.value === 'hand') {
          this.mode = 'hand';
          $('components').hidden = false;
        } else {
          this.mode = 'random';
          $('components').hidden = true;
          this.randomMaze();
        }
      });
    }
    $('btn-task').addEventListener('click', () => this.solve());
    $('btn-clear').addEventListener('click', () => {
      this.setMode(null);
      this.edit(emptyMaze(this.state.n, this.state.limit));
    });
    $('btn-undo').addEventListener('click', () => this.undo());
    $('btn-redo').addEventListener('click', () => this.redo());
    $('btn-open').addEventListener('click', () => $('file-input').click());
    $<HTMLInputElement>('file-input').addEventListener('change', (e) => {
      const input = e.target as HTMLInputElement;
      const file = input.files?.[0];
      if (file) void this.open(file);
      input.value = '';
    });
    $('btn-save').addEventListener('click', () => void this.save());
    $('btn-png').addEventListener('click', () => this.picture());
    $('btn-print').addEventListener('click', () => this.print());
    $('btn-generate').addEventListener('click', () => this.openGenerate());
    $('btn-compare').addEventListener('click', () => this.compare());
    $('btn-wave').addEventListener('click', () => this.toggleWave());
    // Another search chosen while one plays: the new one from its start.
    $('search-kind').addEventListener('change', () => {
      if (this.player.active) {
        this.player.stop();
        this.toggleWave();
      }
    });
    $('btn-large-png').addEventListener('click', () => {
      $<HTMLCanvasElement>('large-canvas').toBlob((blob) => blob && void download(blob, 'maze-way.png', 'png'), 'image/png');
    });
    $('btn-check-mode').addEventListener('click', () => this.toggleCheck());
    $('btn-variants').addEventListener('click', () => this.openVariants());
    $<HTMLFormElement>('variants-form').addEventListener('submit', (e) => this.variants(e));
    $<HTMLFormElement>('generate-form').addEventListener('submit', (e) => this.generate(e));
    $<HTMLSelectElement>('lang').addEventListener('change', (e) => {
      const choice = (e.target as HTMLSelectElement).value as Lang | 'system';
      storeLang(choice);
      setLang(chosenLang().lang);
      this.applyLang();
      this.render();
    });
    this.wireDrop();
    document.addEventListener('keydown', (e) => this.shortcut(e));
    window.addEventListener('resize', () => this.grid.fit());
    window.addEventListener('beforeprint', () => this.fillSheet());
  }

  private wireDrop(): void {
    const board = $('board');
    const drop = $('drop');
    board.addEventListener('dragover', (e) => {
      if (!e.dataTransfer?.types.includes('Files')) return;
      e.preventDefault();
      drop.hidden = false;
    });
    board.addEventListener('dragleave', () => (drop.hidden = true));
    board.addEventListener('drop', (e) => {
      e.preventDefault();
      drop.hidden = true;
      const file = e.dataTransfer?.files[0];
      if (file) void this.open(file);
    });
  }

  private shortcut(e: KeyboardEvent): void {
    if (document.querySelector('dialog[open]')) return;
    if (e.key === 'F9') {
      e.preventDefault();
      this.toggleCheck();
      return;
    }
    if (this.checker.key(e)) return;
    if (this.player.key(e)) return;
    if (e.key === 'F5' && !e.ctrlKey) {
      e.preventDefault(); // not a reload: the wave, as in the window
      this.toggleWave();
      return;
    }
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
    const inField = e.target instanceof HTMLInputElement && e.target.type !== 'radio';
    const key = e.key.toLowerCase();
    const actions: Record<string, () => void> = {
      o: () => $('file-input').click(),
      s: () => void this.save(),
      p: () => this.print(),
      g: () => this.openGenerate(),
      y: () => this.redo(),
      z: () => (e.shiftKey ? this.redo() : this.undo()),
    };
    const action = actions[key];
    if (!action || (inField && (key === 'z' || key === 'y'))) return;
    e.preventDefault();
    action();
  }

  private setMode(mode: 'hand' | 'random' | null): void {
    this.mode = mode;
    for (const radio of document.querySelectorAll<HTMLInputElement>('input[name="input-type"]')) {
      radio.checked = radio.value === mode;
    }
  }

  private randomMaze(): void {
    const seed = crypto.getRandomValues(new Uint32Array(1))[0]!;
    const made = this.engine.random(this.state.n, seed);
    const next = fromData(made, this.state.limit);
    this.edit(next);
    if (next.n === 1) this.say(t('randomOne'));
  }

  private undo(): void {
    if (this.player.active) this.player.stop();
    if (this.history.undo()) {
      this.way = new Map();
      this.say(t('undone'));
    }
    this.render();
  }

  private redo(): void {
    if (this.player.active) this.player.stop();
    if (this.history.redo()) {
      this.way = new Map();
      this.say(t('redone'));
    }
    this.render();
  }

  private solve(): void {
    if (this.player.active) this.player.stop();
    const s = this.state;
    if (!s.start || !s.finish) {
      this.say(t('needPoints'));
      return;
    }
    const answer = this.engine.solve(s.cells, s.n, s.start, s.finish, s.limit, lang());
    if (!answer.ok) {
      this.say(answer.text);
      return;
    }
    this.way = new Map();
    for (const [r, c, blown] of answer.way) this.way.set(r * s.n + c, blown ? 'blown' : 'way');
    this.lastAnswer = answer.message;
    this.render();
    this.say(answer.message);
  }

  private compare(): void {
    const s = this.state;
    if (!s.start || !s.finish) {
      this.say(t('needPoints'));
      return;
    }
    const answer = this.engine.compare(s.cells, s.n, s.start, s.finish, s.limit, lang());
    if (!answer.ok) {
      this.say(answer.text);
      return;
    }
    const body = document.querySelector('#compare-table tbody')!;
    body.replaceChildren(
      ...answer.rows.map((row) => {
        const tr = document.createElement('tr');
        const peak = row.kind === 'wave' ? t('queuesBoth', { n: row.peakQueue, wave: row.wavePeak, walls: row.wallPeak }) : String(row.peakQueue);
        const cells: [string, boolean][] = [
          [row.name, false],
          [row.found ? t('wayFound') : t('wayNone'), false],
          [row.found ? String(row.grenades) : '—', true],
          [row.found ? String(row.length) : '—', true],
          [String(row.examined), true],
          [peak, true],
          [(row.us / 1000).toLocaleString(lang(), { minimumFractionDigits: 3, maximumFractionDigits: 3 }), true],
        ];
        cells.forEach(([text, numeric], i) => {
          const cell = document.createElement(i === 0 ? 'th' : 'td');
          if (i === 0) cell.setAttribute('scope', 'row');
          if (numeric) cell.className = 'number';
          cell.textContent = text;
          tr.append(cell);
        });
        return tr;
      }),
    );
    $('compare-conclusion').textContent = answer.conclusion;
    $<HTMLDialogElement>('compare-dialog').showModal();
  }

  private async open(file: File): Promise<void> {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const read = this.engine.read(bytes, lang());
    if (!read.ok) {
      const why = read.line > 0 ? t('refusedAt', { line: read.line, column: read.column, text: read.text }) : read.text;
      this.say(t('refused', { name: file.name, why }));
      return;
    }
    if (read.rows > MaxSize || read.cols > MaxSize) {
      // Larger than the page edits: solved in the background and shown as a picture.
      this.say(t('largeSolving', { name: file.name, rows: read.rows, cols: read.cols }));
      const limit = read.grenades ?? -1;
      solveLarge(bytes, limit, lang()).then(
        ({ maze, answer }) => {
          if (!maze.ok) return;
          showLarge(maze, answer, t('largeTitle', { name: file.name, rows: maze.rows, cols: maze.cols }));
          this.say(answer.ok ? answer.message : answer.text);
        },
        (error: unknown) => this.say(t('engineFailed', { why: String(error) })),
      );
      return;
    }
    const fileLimit = read.grenades ?? this.state.limit;
    const taken = clamp(fileLimit, MinLimit, MaxLimit);
    this.setMode(null);
    this.edit(fromData(read, taken));
    this.fileName = file.name.replace(/\.[^.]*$/, '') + '.maze';
    $<HTMLInputElement>('size').value = String(this.state.n);
    this.storedWay = (read as { way?: Pos[] }).way ?? [];
    const stored = this.storedWay.length > 0 ? ' ' + t('wayStored', { cells: t('cellCount', { n: this.storedWay.length }) }) : '';
    this.say(t('opened', { name: file.name }) + (taken !== fileLimit ? ' ' + t('limitClamped', { k: fileLimit, taken }) : '') + stored);
  }

  private async save(): Promise<void> {
    const s = this.state;
    const text = this.engine.write(s.cells, s.n, s.start, s.finish, s.limit);
    const name = await download(new Blob([text], { type: 'text/plain' }), this.fileName, 'maze');
    if (name) {
      this.fileName = name;
      this.say(t('saved', { name }));
    }
  }

  private picture(): void {
    const canvas = drawPicture(this.state, this.way, 24);
    canvas.toBlob((blob) => {
      if (blob) void download(blob, this.fileName.replace(/\.maze$/, '.png'), 'png');
    }, 'image/png');
  }

  private sheetTexts(title: string): { title: string; name: string; task: string; answer: string } {
    // No limit on the sheet: a limit the maze was made for would tell the answer.
    return { title, name: t('sheetName'), task: t('sheetTask'), answer: t('sheetAnswer') };
  }

  // The maze shown, and the answer on a second page once a way is painted.
  private fillSheet(): void {
    if (this.printingVariants) return;
    const s = this.state;
    const title = this.fileName === 'maze.maze' ? t('title') : this.fileName.replace(/\.maze$/, '');
    const pages = [taskSheet(s, this.sheetTexts(title))];
    if (this.way.size > 0) {
      pages.push(answerSheet(t('answerKey'), [{ label: title, maze: s, way: this.way, line: this.lastAnswer }]));
    }
    $('sheets').replaceChildren(...pages);
  }

  private print(): void {
    this.fillSheet();
    window.print();
  }

  private openVariants(): void {
    const seed = $<HTMLInputElement>('var-seed');
    if (!seed.value) seed.value = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    $('var-error').textContent = '';
    $<HTMLDialogElement>('variants-dialog').showModal();
  }

  // Variant i from the seed the engine gives for it, its answer from the search itself.
  private makeVariants(): { maze: MazeState; way: Way; line: string; text: string }[] | string {
    const kind = $<HTMLSelectElement>('var-kind').value;
    const size = clamp(Math.trunc(Number($<HTMLInputElement>('var-size').value)) || 12, 2, MaxSize);
    const count = clamp(Math.trunc(Number($<HTMLInputElement>('var-count').value)) || 1, 1, 40);
    const targetText = $<HTMLInputElement>('var-target').value.trim();
    const target = targetText === '' ? null : clamp(Math.trunc(Number(targetText)), 0, MaxLimit);
    const base = $<HTMLInputElement>('var-seed').value.trim();
    const set = this.engine.variants(kind, size, base, target, count, lang());
    if (!set.ok) return t('varFailed', { n: '', why: set.text });
    const made = [];
    for (const g of set.variants) {
      const maze = fromData(g, Math.min(MaxLimit, g.needed));
      const answer = this.engine.solve(maze.cells, maze.n, maze.start!, maze.finish!, -1, lang());
      if (!answer.ok || !answer.found) return t('varFailed', { n: made.length + 1, why: answer.ok ? answer.message : answer.text });
      const way: Way = new Map();
      for (const [r, c, blown] of answer.way) way.set(r * maze.n + c, blown ? 'blown' : 'way');
      made.push({ maze, way, line: answer.message, text: this.engine.write(maze.cells, maze.n, maze.start, maze.finish, maze.limit) });
    }
    return made;
  }

  private variants(e: SubmitEvent): void {
    const action = (e.submitter as HTMLButtonElement | null)?.value;
    if (action !== 'print' && action !== 'zip') return;
    const made = this.makeVariants();
    if (typeof made === 'string') {
      e.preventDefault(); // the dialog stays open with the reason
      $('var-error').textContent = made;
      return;
    }
    const label = (i: number) => t('variant', { n: i + 1 });
    if (action === 'zip') {
      const files: Record<string, Uint8Array> = {};
      made.forEach((v, i) => (files[`variant-${String(i + 1).padStart(2, '0')}.maze`] = new TextEncoder().encode(v.text)));
      const name = 'variants.zip';
      void download(new Blob([zipSync(files)], { type: 'application/zip' }), name, 'zip').then((saved) => {
        if (saved) this.say(t('varMade', { files: t('fileCount', { n: made.length }), name: saved }));
      });
      return;
    }
    const pages = made.map((v, i) => taskSheet(v.maze, this.sheetTexts(label(i))));
    pages.push(answerSheet(t('answerKey'), made.map((v, i) => ({ label: label(i), maze: v.maze, way: v.way, line: v.line }))));
    $('sheets').replaceChildren(...pages);
    this.printingVariants = true;
    // The dialog closes first, so the print dialog is the only one open.
    setTimeout(() => {
      window.print();
      this.printingVariants = false;
    });
  }

  private openGenerate(): void {
    const dialog = $<HTMLDialogElement>('generate-dialog');
    const seed = $<HTMLInputElement>('gen-seed');
    if (!seed.value) seed.value = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    $('gen-error').textContent = '';
    dialog.showModal();
  }

  private generate(e: SubmitEvent): void {
    const submitter = e.submitter as HTMLButtonElement | null;
    if (submitter?.value !== 'take') return;
    const kind = $<HTMLSelectElement>('gen-kind').value;
    const size = clamp(Math.trunc(Number($<HTMLInputElement>('gen-size').value)) || 15, 2, MaxSize);
    const seed = $<HTMLInputElement>('gen-seed').value.trim();
    const targetText = $<HTMLInputElement>('gen-target').value.trim();
    const target = targetText === '' ? null : clamp(Math.trunc(Number(targetText)), 0, MaxLimit);
    const made = this.engine.generate(kind, size, seed, target, lang());
    if (!made.ok) {
      e.preventDefault(); // the dialog stays open with the reason
      $('gen-error').textContent = made.text;
      return;
    }
    const limit = Math.max(this.state.limit, Math.min(MaxLimit, made.needed));
    this.setMode(null);
    this.edit(fromData(made, limit));
    $<HTMLInputElement>('size').value = String(size);
    this.say(t('generated', { seed, k: t('grenadeCount', { n: made.needed }) }));
  }

  private say(text: string): void {
    const status = $('status');
    // The same text again is still news: clear first so assistive tools announce it. A timer, not
    // an animation frame, which a hidden tab never gets.
    status.textContent = '';
    setTimeout(() => (status.textContent = text), 30);
  }

  private applyLang(): void {
    document.documentElement.lang = lang();
    document.title = t('title');
    for (const el of document.querySelectorAll<HTMLElement>('[data-t]')) {
      el.textContent = t(el.dataset.t as Key);
    }
    $<HTMLSelectElement>('lang').value = chosenLang().choice;
    $('step-kind').setAttribute('aria-label', t('stepKind'));
    $('search-kind').setAttribute('aria-label', t('searchKind'));
  }

  private render(): void {
    const s = this.state;
    const busy = this.checker.active;
    if (!this.player.active && !busy) this.grid.show(s, this.way);
    $<HTMLInputElement>('size').value = String(s.n);
    $<HTMLInputElement>('limit').value = String(s.limit);
    // In the check mode the answer is «Показать ответ», and nothing may change the maze.
    $<HTMLButtonElement>('btn-task').disabled = busy || !(s.start && s.finish);
    $<HTMLButtonElement>('btn-wave').disabled = busy || !(s.start && s.finish);
    $<HTMLButtonElement>('btn-check-mode').disabled = !(s.start && s.finish);
    for (const id of ['btn-clear', 'btn-generate', 'btn-open', 'btn-variants', 'size', 'limit']) {
      $<HTMLButtonElement>(id).disabled = busy;
    }
    for (const radio of document.querySelectorAll<HTMLInputElement>('input[name="input-type"]')) radio.disabled = busy;
    $<HTMLButtonElement>('btn-undo').disabled = busy || !this.history.canUndo;
    $<HTMLButtonElement>('btn-redo').disabled = busy || !this.history.canRedo;
  }
}

export type { Pos };

async function start(): Promise<void> {
  setLang(chosenLang().lang);
  try {
    const engine = await Engine.load();
    (window as unknown as { prokhodchik: Page }).prokhodchik = new Page(engine);
    document.body.dataset.ready = 'true';
  } catch (error) {
    $('status').textContent = t('engineFailed', { why: String(error) });
  }
}

void start();
