// The wave step by step: a replay of one real run recorded by the engine, shown on the grid with
// the panel's pseudocode, queues and sentence, all read from the engine at each step.
import type { Engine, PlaybackHandle, SearchHandle, SearchStep, StepAnswer } from './engine';
import type { Grid } from './grid';
import { lang, t } from './i18n';
import type { MazeState } from './model';
import { Quiz } from './quiz';
import { fillStrip, fillVariables, growToText, setText } from './strip';
import { pressKey, Ticker } from './ticker';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class Player {
  private run: PlaybackHandle | null = null;
  // Another of the compared searches, when one is chosen instead of the wave.
  private other: SearchHandle | null = null;
  private otherKind = 0;
  private step = 0;
  private readonly ticker: Ticker;
  private linesLang = '';
  private shownLine = 0;
  readonly quiz: Quiz;

  constructor(
    private readonly engine: Engine,
    private readonly grid: Grid,
    private readonly say: (text: string) => void,
    private readonly ended: () => void,
  ) {
    this.fillLines();
    $('btn-play').addEventListener('click', () => this.toggle());
    $('btn-step').addEventListener('click', () => this.go(this.step + 1));
    $('btn-back').addEventListener('click', () => this.go(this.step - 1));
    $('btn-layer').addEventListener('click', () => this.run && this.go(this.run.nextLayerStep()));
    $('btn-stop').addEventListener('click', () => this.stop());
    $('btn-run-to').addEventListener('click', () => this.runTo());
    this.ticker = new Ticker($('btn-play'), $<HTMLInputElement>('speed'), () => {
      if (!this.active || this.step >= this.steps()) return false;
      this.go(this.step + 1);
      return true;
    });
    this.quiz = new Quiz({
      run: () => this.run,
      showStep: (step) => this.go(step, true),
      markPicked: (cells) => this.grid.markPicked(cells),
      say: (text) => this.say(text),
    });
  }

  // The pseudocode in the page's language; filled again when the language has changed since.
  private fillLines(): void {
    if (this.linesLang === lang()) return;
    this.linesLang = lang();
    const lines = this.other ? (JSON.parse(this.other.lines(this.linesLang)) as string[]) : this.engine.pseudocode(this.linesLang);
    $('pseudocode').replaceChildren(
      ...lines.map((text, i) => {
        const li = document.createElement('li');
        li.id = `line-${i + 1}`;
        li.textContent = text;
        return li;
      }),
    );
  }

  get active(): boolean {
    return this.run !== null || this.other !== null;
  }

  private steps(): number {
    return this.run?.steps() ?? this.other?.steps() ?? 0;
  }
  private get playing(): boolean {
    return this.ticker.running;
  }

  // Records the run on the maze as it is now and shows its first step.
  start(s: MazeState): boolean {
    this.stop();
    $('sentence').style.height = ''; // a new run's sentences from the box's own height
    if (!s.start || !s.finish) return false;
    const byLook = $<HTMLSelectElement>('step-kind').value === 'look';
    const kind = Number($<HTMLSelectElement>('search-kind').value);
    if (kind !== 0) return this.startOther(s, kind, byLook);
    const run = this.engine.playback(s.cells, s.n, s.start, s.finish, s.limit, byLook);
    if (!run.valid()) {
      run.delete();
      return false;
    }
    this.run = run;
    document.body.classList.add('playing');
    $('player').hidden = false;
    $('panel').hidden = false;
    this.grid.fit(); // the bar above the grid takes room from it
    this.show(JSON.parse(run.goTo(0, true, lang())) as StepAnswer, true);
    return true;
  }

  // The same player over the 0-1 search, Dijkstra or the plain search: their own pseudocode,
  // queues and sentences, the same tints and numbers.
  private startOther(s: MazeState, kind: number, byLook: boolean): boolean {
    const other = this.engine.search(kind, s.cells, s.n, s.start!, s.finish!, s.limit, byLook);
    if (!other.valid()) {
      other.delete();
      return false;
    }
    this.other = other;
    this.otherKind = kind;
    this.linesLang = '';
    document.body.classList.add('playing', 'other-search');
    $('player').hidden = false;
    $('panel').hidden = false;
    this.grid.fit();
    this.showOther(JSON.parse(other.goTo(0, true, lang())) as SearchStep, true);
    return true;
  }

  stop(): void {
    this.pause();
    this.quiz.stop();
    if (this.other) {
      this.other.delete();
      this.other = null;
      this.linesLang = '';
      document.body.classList.remove('playing', 'other-search');
      $('player').hidden = true;
      $('panel').hidden = true;
      this.ended();
      return;
    }
    if (!this.run) return;
    this.run.delete();
    this.run = null;
    document.body.classList.remove('playing');
    $('player').hidden = true;
    $('panel').hidden = true;
    this.ended();
  }

  toggle(): void {
    if (this.playing) this.pause();
    else this.play();
  }

  key(e: KeyboardEvent): boolean {
    if (!this.active) return false;
    // While the quiz runs, the engine moves the replay: only stopping is the player's.
    if (this.quiz.active && e.key !== 'Escape') return false;
    return pressKey(e, {
      F5: () => this.toggle(),
      F6: () => this.go(this.step + (e.shiftKey ? -1 : 1)),
      F7: () => this.run && this.go(this.run.nextLayerStep()),
      F8: () => this.runTo(),
      Escape: () => this.stop(),
    });
  }

  get choosingCell(): boolean {
    return this.active && $<HTMLSelectElement>('stop-kind').value === '2';
  }

  // Forward to the stop point chosen: the finish reached, the next wall touched, or the cell under
  // the grid's cursor taken; the engine says which step that is.
  private runTo(): void {
    const run = this.run ?? this.other;
    if (!run || this.quiz.active) return;
    const [r, c] = this.grid.cursorCell;
    this.go(run.stopStep(Number($<HTMLSelectElement>('stop-kind').value), r, c));
  }

  private play(): void {
    if (!this.active) return;
    if (this.step >= this.steps()) this.go(0);
    this.ticker.start();
  }

  private pause(): void {
    this.ticker.stop();
  }

  private go(k: number, forQuiz = false): void {
    if (this.other) {
      const target = Math.max(0, Math.min(this.other.steps(), k));
      if (target !== this.step || k === 0) this.showOther(JSON.parse(this.other.goTo(target, false, lang())) as SearchStep, false);
      return;
    }
    if (!this.run || (this.quiz.active && !forQuiz)) return;
    const target = Math.max(0, Math.min(this.run.steps(), k));
    if (target === this.step && k !== 0) return;
    this.show(JSON.parse(this.run.goTo(target, false, lang())) as StepAnswer, false);
  }

  private lightLines(main: number, also: number[]): void {
    for (const li of $('pseudocode').children) {
      const n = Number(li.id.slice(5));
      li.classList.toggle('main', n === main);
      li.classList.toggle('also', also.includes(n));
      if (n === main) li.setAttribute('aria-current', 'step');
      else li.removeAttribute('aria-current');
    }
  }

  // What reads the layout, after every change a step makes: the sentence's box grown to its text,
  // and the line lit scrolled into sight when it changed.
  private settle(main: number): void {
    growToText($('sentence'));
    if (main !== this.shownLine) $(`line-${main}`)?.scrollIntoView({ block: 'nearest' });
    this.shownLine = main;
  }

  private showOther(step: SearchStep, whole: boolean): void {
    this.step = step.step;
    this.grid.showSearch(step, this.otherKind);
    this.fillLines();
    this.lightLines(step.main, step.also);
    const over = step.found || step.noWay;
    const [first, second] = step.queues;
    for (const [id, queue] of [
      ['wave-queue', first],
      ['wall-queue', second],
    ] as const) {
      const list = $(id);
      const heading = $(`${id}-title`).parentElement!;
      heading.hidden = list.hidden = !queue;
      if (!queue) continue;
      setText($(`${id}-title`), queue.name);
      fillStrip(list, queue.items, ([r, c, key]) => t('queueItem', { r: r + 1, c: c + 1, w: key }));
      list.classList.toggle('over', over);
      setText($(`${id}-count`), String(queue.size));
    }
    setText($('step-status'), t('searchStatus', { k: step.step, steps: step.steps }));
    $<HTMLButtonElement>('btn-back').disabled = step.step === 0;
    $<HTMLButtonElement>('btn-step').disabled = step.step >= step.steps;
    $<HTMLButtonElement>('btn-layer').disabled = true;
    $<HTMLButtonElement>('btn-play').disabled = false;
    $<HTMLButtonElement>('btn-quiz').disabled = true;
    $<HTMLButtonElement>('btn-run-to').disabled = step.step >= step.steps;
    fillVariables($('step-vars'), step.variables);
    setText($('sentence'), step.sentence);
    this.settle(step.main);
    if (step.step >= step.steps) {
      this.pause();
      if (whole || over) this.say(step.sentence);
    }
  }

  private show(step: StepAnswer, whole: boolean): void {
    this.step = step.step;
    this.grid.showWave(step);
    this.fillLines();
    for (const [id, key] of [
      ['wave-queue', 'waveQueueTitle'],
      ['wall-queue', 'wallQueueTitle'],
    ] as const) {
      setText($(`${id}-title`), t(key));
      $(`${id}-title`).parentElement!.hidden = $(id).hidden = false;
    }
    $<HTMLButtonElement>('btn-quiz').disabled = false;
    this.lightLines(step.main, step.also);
    const over = step.found || step.hopeless;
    const strip = (id: string, items: [number, number, number][], peak: number) => {
      const list = $(id);
      fillStrip(list, items, ([r, c, w]) => t('queueItem', { r: r + 1, c: c + 1, w: w < 0 ? `−${-w}` : w }));
      list.classList.toggle('over', over);
      setText($(`${id}-count`), t('queueCount', { n: items.length, peak }));
    };
    strip('wave-queue', step.waveQueue, step.wavePeak);
    strip('wall-queue', step.wallQueue, step.wallPeak);
    setText($('step-status'), t('stepStatus', { k: step.step, steps: step.steps, layer: step.layer + 1, reached: step.reached }));
    const quizzing = this.quiz?.active ?? false;
    $<HTMLButtonElement>('btn-back').disabled = quizzing || step.step === 0;
    $<HTMLButtonElement>('btn-step').disabled = quizzing || step.step >= step.steps;
    $<HTMLButtonElement>('btn-layer').disabled = quizzing || step.step >= step.steps;
    $<HTMLButtonElement>('btn-play').disabled = quizzing;
    $<HTMLButtonElement>('btn-run-to').disabled = quizzing || step.step >= step.steps;
    fillVariables($('step-vars'), step.variables);
    setText($('sentence'), step.sentence);
    this.settle(step.main);
    if (step.step >= step.steps) {
      this.pause();
      if (whole || step.found || step.hopeless) this.say(step.sentence);
    }
  }
}
