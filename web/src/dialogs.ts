// The generator's dialog and the comparison of the four searches.
import { lang, t } from './i18n';
import { clamp, fromData, MaxLimit, MaxSize } from './model';
import { $, type PageContext } from './page-context';

export function compare(page: PageContext): void {
  const s = page.state;
  if (!s.start || !s.finish) {
    page.say(t('needPoints'));
    return;
  }
  const answer = page.engine.compare(s.cells, s.n, s.start, s.finish, s.limit, lang());
  if (!answer.ok) {
    page.say(answer.text);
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

export function openGenerate(): void {
  const dialog = $<HTMLDialogElement>('generate-dialog');
  const seed = $<HTMLInputElement>('gen-seed');
  if (!seed.value) seed.value = String(crypto.getRandomValues(new Uint32Array(1))[0]);
  $('gen-error').textContent = '';
  dialog.showModal();
}

export function generate(page: PageContext, e: SubmitEvent): void {
  const submitter = e.submitter as HTMLButtonElement | null;
  if (submitter?.value !== 'take') return;
  const kind = $<HTMLSelectElement>('gen-kind').value;
  const size = clamp(Math.trunc(Number($<HTMLInputElement>('gen-size').value)) || 15, 2, MaxSize);
  const seed = $<HTMLInputElement>('gen-seed').value.trim();
  const targetText = $<HTMLInputElement>('gen-target').value.trim();
  const target = targetText === '' ? null : clamp(Math.trunc(Number(targetText)), 0, MaxLimit);
  const made = page.engine.generate(kind, size, seed, target, lang());
  if (!made.ok) {
    e.preventDefault(); // the dialog stays open with the reason
    $('gen-error').textContent = made.text;
    return;
  }
  const limit = Math.max(page.state.limit, Math.min(MaxLimit, made.needed));
  page.setMode(null);
  page.edit(fromData(made, limit));
  $<HTMLInputElement>('size').value = String(size);
  page.say(t('generated', { seed, k: t('grenadeCount', { n: made.needed }) }));
}
