// Two searches side by side, for a class to compare them: one bar of controls steps both grids,
// each one step of its own search, and at their end both answers are told and set against each
// other.
import type { Engine } from './engine';
import { t } from './i18n';
import type { MazeState } from './model';
import { $ } from './page-context';
import { PlainSearch, SidePane, type PaneEnd } from './side-pane';
import { setText } from './strip';
import { pressKey, Ticker } from './ticker';

export class SideBySide {
  private readonly panes: [SidePane, SidePane];
  private step = 0;
  private readonly ticker: Ticker;
  private maze: MazeState | null = null;

  constructor(
    private readonly engine: Engine,
    private readonly say: (text: string) => void,
    private readonly ended: () => void,
  ) {
    this.panes = [new SidePane('side-a', 'sideLeft'), new SidePane('side-b', 'sideRight')];
    this.panes[0].select.value = '0';
    this.panes[1].select.value = String(PlainSearch);
    $('side-panes').append(...this.panes.map((p) => p.root));
    for (const pane of this.panes) pane.select.addEventListener('change', () => this.maze && this.start(this.maze));
    $('side-play').addEventListener('click', () => this.toggle());
    $('side-step').addEventListener('click', () => this.go(this.step + 1));
    $('side-back').addEventListener('click', () => this.go(this.step - 1));
    $('side-close').addEventListener('click', () => this.stop());
    this.ticker = new Ticker($('side-play'), $<HTMLInputElement>('side-speed'), () => {
      if (!this.active || this.step >= this.last) return false;
      this.go(this.step + 1);
      return true;
    });
  }

  get active(): boolean {
    return this.maze !== null;
  }

  private get last(): number {
    return Math.max(...this.panes.map((p) => p.steps));
  }

  // Both searches recorded on the maze as it is now, shown from their step 0.
  start(s: MazeState): boolean {
    this.pause();
    document.body.classList.add('side-by-side');
    $('side').hidden = false;
    if (!this.panes.every((p) => p.start(this.engine, s))) {
      this.stop();
      return false;
    }
    this.maze = s;
    this.step = 0;
    this.show();
    if (!document.activeElement?.closest('#side')) $('side-play').focus();
    return true;
  }

  stop(): void {
    if (!this.maze && $('side').hidden) return;
    this.pause();
    for (const pane of this.panes) pane.stop();
    this.maze = null;
    // Focus inside the closing view goes back to the button that opened it.
    if (document.activeElement?.closest('#side')) $('btn-side').focus();
    document.body.classList.remove('side-by-side');
    $('side').hidden = true;
    this.ended();
  }

  fit(): void {
    for (const pane of this.panes) pane.fit();
  }

  // The sentences and the cells' names again in the page's language, at the step shown.
  relang(): void {
    if (this.active) this.go(this.step, true);
  }

  key(e: KeyboardEvent): boolean {
    if (!this.active) return false;
    return pressKey(e, {
      F5: () => this.toggle(),
      F6: () => this.go(this.step + (e.shiftKey ? -1 : 1)),
      Escape: () => this.stop(),
    });
  }

  private toggle(): void {
    if (this.ticker.running) this.pause();
    else this.play();
  }

  private play(): void {
    if (!this.active) return;
    if (this.step >= this.last) this.go(0);
    this.ticker.start();
  }

  private pause(): void {
    this.ticker.stop();
  }

  // Again: the step shown told anew, every cell of it.
  private go(k: number, again = false): void {
    const target = Math.max(0, Math.min(this.last, k));
    if (target === this.step && !again) return;
    this.step = target;
    for (const pane of this.panes) pane.go(target, again);
    this.show();
  }

  private show(): void {
    const [a, b] = this.panes;
    setText(
      $('side-status'),
      t('sideStatus', { k: this.step, a: Math.min(this.step, a.steps), sa: a.steps, b: Math.min(this.step, b.steps), sb: b.steps }),
    );
    $<HTMLButtonElement>('side-back').disabled = this.step === 0;
    $<HTMLButtonElement>('side-step').disabled = this.step >= this.last;
    const ends = [a.ended, b.ended];
    const verdict = ends[0] && ends[1] ? this.verdict(ends[0], ends[1]) : '';
    if (verdict && $('side-verdict').textContent !== verdict) {
      this.pause();
      this.say(verdict);
    }
    setText($('side-verdict'), verdict);
  }

  // Both answers in grenades, and whether they agree; the plain search never blows a wall, so
  // where the other needs grenades it finds no way.
  private verdict(a: PaneEnd, b: PaneEnd): string {
    const answer = (pane: SidePane, end: PaneEnd) =>
      end.grenades === null ? t('sideNone', { name: pane.searchName }) : t('sideFound', { name: pane.searchName, grenades: t('grenadeCount', { n: end.grenades }) });
    const agree = a.grenades === b.grenades;
    const plainShort = !agree && (a.kind === PlainSearch || b.kind === PlainSearch);
    const parts = [answer(this.panes[0], a), answer(this.panes[1], b), t(agree ? 'sideAgree' : 'sideDiffer')];
    if (plainShort) parts.push(t('sidePlainNote'));
    return parts.join(' ');
  }
}
