// «Угадай шаг»: before a step of the replay is shown, the student answers a question about it;
// the engine asks, judges and keeps the score.
import type { PlaybackHandle, Pos, QuizAnswer, QuizQuestion, QuizState } from './engine';
import { lang, t } from './i18n';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export interface QuizHost {
  run(): PlaybackHandle | null;
  showStep(step: number): void;
  markPicked(cells: Pos[]): void;
  say(text: string): void;
}

export class Quiz {
  private question: QuizQuestion | null = null;
  private picked: Pos[] = [];
  private waitingNext = false;
  private on = false;

  constructor(private readonly host: QuizHost) {
    $('btn-quiz').addEventListener('click', () => (this.on ? this.stop() : this.start()));
    $('btn-quiz-answer').addEventListener('click', () => this.answerTyped());
    $('btn-quiz-noway').addEventListener('click', () => this.send({ noWay: true }));
    $('btn-quiz-next').addEventListener('click', () => this.next());
    $<HTMLInputElement>('quiz-number').addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        this.answerTyped();
      }
    });
  }

  get active(): boolean {
    return this.on;
  }

  start(): void {
    const run = this.host.run();
    if (!run) return;
    const ask = (id: string) => $<HTMLInputElement>(id).checked;
    const frequency = Number($<HTMLSelectElement>('quiz-frequency').value);
    const k = Math.max(1, Math.trunc(Number($<HTMLInputElement>('quiz-k').value)) || 2);
    const state = JSON.parse(
      run.quizStart(ask('quiz-cell'), ask('quiz-wave'), ask('quiz-walls'), ask('quiz-grenades'), frequency, k, false, lang()),
    ) as QuizState;
    this.on = true;
    document.body.classList.add('quizzing');
    $('btn-quiz').setAttribute('aria-pressed', 'true');
    $('quiz-verdict').textContent = '';
    $('quiz-why').textContent = '';
    this.take(state);
  }

  stop(): void {
    if (!this.on) return;
    this.on = false;
    this.question = null;
    this.picked = [];
    this.host.markPicked([]);
    document.body.classList.remove('quizzing', 'asking');
    $('btn-quiz').setAttribute('aria-pressed', 'false');
    $('quiz-question').textContent = '';
  }

  // A press on the grid answers a cell question, or picks and unpicks a wall.
  press(r: number, c: number): boolean {
    if (!this.on || !this.question || this.waitingNext) return this.on;
    if (this.question.kind === 'cell') {
      this.send({ cell: [r, c] });
    } else if (this.question.kind === 'walls') {
      const at = this.picked.findIndex(([pr, pc]) => pr === r && pc === c);
      if (at >= 0) this.picked.splice(at, 1);
      else this.picked.push([r, c]);
      this.host.markPicked(this.picked);
    }
    return true;
  }

  private take(state: QuizState): void {
    $('quiz-score').textContent = state.scoreText;
    this.question = state.question;
    this.picked = [];
    this.host.markPicked([]);
    this.waitingNext = false;
    $('btn-quiz-next').hidden = true;
    if (!state.question) {
      document.body.classList.remove('asking');
      $('quiz-question').textContent = t('quizOver');
      this.host.say(`${t('quizOver')} ${state.scoreText}`);
      return;
    }
    // The step before the one asked about is shown, and the queues that would tell are hidden.
    this.host.showStep(state.question.step - 1);
    document.body.classList.add('asking');
    const kind = state.question.kind;
    $('quiz-question').textContent = state.question.text;
    $('quiz-number-row').hidden = kind === 'cell';
    $('btn-quiz-noway').hidden = kind !== 'grenades';
    $('btn-quiz-answer').textContent = kind === 'walls' ? t('quizDone') : t('answerGuess');
    $<HTMLInputElement>('quiz-number').hidden = kind === 'walls';
    this.host.say(state.question.text);
  }

  private answerTyped(): void {
    if (!this.question) return;
    if (this.question.kind === 'walls') {
      this.send({ cells: this.picked });
      return;
    }
    const value = Number($<HTMLInputElement>('quiz-number').value);
    if (!Number.isInteger(value)) return;
    this.send({ number: value });
  }

  private send(a: { cell?: Pos; number?: number; noWay?: boolean; cells?: Pos[] }): void {
    const run = this.host.run();
    if (!run || !this.question) return;
    const cell = a.cell ?? [-1, -1];
    const answer = JSON.parse(
      run.quizAnswer(cell[0], cell[1], a.number ?? 0, a.noWay ?? false, Int32Array.from((a.cells ?? []).flat()), lang()),
    ) as QuizAnswer;
    if (answer.right === undefined) return;
    // The step asked about is shown with the verdict and its sentence; «Дальше» goes on.
    this.host.showStep(answer.asked);
    document.body.classList.remove('asking');
    $('quiz-verdict').textContent = answer.text;
    $('quiz-why').textContent = answer.sentence;
    $('quiz-score').textContent = answer.scoreText;
    this.host.say(`${answer.text} ${answer.sentence}`);
    this.pending = answer;
    this.waitingNext = true;
    $('btn-quiz-next').hidden = false;
    $('btn-quiz-next').focus();
  }

  private pending: QuizAnswer | null = null;

  private next(): void {
    if (!this.pending) return;
    const state = this.pending;
    this.pending = null;
    $('quiz-verdict').textContent = '';
    $('quiz-why').textContent = '';
    this.take(state);
  }
}
