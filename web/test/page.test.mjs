// Journeys through the real page in headless Chromium: open a course file, solve it, draw by
// keyboard, undo, switch the language, print, the one-file build from file://; no console error.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { unzipSync } from 'fflate';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

const root = new URL('../..', import.meta.url).pathname;
const built = process.env.PROKH_WEB_OUT ?? join(root, 'build/web');
const real = join(root, 'tests/data/real');

// Users' browsers live in different places: a setting first, then the usual names on PATH.
function chromiumPath() {
  const candidates = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'];
  const found = candidates.find((p) => p && existsSync(p));
  if (!found) throw new Error('no Chromium found: set CHROMIUM to its path');
  return found;
}

let browser;
let server;
let base;

before(async () => {
  server = await serve(built);
  base = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium refuses to start as root with its sandbox; users never run it so.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 20000 });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh page in the given language, in a context of its own (its own storage, so one journey's
// language choice never leaks into the next); every console error or page error fails it.
async function openPage(language = 'en-US', url = base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.once('close', () => void context.close().catch(() => {}));
  const errors = [];
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('request', (r) => {
    const u = r.url();
    if (!u.startsWith(base) && !u.startsWith('file:') && !u.startsWith('data:') && !u.startsWith('blob:')) errors.push(`network: ${u}`);
  });
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.evaluateOnNewDocument((lang) => {
    Object.defineProperty(navigator, 'languages', { get: () => [lang] });
  }, language);
  page.setDefaultTimeout(10000);
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, errors };
}

// A download lands after the page says it is saved: wait for the whole file, a few seconds at most.
async function downloaded(path) {
  for (let i = 0; i < 100; i++) {
    if (existsSync(path) && statSync(path).size > 0) return readFileSync(path);
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`no download at ${path}`);
}

// Polled on a timer: a page in the background gets no animation frames.
const status = (page) =>
  page.waitForFunction(() => document.getElementById('status').textContent, { timeout: 5000, polling: 50 }).then((h) => h.jsonValue());
async function statusAfter(page, action) {
  await page.$eval('#status', (e) => (e.textContent = ''));
  await action();
  return status(page);
}
// The grid as text, a row a line: # wall, . free, s f the points, o x the way (free, blown).
const gridText = (page) =>
  page.$$eval('.grid .row', (rows) =>
    rows.map((row) => [...row.children].map((c) => {
      const k = c.classList;
      if (k.contains('start')) return 's';
      if (k.contains('finish')) return 'f';
      return k.contains('blown') ? 'x' : k.contains('way') ? 'o' : k.contains('wall') ? '#' : '.';
    }).join('')).join('\n'));

// What the canvas over a grid writes on each cell, a row a line: - nothing, d dark ink, l light
// ink, b both (a queue's mark is a white square framed black).
const marksText = (page, grid = '#board .grid') =>
  page.$eval(grid, (g) => {
    const canvas = g.querySelector('canvas.marks');
    const n = g.querySelectorAll('.row').length;
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const pitch = (canvas.getBoundingClientRect().width + 1) / n; // a cell and its gap
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rows = [];
    for (let r = 0; r < n; r++) {
      let row = '';
      for (let c = 0; c < n; c++) {
        let dark = false;
        let light = false;
        for (let y = Math.ceil(r * pitch * ratio); y < Math.floor((r * pitch + pitch - 1) * ratio); y++) {
          for (let x = Math.ceil(c * pitch * ratio); x < Math.floor((c * pitch + pitch - 1) * ratio); x++) {
            const i = (y * canvas.width + x) * 4;
            if (data[i + 3] < 160) continue;
            if (data[i] + data[i + 1] + data[i + 2] < 384) dark = true;
            else light = true;
          }
        }
        row += dark && light ? 'b' : dark ? 'd' : light ? 'l' : '-';
      }
      rows.push(row);
    }
    return rows.join('\n');
  });

async function setNumber(page, id, value) {
  await page.focus(`#${id}`);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type(String(value));
  await page.keyboard.press('Tab');
}

describe('the page', { timeout: 120000 }, () => {
  test('a course file opened, solved within the limit and without it', async () => {
    const { page, errors } = await openPage();
    const input = await page.$('#file-input');
    const said = await statusAfter(page, () => input.uploadFile(join(real, 'mazebot_maze.txt')));
    assert.match(said, /Opened “mazebot_maze\.txt”/);
    assert.equal(await page.$eval('#size', (e) => e.value), '4');
    assert.equal(await statusAfter(page, () => page.click('#btn-task')), 'No way out');
    assert.doesNotMatch(await gridText(page), /[ox]/);
    await setNumber(page, 'limit', 1);
    assert.equal(await statusAfter(page, () => page.click('#btn-task')), 'Grenades spent: 1');
    const picture = await gridText(page);
    assert.equal((picture.match(/x/g) ?? []).length, 1, picture);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a course file larger than the page draws is solved in a worker and shown as a picture', async () => {
    const { page, errors } = await openPage();
    const input = await page.$('#file-input');
    const before = await gridText(page);
    await input.uploadFile(join(real, 'cs50_maze2.txt'));
    await page.waitForSelector('#large-dialog[open]');
    assert.equal(await page.$eval('#large-answer', (e) => e.textContent), 'Grenades spent: 0');
    assert.deepEqual(await page.$eval('#large-canvas', (c) => [c.width, c.height]), [81 * 8, 41 * 8]);
    // The way is on the picture: a green pixel where the search went.
    const green = await page.$eval('#large-canvas', (c) => {
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 128 && d[i + 2] === 0) return true;
      return false;
    });
    assert.equal(green, true);
    assert.equal(await gridText(page), before); // the maze being edited stays
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a refused file names its line and column, and the maze stays', async () => {
    const { page, errors } = await openPage();
    const before = await gridText(page);
    await page.evaluate(() => {
      const file = new File(['PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.?\n'], 'bad.maze');
      const data = new DataTransfer();
      data.items.add(file);
      document.getElementById('board').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    assert.match(await status(page), /Could not open “bad\.maze”: line 5, column 2/);
    assert.equal(await gridText(page), before);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('keyboard only: arrows move, keys choose, Space sets; undo and redo', async () => {
    const { page, errors } = await openPage();
    await page.click('input[value="hand"]');
    await page.focus('.grid');
    // s . #   set by keys on a 5 x 5 grid; the arrows alone edit nothing
    await page.keyboard.press('1');
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('3');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('2');
    await page.keyboard.press(' ');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.equal(await gridText(page), 's.#..\n....f\n.....\n.....\n.....');
    assert.equal(await page.$eval('#btn-task', (b) => b.disabled), false);
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    assert.equal(await gridText(page), 's.#..\n.....\n.....\n.....\n.....');
    assert.equal(await page.$eval('#btn-task', (b) => b.disabled), true);
    await page.click('#btn-redo');
    assert.equal(await gridText(page), 's.#..\n....f\n.....\n.....\n.....');
    const label = await page.$eval('.grid', (g) => document.getElementById(g.getAttribute('aria-activedescendant')).getAttribute('aria-label'));
    assert.equal(label, 'row 4, column 5: free');
    assert.equal(await statusAfter(page, () => page.keyboard.press('Tab').then(() => page.click('#btn-task'))), 'Grenades spent: 0');
    // Left before right before up before down, on the way back as in the wave.
    assert.equal(await gridText(page), 's.#..\noooof\n.....\n.....\n.....');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('drawing by mouse and by touch through the canvas over the cells: a stroke is one undo step', async () => {
    const { page, errors } = await openPage();
    await page.click('input[value="hand"]');
    await page.click('input[name="component"][value="wall"]');
    const centre = (r, c) => page.$eval(`#cell-${r}-${c}`, (e) => {
      const b = e.getBoundingClientRect();
      return [b.x + b.width / 2, b.y + b.height / 2];
    });
    await page.mouse.move(...(await centre(0, 0)));
    await page.mouse.down();
    for (let c = 1; c < 4; c++) await page.mouse.move(...(await centre(0, c)), { steps: 3 });
    await page.mouse.up();
    assert.equal(await gridText(page), '####.\n.....\n.....\n.....\n.....');
    await page.click('input[name="component"][value="start"]');
    await page.touchscreen.tap(...(await centre(2, 2)));
    assert.equal(await gridText(page), '####.\n.....\n..s..\n.....\n.....');
    assert.equal(await marksText(page), '-----\n-----\n--d--\n-----\n-----');
    await page.click('#btn-undo');
    await page.click('#btn-undo');
    assert.equal(await gridText(page), '.....\n.....\n.....\n.....\n.....');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('Russian follows the browser, and the switch changes it and is kept', async () => {
    const { page, errors } = await openPage('ru-RU');
    assert.equal(await page.$eval('#btn-task', (b) => b.textContent), 'Задача');
    assert.equal(await page.$eval('html', (h) => h.lang), 'ru');
    await page.click('input[value="random"]');
    assert.match(await statusAfter(page, () => page.click('#btn-task')), /^(Гранат потрачено: \d+|Безысходность)$/);
    await page.select('#lang', 'en');
    assert.equal(await page.$eval('#btn-task', (b) => b.textContent), 'Solve');
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.$eval('#btn-task', (b) => b.textContent), 'Solve');
    await page.select('#lang', 'system');
    assert.equal(await page.$eval('#btn-task', (b) => b.textContent), 'Задача');
    // The player's choices are kept too.
    await page.select('#search-kind', '2');
    await page.select('#step-kind', 'look');
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual(await page.$eval('#search-kind', (e) => e.value), '2');
    assert.deepEqual(await page.$eval('#step-kind', (e) => e.value), 'look');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the accessibility tree names the grid, its cells and the controls', async () => {
    const { page, errors } = await openPage();
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const names = [];
    const walk = (node) => {
      names.push(`${node.role}:${node.name}`);
      (node.children ?? []).forEach(walk);
    };
    walk(tree);
    for (const expected of ['grid:Maze 5 by 5', 'button:Solve', 'button:Clear', 'spinbutton:Maze size', 'spinbutton:Grenades', 'radio:By hand', 'gridcell:row 1, column 1: free']) {
      assert.ok(names.includes(expected), `${expected} in ${names.join(' | ')}`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('print shows only the sheet: title, name line, the maze without its way, the answer box; the answer after it', async () => {
    const { page, errors } = await openPage();
    await page.click('input[value="random"]');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await page.emulateMediaType('print');
    const shown = await page.evaluate(() =>
      [...document.body.children].filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id || e.tagName));
    assert.deepEqual(shown, ['sheets']);
    assert.equal(await page.$$eval('#sheets .sheet', (s) => s.length), 1);
    assert.equal(await page.$eval('#sheets .sheet h2', (e) => e.textContent), 'Prokhodchik');
    assert.match(await page.$eval('#sheets .name-line', (e) => e.textContent), /^Name, class, date/);
    assert.equal(await page.$eval('#sheets .sheet-maze img', (img) => img.complete && img.naturalWidth > 0), true);
    // Solved, the second page holds the answer, as the message said it.
    await page.emulateMediaType('screen');
    const said = await statusAfter(page, () => page.click('#btn-task'));
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const pages = await page.$$eval('#sheets .sheet', (s) => s.map((e) => e.querySelector('h2').textContent));
    if (said === 'No way out') {
      assert.deepEqual(pages, ['Prokhodchik']);
    } else {
      assert.deepEqual(pages, ['Prokhodchik', 'Answer key']);
      assert.deepEqual(await page.$eval('#sheets .answer figcaption', (e) => [...e.children].map((c) => c.textContent)), ['Prokhodchik', said]);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('class variants: one sheet each and the key, and the .maze files in one zip that reads back', async () => {
    const { page, errors } = await openPage('ru-RU');
    const downloads = mkdtempSync(join(tmpdir(), 'prokh-variants-'));
    await page.browserContext().setDownloadBehavior({ policy: 'allow', downloadPath: downloads });
    await page.evaluate(() => {
      window.printed = 0;
      window.print = () => window.printed++;
      // The download path, as in a browser without the file-saving dialog.
      window.showSaveFilePicker = undefined;
    });
    await page.click('#btn-variants');
    await page.$eval('#var-count', (e) => (e.value = '3'));
    await page.$eval('#var-seed', (e) => (e.value = '41'));
    await page.$eval('#var-target', (e) => (e.value = '2'));
    await page.click('#variants-form button[value="print"]');
    await page.waitForFunction(() => window.printed === 1, { polling: 50 });
    const titles = await page.$$eval('#sheets .sheet h2', (h) => h.map((e) => e.textContent));
    assert.deepEqual(titles, ['Вариант 1', 'Вариант 2', 'Вариант 3', 'Ответы']);
    const key = await page.$$eval('#sheets .answer figcaption', (f) => f.map((e) => [...e.children].map((c) => c.textContent)));
    assert.deepEqual(key, [
      ['Вариант 1', 'Гранат потрачено: 2'],
      ['Вариант 2', 'Гранат потрачено: 2'],
      ['Вариант 3', 'Гранат потрачено: 2'],
    ]);
    // The task pages never say the answer.
    const tasks = await page.$$eval('#sheets .sheet:not(.answers)', (s) => s.map((e) => e.textContent).join(' '));
    assert.doesNotMatch(tasks, /Гранат потрачено|не больше 2/);
    await page.click('#btn-variants');
    await page.click('#variants-form button[value="zip"]');
    assert.match(await status(page), /^Готово: 3 файла в архиве «variants\.zip»\.$/);
    const zip = unzipSync(await downloaded(join(downloads, 'variants.zip')));
    assert.deepEqual(Object.keys(zip).sort(), ['variant-01.maze', 'variant-02.maze', 'variant-03.maze']);
    const first = new TextDecoder().decode(zip['variant-01.maze']);
    assert.match(first, /^PROKHODCHIK-MAZE 1\nsize 12\ngrenades 2\n/);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('compare: the four searches in a table, the verdict in the page language', async () => {
    const { page, errors } = await openPage('ru-RU');
    const input = await page.$('#file-input');
    await statusAfter(page, () => input.uploadFile(join(real, 'mazebot_maze.txt')));
    await setNumber(page, 'limit', 1);
    await page.click('#btn-compare');
    await page.waitForSelector('#compare-dialog[open]');
    const rows = await page.$$eval('#compare-table tbody tr', (trs) => trs.map((tr) => [...tr.children].map((c) => c.textContent)));
    assert.deepEqual(rows.map((r) => r.slice(0, 3)), [
      ['Послойная волна (эта программа)', 'найден', '1'],
      ['0-1 поиск в ширину (дек)', 'найден', '1'],
      ['Дейкстра (стена стоит 1)', 'найден', '1'],
      ['Поиск в ширину без гранат', 'нет', '—'],
    ]);
    assert.match(await page.$eval('#compare-conclusion', (e) => e.textContent), /^Без гранат пути нет: .* — 1\.$/);
    await page.keyboard.press('Escape');
    await page.select('#lang', 'en');
    await page.click('#btn-compare');
    await page.waitForSelector('#compare-dialog[open]');
    assert.match(await page.$eval('#compare-conclusion', (e) => e.textContent), /^Without grenades there is no way: .*: 1\.$/);
    await page.select('#lang', 'system'); // the choice is kept: the tests after this follow the browser
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the wave step by step: the panel’s line and sentence at a step, back is exact, the end paints the way', async () => {
    const { page, errors } = await openPage('ru-RU');
    const input = await page.$('#file-input');
    await statusAfter(page, () => input.uploadFile(join(real, 'mazebot_maze.txt')));
    await setNumber(page, 'limit', 1);
    await page.keyboard.press('F5'); // the wave, not a reload
    await page.waitForSelector('#panel:not([hidden])');
    const atStart = await page.$eval('#sentence', (e) => e.textContent);
    assert.equal(await page.$eval('#pseudocode li.main', (li) => li.id), 'line-1');
    assert.equal(await page.$$eval('#pseudocode li', (l) => l.length), 16);
    await page.keyboard.press('F6');
    assert.equal(await page.$eval('#pseudocode li.main', (li) => li.id), 'line-3');
    assert.match(await page.$eval('#sentence', (e) => e.textContent), /^Берём \(\d+, \d+\) из очереди волны/);
    assert.equal(await page.$eval('#pseudocode li[aria-current="step"]', (li) => li.id), 'line-3');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F6');
    await page.keyboard.up('Shift');
    assert.equal(await page.$eval('#sentence', (e) => e.textContent), atStart);
    // The language switched during the replay: the next step, and the lines, are told in it.
    await page.select('#lang', 'en');
    await page.keyboard.press('F6');
    assert.match(await page.$eval('#sentence', (e) => e.textContent), /^Take \(\d+, \d+\) from the wave queue/);
    assert.equal(await page.$eval('#line-1', (li) => li.textContent), 'Start: wave 1, spent := 0; the start into the wave queue.');
    await page.select('#lang', 'system');
    // To the end by layers: the way painted as «Задача» paints it, the strips greyed.
    for (let i = 0; i < 10; i++) await page.keyboard.press('F7');
    assert.equal(await page.$eval('#btn-step', (b) => b.disabled), true);
    assert.equal(await page.$eval('#wave-queue', (e) => e.classList.contains('over')), true);
    const painted = await page.$$eval('.grid .cell.blown', (c) => c.length);
    assert.equal(painted, 1);
    // Any edit ends the replay and shows the plain maze.
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#panel', (p) => p.hidden), true);
    assert.equal(await page.$$eval('.grid .cell.reached', (c) => c.length), 0);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('check my way: arrows and clicks mark it, Enter checks it, erasing is one undo, the file keeps it', async () => {
    const { page, errors } = await openPage('ru-RU');
    const downloads = mkdtempSync(join(tmpdir(), 'prokh-way-'));
    await page.browserContext().setDownloadBehavior({ policy: 'allow', downloadPath: downloads });
    await page.evaluate(() => (window.showSaveFilePicker = undefined));
    const drop = (name, text) =>
      page.evaluate((name, text) => {
        const data = new DataTransfer();
        data.items.add(new File([text], name));
        document.getElementById('board').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
      }, name, text);
    await statusAfter(page, () => drop('task.maze', 'PROKHODCHIK-MAZE 1\nsize 3\ngrenades 1\ns.#\n.#.\n#.f\n'));
    await page.keyboard.press('F9');
    await page.waitForSelector('#check-panel:not([hidden])');
    assert.equal(await page.$eval('#btn-task', (b) => b.disabled), true);
    await page.focus('.grid');
    const marked = () => page.$$eval('.grid .cell.marked', (c) => c.map((e) => `${e.dataset.r},${e.dataset.c}`));
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowDown']) await page.keyboard.press(key);
    assert.deepEqual(await marked(), ['0,0', '0,1', '0,2', '1,2', '2,2']);
    await page.keyboard.press('Enter');
    assert.match(await page.$eval('#verdict', (e) => e.textContent), /^Верно/);
    // Up from the finish goes back up the way, never down off the grid.
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await marked(), ['0,0', '0,1', '0,2', '1,2']);
    // A click on an earlier cell makes it the last; an arrow back onto the start leaves it alone.
    await page.click('#cell-0-1');
    assert.deepEqual(await marked(), ['0,0', '0,1']);
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await marked(), ['0,0']);
    for (const key of ['ArrowDown', 'ArrowRight', 'ArrowDown', 'ArrowRight']) await page.keyboard.press(key);
    assert.deepEqual(await marked(), ['0,0', '1,0', '1,1', '2,1', '2,2']);
    await page.click('#btn-erase');
    assert.deepEqual(await marked(), ['0,0']);
    await page.focus('.grid');
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    assert.deepEqual(await marked(), ['0,0', '1,0', '1,1', '2,1', '2,2']);
    // The verdict of a check is no stale text when the mode starts again.
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    await page.keyboard.press('F9');
    assert.equal(await page.$eval('#verdict', (e) => e.textContent), '');
    for (const key of ['ArrowDown', 'ArrowRight', 'ArrowDown', 'ArrowRight']) await page.keyboard.press(key);
    await page.click('#btn-save-way');
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Сохранено'), { polling: 50 });
    const saved = (await downloaded(join(downloads, 'task-way.maze'))).toString('utf8');
    assert.match(saved, /\nway 5\n1 1\n2 1\n2 2\n3 2\n3 3\n$/);
    await page.keyboard.press('Escape');
    // Handed in: the file says a way is stored, and the mode brings it back.
    assert.match(await statusAfter(page, () => drop('handed.maze', saved)), /путь ученика \(5 клеток\)/);
    await page.keyboard.press('F9');
    assert.deepEqual(await marked(), ['0,0', '1,0', '1,1', '2,1', '2,2']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('run to a stop point: the next wall, a cell chosen by a click, the finish; the step’s variables', async () => {
    const { page, errors } = await openPage('en-US');
    const input = await page.$('#file-input');
    await statusAfter(page, () => input.uploadFile(join(real, 'mazebot_maze.txt')));
    await setNumber(page, 'limit', 1);
    await page.keyboard.press('F5');
    await page.waitForSelector('#panel:not([hidden])');
    assert.equal(await page.$eval('#btn-play', (b) => b.getAttribute('aria-pressed')), 'false'); // shown, not playing
    const variables = () => page.$$eval('#step-vars div', (d) => d.map((e) => `${e.children[0].textContent} ${e.children[1].textContent}`));
    await page.keyboard.press('F6');
    const told = await variables();
    assert.ok(told.some((v) => /^C \(4, 4\), wave 1$/.test(v)), told.join(' | '));
    assert.ok(told.includes('limit 1'), told.join(' | '));
    const touched = () => page.$$eval('#board .cell.touched', (c) => c.length);
    await page.select('#stop-kind', '1');
    const before = await touched();
    await page.keyboard.press('F8');
    assert.ok((await touched()) > before);
    await page.keyboard.down('Shift');
    await page.keyboard.press('F6');
    await page.keyboard.up('Shift');
    assert.equal(await touched(), before);
    // A click picks the cell to run to; the replay goes on.
    await page.select('#stop-kind', '2');
    await page.click('#cell-1-0');
    assert.equal(await page.$eval('#panel', (p) => p.hidden), false);
    await page.click('#btn-run-to');
    assert.equal(await page.$eval('#board .cell.current', (c) => c.id), 'cell-1-0');
    await page.select('#stop-kind', '0');
    await page.keyboard.press('F8');
    assert.match(await page.$eval('#sentence', (e) => e.textContent), /^Finish \(1, 1\) marked/);
    assert.equal(await page.$eval('#pseudocode li.main', (li) => li.id), 'line-8');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F6');
    await page.keyboard.up('Shift');
    assert.doesNotMatch(await page.$eval('#sentence', (e) => e.textContent), /^Finish/);
    await page.select('#lang', 'ru');
    await page.keyboard.press('F6');
    assert.ok((await variables()).some((v) => v.startsWith('потрачено ')), (await variables()).join(' | '));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the other searches step by step: their own lines, queue and sentence, the same answer', async () => {
    const { page, errors } = await openPage('en-US');
    const input = await page.$('#file-input');
    await statusAfter(page, () => input.uploadFile(join(real, 'mazebot_maze.txt')));
    await setNumber(page, 'limit', 1);
    for (const [kind, queue, blown] of [
      ['1', 'Deque', 1],
      ['2', 'Heap', 1],
      ['3', 'Queue', 0],
    ]) {
      await page.select('#search-kind', kind);
      await page.keyboard.press('F5');
      await page.waitForSelector('#panel:not([hidden])');
      await page.keyboard.press('F5'); // pause: the steps are ours
      await page.keyboard.press('F6');
      const lines = await page.$$eval('#pseudocode li', (l) => l.length);
      assert.ok(lines > 3, `${kind}: ${lines} lines`);
      assert.match(await page.$eval('#wave-queue-title', (e) => e.textContent), new RegExp(queue, 'i'));
      assert.equal(await page.$eval('#wall-queue', (e) => e.hidden), true);
      assert.match(await page.$eval('#sentence', (e) => e.textContent), /\S/);
      // To the end: the way as its own search paints it.
      await page.$eval('#btn-step', (b) => b.disabled);
      for (let i = 0; i < 400 && !(await page.$eval('#btn-step', (b) => b.disabled)); i++) await page.keyboard.press('F6');
      assert.equal(await page.$$eval('.grid .cell.blown', (c) => c.length), blown, `search ${kind}`);
      await page.keyboard.press('Escape');
      await page.waitForSelector('#panel[hidden]');
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('what is written over the cells: letters, the way’s dots and crosses, the wave’s numbers, each on its own cell', async () => {
    const { page, errors } = await openPage('en-US');
    const input = await page.$('#file-input');
    await statusAfter(page, () => input.uploadFile(join(real, 'mazebot_maze.txt')));
    await setNumber(page, 'limit', 1);
    const expect = (picture, ink) => picture.replace(/[#.]/g, '-').replace(/[sfox]/g, (k) => ink[k]);
    assert.equal(await marksText(page), expect(await gridText(page), { s: 'd', f: 'd' }));
    await statusAfter(page, () => page.click('#btn-task'));
    // On the way the letters turn white, free cells get a white dot and the blown wall a white cross.
    const solved = await gridText(page);
    assert.match(solved, /x/);
    assert.equal(await marksText(page), expect(solved, { s: 'l', f: 'l', o: 'l', x: 'l' }));
    await page.keyboard.press('F5');
    await page.waitForSelector('#panel:not([hidden])');
    await page.keyboard.press('F6');
    const reached = await page.$$eval('#board .cell', (cells) => cells.map((c) => c.classList.contains('reached') || c.classList.contains('touched') || c.classList.contains('start') || c.classList.contains('finish')));
    const inked = (await marksText(page)).replace(/\n/g, '').split('').map((k) => k !== '-');
    assert.deepEqual(inked, reached);
    assert.ok(reached.filter(Boolean).length > 2);
    // Back from the replay: its numbers go, the way's marks come back.
    await page.keyboard.press('Escape');
    assert.equal(await marksText(page), expect(solved, { s: 'l', f: 'l', o: 'l', x: 'l' }));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a long sentence is shown whole: its box grows, in Russian, at every layer’s end', async () => {
    const { page, errors } = await openPage('ru-RU');
    await page.click('#btn-generate');
    await page.$eval('#gen-size', (e) => (e.value = '15'));
    await page.$eval('#gen-seed', (e) => (e.value = '9'));
    await page.$eval('#gen-target', (e) => (e.value = '2'));
    await page.click('#gen-take');
    await page.keyboard.press('F5');
    await page.waitForSelector('#panel:not([hidden])');
    const cut = () => page.$eval('#sentence', (e) => e.scrollHeight - e.clientHeight);
    let longest = 0;
    for (let i = 0; i < 8 && !(await page.$eval('#btn-step', (b) => b.disabled)); i++) {
      await page.keyboard.press('F7');
      longest = Math.max(longest, await page.$eval('#sentence', (e) => e.textContent.length));
      assert.equal(await cut(), 0, await page.$eval('#sentence', (e) => e.textContent));
    }
    assert.ok(longest > 200, `the longest sentence had ${longest} characters`);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a long queue shows its front entries and how many more wait', async () => {
    const { page, errors } = await openPage('en-US');
    await page.click('#btn-generate');
    await page.$eval('#gen-size', (e) => (e.value = '50'));
    await page.$eval('#gen-seed', (e) => (e.value = '9'));
    await page.$eval('#gen-target', (e) => (e.value = '3'));
    await page.click('#gen-take');
    await page.keyboard.press('F5');
    await page.waitForSelector('#panel:not([hidden])');
    const strip = () =>
      page.evaluate(() => ({
        count: Number(document.getElementById('wall-queue-count').textContent.split(',')[0]),
        items: [...document.querySelectorAll('#wall-queue li')].map((li) => li.textContent),
      }));
    let shown = await strip();
    for (let i = 0; i < 400 && shown.count <= 60; i++) {
      await page.keyboard.press('F6');
      shown = await strip();
    }
    assert.ok(shown.count > 60, `the wall queue grew to ${shown.count} only`);
    assert.equal(shown.items.length, 61);
    assert.equal(shown.items[60], `… and ${shown.count - 60} more`);
    assert.match(shown.items[59], /^\(\d+, \d+\) −\d+$/);
    // Going on and back gives the same strip.
    await page.keyboard.press('F6');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F6');
    await page.keyboard.up('Shift');
    assert.deepEqual(await strip(), shown);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('two searches side by side: one bar steps both, each its own strips and sentence, both answers at the end', async () => {
    const { page, errors } = await openPage('en-US');
    const input = await page.$('#file-input');
    await statusAfter(page, () => input.uploadFile(join(real, 'mazebot_maze.txt')));
    await setNumber(page, 'limit', 1);
    await page.click('#btn-side');
    await page.waitForSelector('#side:not([hidden])');
    assert.equal(await page.$eval('#board', (b) => b.offsetParent), null);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'side-play');
    assert.deepEqual(await page.$$eval('.side-pane select', (s) => s.map((e) => e.value)), ['0', '3']);
    const names = await page.$$eval('.side-pane .grid', (g) => g.map((e) => e.getAttribute('aria-label')));
    assert.deepEqual(names, ['Layered wave: Maze 4 by 4', 'Breadth-first, no grenades: Maze 4 by 4']);
    assert.equal(await page.$$eval('#side-a .cell', (c) => c.length), 16);
    // What assistive tools are told: the bar, each pane's choice and grid, the cells.
    const told = [];
    const walk = (node) => {
      told.push(`${node.role}:${node.name}`);
      (node.children ?? []).forEach(walk);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: true }));
    for (const expected of ['region:Two searches side by side', 'button:Step', 'combobox:Left', 'combobox:Right', 'grid:Layered wave: Maze 4 by 4', 'gridcell:row 4, column 4: start, wave 1']) {
      assert.ok(told.includes(expected), `${expected} in ${told.join(' | ')}`);
    }
    // A wall the wave has not reached is named a wall on the wave's grid too.
    assert.equal(await page.$eval('#side-a-cell-2-1', (c) => c.getAttribute('aria-label')), 'row 3, column 2: wall');
    const sentences = () => page.$$eval('.side-sentence', (p) => p.map((e) => e.textContent));
    const status = () => page.$eval('#side-status', (e) => e.textContent);
    await page.keyboard.press('F6');
    const atOne = await sentences();
    assert.match(await status(), /^Step 1: left 1 of \d+, right 1 of \d+$/);
    assert.match(atOne[0], /^Take \(\d+, \d+\) from the wave queue/);
    // Each grid's own variables under its sentence: the wave's layer, the plain search's none.
    const vars = await page.$$eval('.side-pane .step-vars', (l) => l.map((e) => [...e.querySelectorAll('dt')].map((dt) => dt.textContent)));
    assert.ok(vars[0].includes('C') && vars[0].includes('layer'), vars[0].join(', '));
    assert.ok(vars[1].includes('C') && !vars[1].includes('layer'), vars[1].join(', '));
    assert.notEqual(atOne[0], atOne[1]);
    assert.match(await page.$eval('#side-a-queue-0-title', (e) => e.textContent), /wave queue/i);
    assert.match(await page.$eval('#side-b-queue-0-title', (e) => e.textContent), /^Queue$/);
    // A strip keeps its items from step to step: as many as its count says, and the same ones
    // after going on and coming back.
    const strips = () => page.$$eval('#side-a .strip', (l) => l.map((e) => [...e.children].map((li) => li.textContent)));
    const counts = () => page.$$eval('#side-a h3', (h) => h.map((e) => Number(e.lastElementChild.textContent.split(',')[0])));
    for (let i = 0; i < 6; i++) {
      await page.keyboard.press('F6');
      assert.deepEqual((await strips()).map((items) => items.length), await counts());
    }
    const stepped = await strips();
    for (let i = 0; i < 6; i++) await page.keyboard.press('F6');
    for (let i = 0; i < 6; i++) {
      await page.keyboard.down('Shift');
      await page.keyboard.press('F6');
      await page.keyboard.up('Shift');
    }
    assert.deepEqual(await strips(), stepped);
    for (let i = 0; i < 6; i++) {
      await page.keyboard.down('Shift');
      await page.keyboard.press('F6');
      await page.keyboard.up('Shift');
    }
    assert.equal(await page.$eval('#side-b-queue-1', (e) => e.hidden), true);
    await page.keyboard.press('F6');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F6');
    await page.keyboard.up('Shift');
    assert.deepEqual(await sentences(), atOne);
    // Each grid keeps its own keyboard cursor and tells its cell.
    await page.focus('#side-b .grid');
    await page.keyboard.press('ArrowRight');
    const cursor = await page.$eval('#side-b .grid', (g) => g.getAttribute('aria-activedescendant'));
    assert.equal(cursor, 'side-b-cell-0-1');
    assert.match(await page.$eval(`#${cursor}`, (c) => c.getAttribute('aria-label')), /^row 1, column 2: /);
    // Played to the end: both answers, and why they differ.
    await page.$eval('#side-speed', (e) => (e.value = '500'));
    await page.keyboard.press('F5');
    const verdict = () => page.waitForFunction(() => document.getElementById('side-verdict').textContent, { polling: 50 }).then((h) => h.jsonValue());
    assert.equal(
      await verdict(),
      'Layered wave: a way with 1 grenade. Breadth-first, no grenades: no way out. The answers differ. The plain breadth-first search cannot blow walls.',
    );
    assert.equal(await page.$eval('#side-step', (b) => b.disabled), true);
    assert.equal(await page.$$eval('#side-a .cell.blown', (c) => c.length), 1);
    assert.equal(await page.$$eval('#side-b .cell.blown', (c) => c.length), 0);
    // Another search picked: both from step 0, and two searches that blow walls agree.
    await page.select('#side-b-kind', '2');
    assert.match(await status(), /^Step 0: /);
    assert.equal(await page.$eval('#side-verdict', (e) => e.textContent), '');
    await page.click('#side-play');
    assert.equal(await verdict(), 'Layered wave: a way with 1 grenade. Dijkstra: a way with 1 grenade. The answers agree.');
    await page.select('#lang', 'ru');
    assert.equal(await page.$eval('#side-verdict', (e) => e.textContent), 'Послойная волна: путь найден, 1 граната. Дейкстра: путь найден, 1 граната. Ответы совпадают.');
    assert.match(await page.$eval('#side-a-sentence', (e) => e.textContent), /^Старт/);
    const labels = await page.$$eval('.side-pane .cell', (cells) => cells.map((c) => c.getAttribute('aria-label')));
    assert.deepEqual(labels.filter((l) => !/^строка \d, столбец \d: /.test(l)), []);
    // Closed: the page's own grid again, and the two grids' cells given back.
    await page.keyboard.press('Escape');
    await page.waitForSelector('#side[hidden]');
    assert.equal(await page.$$eval('.grid .cell', (c) => c.length), 16);
    assert.equal(await page.$eval('#btn-side', (b) => b.getAttribute('aria-pressed')), 'false');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btn-side');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('on a narrow screen every grid stays within its room, the page’s and both side by side', async () => {
    const { page, errors } = await openPage('en-US');
    await page.setViewport({ width: 700, height: 900 });
    await page.click('#btn-generate');
    await page.$eval('#gen-size', (e) => (e.value = '15'));
    await page.click('#gen-take');
    const overflow = () =>
      page.$$eval('.grid', (grids) => grids.filter((g) => g.offsetParent).map((g) => g.getBoundingClientRect().right - g.parentElement.getBoundingClientRect().right));
    const within = (list) => assert.ok(list.length > 0 && list.every((d) => d <= 0), `beyond the room by ${list.join(', ')} px`);
    within(await overflow());
    await page.click('#btn-side');
    await page.waitForSelector('#side:not([hidden])');
    const sides = await overflow();
    assert.equal(sides.length, 2);
    within(sides);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('guess the step: a question before a step, the verdict with its sentence, the score', async () => {
    const { page, errors } = await openPage('en-US');
    const drop = (text) =>
      page.evaluate((text) => {
        const data = new DataTransfer();
        data.items.add(new File([text], 'q.maze'));
        document.getElementById('board').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
      }, text);
    await statusAfter(page, () => drop('PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.f\n'));
    await page.keyboard.press('F5');
    await page.waitForSelector('#panel:not([hidden])');
    await page.click('#btn-quiz');
    // The first question: which cell leaves the wave queue first. The start, of course.
    assert.match(await page.$eval('#quiz-question', (e) => e.textContent), /\S/);
    assert.equal(await page.$eval('#wave-queue', (e) => getComputedStyle(e).visibility), 'hidden');
    assert.equal(await page.$eval('#btn-step', (b) => b.disabled), true);
    await page.click('#cell-0-0');
    assert.match(await page.$eval('#quiz-verdict', (e) => e.textContent), /^Right: /);
    assert.match(await page.$eval('#quiz-why', (e) => e.textContent), /\S/);
    assert.equal(await page.$eval('#quiz-score', (e) => e.textContent), 'Right answers: 1 of 1.');
    await page.click('#btn-quiz-next');
    // A wrong answer shows the right one: a wave no cell of a 2 x 2 maze can get.
    const kind = await page.$eval('#quiz-number-row', (e) => (e.hidden ? 'cell' : 'number'));
    if (kind === 'number') {
      await page.$eval('#quiz-number', (e) => (e.value = '99'));
      await page.click('#btn-quiz-answer');
    } else {
      await page.click('#cell-1-1');
      await page.click('#cell-0-0');
    }
    assert.match(await page.$eval('#quiz-score', (e) => e.textContent), /^Right answers: \d of 2\.$/);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#panel', (p) => p.hidden), true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the one-file build works from file:// with nothing else beside it', async () => {
    const { page, errors } = await openPage('en-US', pathToFileURL(join(built, 'prokhodchik.html')).href);
    // Its worker comes from inside the file too.
    await (await page.$('#file-input')).uploadFile(join(real, 'cs50_maze2.txt'));
    await page.waitForSelector('#large-dialog[open]');
    assert.equal(await page.$eval('#large-answer', (e) => e.textContent), 'Grenades spent: 0');
    await page.keyboard.press('Escape');
    await page.click('input[value="random"]');
    assert.match(await statusAfter(page, () => page.click('#btn-task')), /^(Grenades spent: \d+|No way out)$/);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
