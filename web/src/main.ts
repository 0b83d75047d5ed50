// The page: the designed form's controls, the grid, the files and the search, wired together.
import { Engine, type Pos } from './engine';
import { Grid, type Way } from './grid';
import { chosenLang, lang, setLang, storeLang, t, type Key, type Lang } from './i18n';
import { WayCheck } from './check';
import { Player } from './player';
import { SideBySide } from './side';
import { keepSettings } from './settings';
import { download } from './output';
import { compare, generate, openGenerate } from './dialogs';
import { open as openFile, picture, save } from './files';
import { $, type PageContext } from './page-context';
import { fillSheet, openVariants, print, variants } from './sheets';
import {
  clamp,
  emptyMaze,
  equal,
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

class Page implements PageContext {
  private history = new History<MazeState>(emptyMaze(5), equal);
  way: Way = new Map();
  private mode: 'hand' | 'random' | null = null;
  private strokeBase: MazeState | null = null;
  fileName = 'maze.maze';
  lastAnswer = '';
  storedWay: Pos[] = [];
  private readonly grid: Grid;
  private readonly player: Player;
  private readonly checker: WayCheck;
  private readonly side: SideBySide;

  constructor(readonly engine: Engine) {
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
    this.side = new SideBySide(engine, (text) => this.say(text), () => {
      $('btn-side').setAttribute('aria-pressed', 'false');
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

  private toggleSide(): void {
    if (this.side.active) {
      this.side.stop();
      return;
    }
    if (this.checker.active) this.checker.stop();
    if (this.player.active) this.player.stop();
    if (!this.side.start(this.state)) {
      this.say(t('needPoints'));
      return;
    }
    $('btn-side').setAttribute('aria-pressed', 'true');
    this.render();
  }

  private toggleCheck(stored: Pos[] = []): void {
    this.side.stop();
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
    this.side.stop();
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

  get state(): MazeState {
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
  edit(next: MazeState): void {
    this.side.stop();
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
    // Running to the cell under the cursor: a click chooses that cell, the replay goes on.
    if (this.player.active && this.player.choosingCell) return;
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
    this.wireForm();
    this.wireToolbar();
    this.wireDrop();
    $<HTMLSelectElement>('lang').addEventListener('change', (e) => {
      const choice = (e.target as HTMLSelectElement).value as Lang | 'system';
      storeLang(choice);
      setLang(chosenLang().lang);
      this.applyLang();
      this.side.relang();
      this.render();
    });
    document.addEventListener('keydown', (e) => this.shortcut(e));
    window.addEventListener('resize', () => {
      this.grid.fit();
      this.side.fit();
    });
    window.addEventListener('beforeprint', () => fillSheet(this));
  }

  // The form's fields and buttons on the left.
  private wireForm(): void {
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
  }

  private wireToolbar(): void {
    $('btn-undo').addEventListener('click', () => this.undo());
    $('btn-redo').addEventListener('click', () => this.redo());
    $('btn-open').addEventListener('click', () => $('file-input').click());
    $<HTMLInputElement>('file-input').addEventListener('change', (e) => {
      const input = e.target as HTMLInputElement;
      const file = input.files?.[0];
      if (file) void openFile(this, file);
      input.value = '';
    });
    $('btn-save').addEventListener('click', () => void save(this));
    $('btn-png').addEventListener('click', () => picture(this));
    $('btn-print').addEventListener('click', () => print(this));
    $('btn-generate').addEventListener('click', () => openGenerate());
    $('btn-compare').addEventListener('click', () => compare(this));
    $('btn-wave').addEventListener('click', () => this.toggleWave());
    $('btn-side').addEventListener('click', () => this.toggleSide());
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
    $('btn-variants').addEventListener('click', () => openVariants());
    $<HTMLFormElement>('variants-form').addEventListener('submit', (e) => variants(this, e));
    $<HTMLFormElement>('generate-form').addEventListener('submit', (e) => generate(this, e));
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
      if (file) void openFile(this, file);
    });
  }

  private shortcut(e: KeyboardEvent): void {
    if (document.querySelector('dialog[open]')) return;
    if (e.key === 'F9') {
      e.preventDefault();
      this.toggleCheck();
      return;
    }
    if (this.side.key(e)) return;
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
      s: () => void save(this),
      p: () => print(this),
      g: () => openGenerate(),
      y: () => this.redo(),
      z: () => (e.shiftKey ? this.redo() : this.undo()),
    };
    const action = actions[key];
    if (!action || (inField && (key === 'z' || key === 'y'))) return;
    e.preventDefault();
    action();
  }

  setMode(mode: 'hand' | 'random' | null): void {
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
    this.side.stop();
    if (this.player.active) this.player.stop();
    if (this.history.undo()) {
      this.way = new Map();
      this.say(t('undone'));
    }
    this.render();
  }

  private redo(): void {
    this.side.stop();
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

  say(text: string): void {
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
    $('stop-kind').setAttribute('aria-label', t('stopKind'));
    $('step-vars').setAttribute('aria-label', t('variables'));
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
    $<HTMLButtonElement>('btn-side').disabled = busy || !(s.start && s.finish);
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
