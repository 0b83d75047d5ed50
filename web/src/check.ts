// «Проверить мой путь»: the student marks a way from the start, the engine checks it. The maze is
// never edited in this mode; the marked way has its own undo.
import type { CheckAnswer, Engine, Pos } from './engine';
import type { Grid } from './grid';
import { t } from './i18n';
import { History, type MazeState } from './model';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class WayCheck {
  // Every change of the marked way is a step of its own.
  private marks = new History<Pos[]>([], () => false);
  private answer: Map<number, 'way' | 'blown'> | null = null;
  private wrong: Pos | null = null;
  private maze: MazeState | null = null;

  constructor(
    private readonly engine: Engine,
    private readonly grid: Grid,
    private readonly say: (text: string) => void,
    private readonly ended: () => void,
  ) {
    $('btn-check').addEventListener('click', () => this.check());
    $('btn-answer').addEventListener('click', () => this.toggleAnswer());
    $('btn-erase').addEventListener('click', () => this.erase());
    $('btn-save-way').addEventListener('click', () => this.saveWay());
    $('btn-guess').addEventListener('click', () => this.guess());
    $('btn-check-close').addEventListener('click', () => this.stop());
    window.addEventListener('beforeunload', (e) => {
      // A marked way is the student's work: leaving asks, as an unsaved document does.
      if (this.active && this.way.length > 1) e.preventDefault();
    });
  }

  saveHandler: (text: string) => void = () => {};

  get active(): boolean {
    return this.maze !== null;
  }
  get cells(): Pos[] {
    return this.way;
  }
  private get way(): Pos[] {
    return this.marks.current;
  }

  start(s: MazeState, stored: Pos[] = []): boolean {
    if (!s.start || !s.finish) return false;
    this.maze = s;
    this.marks = new History<Pos[]>(
      stored.length > 0 ? stored.map((p) => [...p] as Pos) : [[...s.start] as Pos],
      () => false,
    );
    this.answer = null;
    this.wrong = null;
    $('verdict').textContent = '';
    $('guess-verdict').textContent = '';
    $('btn-answer').textContent = t('showAnswer');
    $('check-panel').hidden = false;
    document.body.classList.add('checking');
    this.show();
    return true;
  }

  stop(): void {
    if (!this.maze) return;
    this.maze = null;
    $('check-panel').hidden = true;
    document.body.classList.remove('checking');
    this.ended();
  }

  // A press on a cell: a neighbour of the last cell joins the way; the last cell leaves it; an
  // earlier cell of the way becomes the last.
  press(r: number, c: number): void {
    const at = this.way.findIndex(([wr, wc]) => wr === r && wc === c);
    if (at === this.way.length - 1 && at > 0) this.change(this.way.slice(0, -1));
    else if (at >= 0) this.change(this.way.slice(0, at + 1));
    else if (this.nextTo(r, c)) this.change([...this.way, [r, c]]);
  }

  // An arrow steps the way's end to that side; onto an earlier cell of the way it goes back there.
  arrow(dr: number, dc: number): void {
    const last = this.way[this.way.length - 1];
    if (!last || !this.maze) return;
    const r = last[0] + dr;
    const c = last[1] + dc;
    if (r < 0 || c < 0 || r >= this.maze.n || c >= this.maze.n) return;
    const at = this.way.findIndex(([wr, wc]) => wr === r && wc === c);
    this.change(at >= 0 ? this.way.slice(0, at + 1) : [...this.way, [r, c]]);
  }

  key(e: KeyboardEvent): boolean {
    if (!this.active) return false;
    // Keys in a field or on a button are theirs: Enter presses the button, Backspace edits.
    const target = e.target as HTMLElement | null;
    if (target?.closest('button, input, select, textarea') && e.key !== 'Escape') return false;
    const ctrl = e.ctrlKey || e.metaKey;
    if (e.key === 'Backspace' || (ctrl && e.key.toLowerCase() === 'z' && !e.shiftKey)) {
      e.preventDefault();
      if (e.key === 'Backspace') this.press(...(this.way[this.way.length - 1] ?? [-1, -1]));
      else this.undo();
      return true;
    }
    if (ctrl && (e.key.toLowerCase() === 'y' || (e.key.toLowerCase() === 'z' && e.shiftKey))) {
      e.preventDefault();
      this.redo();
      return true;
    }
    if (e.key === 'Enter' && !ctrl) {
      e.preventDefault();
      this.check();
      return true;
    }
    if (e.key === 'Escape') {
      e.preventDefault();
      this.stop();
      return true;
    }
    return false;
  }

  private nextTo(r: number, c: number): boolean {
    const last = this.way[this.way.length - 1];
    return last !== undefined && Math.abs(last[0] - r) + Math.abs(last[1] - c) === 1;
  }

  private change(next: Pos[]): void {
    if (next.length === 0) return;
    this.marks.apply(next);
    this.wrong = null;
    this.show();
  }

  private undo(): void {
    if (this.marks.undo()) this.show();
  }

  private redo(): void {
    if (this.marks.redo()) this.show();
  }

  private erase(): void {
    if (!this.maze?.start || this.way.length <= 1) return;
    this.change([[...this.maze.start] as Pos]);
    this.say(t('wayErased'));
  }

  private ask(guess: number): Extract<CheckAnswer, { ok: true }> | null {
    const s = this.maze;
    if (!s?.start || !s.finish) return null;
    const answer = this.engine.checkWay(s.cells, s.n, s.start, s.finish, s.limit, this.way, guess, document.documentElement.lang);
    return answer.ok ? answer : null;
  }

  private check(): void {
    const verdict = this.ask(-1);
    if (!verdict) return;
    this.wrong = verdict.firstWrong;
    $('verdict').textContent = verdict.sentence;
    this.say(verdict.sentence);
    this.show();
  }

  private guess(): void {
    const value = Number($<HTMLInputElement>('guess').value);
    if (!Number.isInteger(value) || value < 0) return;
    const verdict = this.ask(value);
    if (!verdict?.guess) return;
    $('guess-verdict').textContent = verdict.guess;
    this.say(verdict.guess);
  }

  private toggleAnswer(): void {
    const s = this.maze;
    if (!s?.start || !s.finish) return;
    if (this.answer) {
      this.answer = null;
      $('btn-answer').textContent = t('showAnswer');
      this.show();
      return;
    }
    const solved = this.engine.solve(s.cells, s.n, s.start, s.finish, s.limit, document.documentElement.lang);
    if (!solved.ok) return;
    this.answer = new Map(solved.way.map(([r, c, blown]) => [r * s.n + c, blown ? 'blown' : 'way']));
    $('btn-answer').textContent = t('hideAnswer');
    $('verdict').textContent = solved.message;
    this.say(solved.message);
    this.show();
  }

  private saveWay(): void {
    const s = this.maze;
    if (!s) return;
    this.saveHandler(this.engine.writeWithWay(s.cells, s.n, s.start, s.finish, s.limit, this.way));
  }

  private show(): void {
    const s = this.maze;
    if (!s) return;
    this.grid.showCheck(s, this.way, this.answer ?? new Map(), this.wrong);
    $('way-length').textContent = t('wayLength', { n: this.way.length });
    $<HTMLButtonElement>('btn-erase').disabled = this.way.length <= 1;
  }
}
