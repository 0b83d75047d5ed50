// A replay's clock: a step at a time at the speed its slider gives, its button telling play or
// pause. Tick returns false at the end, which stops it.
import { t } from './i18n';

export class Ticker {
  private timer = 0;

  constructor(
    private readonly button: HTMLElement,
    private readonly speed: HTMLInputElement,
    private readonly tick: () => boolean,
  ) {
    speed.addEventListener('input', () => this.running && this.restart());
  }

  get running(): boolean {
    return this.timer !== 0;
  }

  start(): void {
    this.restart();
    this.button.setAttribute('aria-pressed', 'true');
    this.button.textContent = t('pause');
  }

  stop(): void {
    if (this.timer) clearInterval(this.timer);
    this.timer = 0;
    this.button.setAttribute('aria-pressed', 'false');
    this.button.textContent = t('play');
  }

  private restart(): void {
    if (this.timer) clearInterval(this.timer);
    const perSecond = Number(this.speed.value) || 5;
    this.timer = window.setInterval(() => {
      if (!this.tick()) this.stop();
    }, 1000 / perSecond);
  }
}

// A replay's keys: the action named by the key pressed, run; false when the key has none.
export function pressKey(e: KeyboardEvent, actions: Record<string, () => void>): boolean {
  const action = actions[e.key];
  if (!action) return false;
  e.preventDefault();
  action();
  return true;
}
