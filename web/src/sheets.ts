// Paper: the maze shown printed with its answer, and a class's variants printed or zipped.
import { zipSync } from 'fflate';
import type { Way } from './grid';
import { lang, t } from './i18n';
import { clamp, fromData, MaxLimit, MaxSize, type MazeState } from './model';
import { answerSheet, download, taskSheet } from './output';
import { $, type PageContext } from './page-context';

let printingVariants = false; // the sheets hold the variants: the page's own print leaves them

function sheetTexts(title: string): { title: string; name: string; task: string; answer: string } {
  // No limit on the sheet: a limit the maze was made for would tell the answer.
  return { title, name: t('sheetName'), task: t('sheetTask'), answer: t('sheetAnswer') };
}

// The maze shown, and the answer on a second page once a way is painted.
export function fillSheet(page: PageContext): void {
  if (printingVariants) return;
  const s = page.state;
  const title = page.fileName === 'maze.maze' ? t('title') : page.fileName.replace(/\.maze$/, '');
  const pages = [taskSheet(s, sheetTexts(title))];
  if (page.way.size > 0) {
    pages.push(answerSheet(t('answerKey'), [{ label: title, maze: s, way: page.way, line: page.lastAnswer }]));
  }
  $('sheets').replaceChildren(...pages);
}

export function print(page: PageContext): void {
  fillSheet(page);
  window.print();
}

export function openVariants(): void {
  const seed = $<HTMLInputElement>('var-seed');
  if (!seed.value) seed.value = String(crypto.getRandomValues(new Uint32Array(1))[0]);
  $('var-error').textContent = '';
  $<HTMLDialogElement>('variants-dialog').showModal();
}

// Variant i from the seed the engine gives for it, its answer from the search itself.
function makeVariants(page: PageContext): { maze: MazeState; way: Way; line: string; text: string }[] | string {
  const kind = $<HTMLSelectElement>('var-kind').value;
  const size = clamp(Math.trunc(Number($<HTMLInputElement>('var-size').value)) || 12, 2, MaxSize);
  const count = clamp(Math.trunc(Number($<HTMLInputElement>('var-count').value)) || 1, 1, 40);
  const targetText = $<HTMLInputElement>('var-target').value.trim();
  const target = targetText === '' ? null : clamp(Math.trunc(Number(targetText)), 0, MaxLimit);
  const base = $<HTMLInputElement>('var-seed').value.trim();
  const set = page.engine.variants(kind, size, base, target, count, lang());
  if (!set.ok) return t('varFailed', { n: '', why: set.text });
  const made = [];
  for (const g of set.variants) {
    const maze = fromData(g, Math.min(MaxLimit, g.needed));
    const answer = page.engine.solve(maze.cells, maze.n, maze.start!, maze.finish!, -1, lang());
    if (!answer.ok || !answer.found) return t('varFailed', { n: made.length + 1, why: answer.ok ? answer.message : answer.text });
    const way: Way = new Map();
    for (const [r, c, blown] of answer.way) way.set(r * maze.n + c, blown ? 'blown' : 'way');
    made.push({ maze, way, line: answer.message, text: page.engine.write(maze.cells, maze.n, maze.start, maze.finish, maze.limit) });
  }
  return made;
}

export function variants(page: PageContext, e: SubmitEvent): void {
  const action = (e.submitter as HTMLButtonElement | null)?.value;
  if (action !== 'print' && action !== 'zip') return;
  const made = makeVariants(page);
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
      if (saved) page.say(t('varMade', { files: t('fileCount', { n: made.length }), name: saved }));
    });
    return;
  }
  const pages = made.map((v, i) => taskSheet(v.maze, sheetTexts(label(i))));
  pages.push(answerSheet(t('answerKey'), made.map((v, i) => ({ label: label(i), maze: v.maze, way: v.way, line: v.line }))));
  $('sheets').replaceChildren(...pages);
  printingVariants = true;
  // The dialog closes first, so the print dialog is the only one open.
  setTimeout(() => {
    window.print();
    printingVariants = false;
  });
}
