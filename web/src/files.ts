// The maze's files: opened (a large one solved in the background), saved, and its picture.
import type { Pos } from './engine';
import { lang, t } from './i18n';
import { showLarge, solveLarge } from './large';
import { clamp, fromData, MaxLimit, MaxSize, MinLimit } from './model';
import { download, drawPicture } from './output';
import { $, type PageContext } from './page-context';

export async function open(page: PageContext, file: File): Promise<void> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const read = page.engine.read(bytes, lang());
  if (!read.ok) {
    const why = read.line > 0 ? t('refusedAt', { line: read.line, column: read.column, text: read.text }) : read.text;
    page.say(t('refused', { name: file.name, why }));
    return;
  }
  if (read.rows > MaxSize || read.cols > MaxSize) {
    // Larger than the page edits: solved in the background and shown as a picture.
    page.say(t('largeSolving', { name: file.name, rows: read.rows, cols: read.cols }));
    const limit = read.grenades ?? -1;
    solveLarge(bytes, limit, lang()).then(
      ({ maze, answer }) => {
        if (!maze.ok) return;
        showLarge(maze, answer, t('largeTitle', { name: file.name, rows: maze.rows, cols: maze.cols }));
        page.say(answer.ok ? answer.message : answer.text);
      },
      (error: unknown) => page.say(t('engineFailed', { why: String(error) })),
    );
    return;
  }
  const fileLimit = read.grenades ?? page.state.limit;
  const taken = clamp(fileLimit, MinLimit, MaxLimit);
  page.setMode(null);
  page.edit(fromData(read, taken));
  page.fileName = file.name.replace(/\.[^.]*$/, '') + '.maze';
  $<HTMLInputElement>('size').value = String(page.state.n);
  page.storedWay = (read as { way?: Pos[] }).way ?? [];
  const stored = page.storedWay.length > 0 ? ' ' + t('wayStored', { cells: t('cellCount', { n: page.storedWay.length }) }) : '';
  page.say(t('opened', { name: file.name }) + (taken !== fileLimit ? ' ' + t('limitClamped', { k: fileLimit, taken }) : '') + stored);
}

export async function save(page: PageContext): Promise<void> {
  const s = page.state;
  const text = page.engine.write(s.cells, s.n, s.start, s.finish, s.limit);
  const name = await download(new Blob([text], { type: 'text/plain' }), page.fileName, 'maze');
  if (name) {
    page.fileName = name;
    page.say(t('saved', { name }));
  }
}

export function picture(page: PageContext): void {
  const canvas = drawPicture(page.state, page.way, 24);
  canvas.toBlob((blob) => {
    if (blob) void download(blob, page.fileName.replace(/\.maze$/, '.png'), 'png');
  }, 'image/png');
}
