// The web page's speed, side by side in one run (a benchmark, not a test):
// - the engine in WebAssembly (under node) against the same calls built natively, 1000 x 1000;
// - the engine against the `pathfinding` package's breadth-first search in one Chromium page;
// - the page's first paint, cold, from a local server, and its weight gzipped.
// Needs `scripts/web.sh` and build/ci/bench/web_engine_bench. Usage: node web/bench/speed.mjs
import { build } from 'esbuild';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

const web = new URL('..', import.meta.url).pathname;
const root = join(web, '..');
const engineDir = join(root, 'build/wasm/web/engine');
const site = join(root, 'build/web');
const runs = 7;
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// 1. WebAssembly under node against the native build of the same calls.
const createEngine = createRequire(import.meta.url)(join(engineDir, 'prokhodchik_engine.js'));
const engine = await createEngine({ wasmBinary: readFileSync(join(engineDir, 'prokhodchik_engine.wasm')) });
const maze = JSON.parse(engine.generate('random', 1000, '1', -1, 0, false, 0.3, 'en'));
// The page hands the engine its own bytes, 1 a wall, as here.
const cells = Uint8Array.from(maze.cells, (ch) => (ch === '1' ? 1 : 0));
// The machine is shared: wasm and native take turns, three rounds, and the best runs are set side
// by side too, being the least disturbed.
const wasmTimes = { 0: [], [-1]: [] };
const nativeTimes = { 0: [], [-1]: [] };
// Warmed up first, as the native benchmark's own first runs are: V8 compiles the engine's
// WebAssembly quickly at first and better in the background, and the runs timed are the later.
for (let i = 0; i < runs; i++) {
  for (const limit of [0, -1]) engine.solve(cells, 1000, maze.start[0], maze.start[1], maze.finish[0], maze.finish[1], limit, 'en');
}
for (let round = 0; round < 3; round++) {
  for (const limit of [0, -1]) {
    for (let i = 0; i < runs; i++) {
      const t0 = performance.now();
      engine.solve(cells, 1000, maze.start[0], maze.start[1], maze.finish[0], maze.finish[1], limit, 'en');
      wasmTimes[limit].push(performance.now() - t0);
    }
  }
  const nativeJson = JSON.parse(
    execFileSync(join(root, 'build/ci/bench/web_engine_bench'), ['--benchmark_format=json', '--benchmark_repetitions=5'], {
      encoding: 'utf8',
    }),
  );
  for (const b of nativeJson.benchmarks.filter((b) => b.run_type === 'iteration')) {
    nativeTimes[b.run_name.endsWith('/0') ? 0 : -1].push(b.real_time);
  }
}
for (const limit of [0, -1]) {
  const name = limit === 0 ? 'K = 0' : 'no limit';
  const [w, n] = [median(wasmTimes[limit]), median(nativeTimes[limit])];
  const [wb, nb] = [Math.min(...wasmTimes[limit]), Math.min(...nativeTimes[limit])];
  console.log(
    `search 1000 x 1000, ${name}: wasm ${w.toFixed(1)} ms, native ${n.toFixed(1)} ms, ${(w / n).toFixed(2)}x ` +
      `(best runs ${wb.toFixed(1)} and ${nb.toFixed(1)} ms, ${(wb / nb).toFixed(2)}x)`,
  );
}

// 2. One page, both searches.
const benchDir = join(root, 'build/web-bench');
mkdirSync(benchDir, { recursive: true });
await build({
  entryPoints: [join(web, 'bench/pathfinding-page.mjs')],
  bundle: true,
  format: 'esm',
  platform: 'browser',
  outfile: join(benchDir, 'bench.js'),
  alias: { 'prokhodchik-engine': join(engineDir, 'prokhodchik_engine.js') },
  external: ['fs', 'path', 'crypto', 'url', 'module', 'worker_threads'],
  logLevel: 'warning',
});
copyFileSync(join(engineDir, 'prokhodchik_engine.wasm'), join(benchDir, 'prokhodchik_engine.wasm'));
writeFileSync(join(benchDir, 'index.html'), '<!doctype html><meta charset="utf-8"><script type="module" src="bench.js"></script>');

const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args, protocolTimeout: 600000 });
const benchServer = await serve(benchDir);
const page = await browser.newPage();
await page.goto(`http://127.0.0.1:${benchServer.address().port}/`);
await page.waitForFunction(() => typeof window.runBench === 'function');
const side = await page.evaluate(() => window.runBench(1000, 5));
console.log(
  `in one page, 1000 x 1000, grenades 0: engine ${side.ours.toFixed(1)} ms, pathfinding BFS ${side.theirs.toFixed(1)} ms, ` +
    `${(side.theirs / side.ours).toFixed(1)}x faster (ways of ${side.oursLength} and ${side.theirsLength} cells)`,
);
benchServer.close();

// 3. First paint, cold: a new browser context each time, so nothing is cached.
const siteServer = await serve(site);
const paints = [];
for (let i = 0; i < runs; i++) {
  const context = await browser.createBrowserContext();
  const p = await context.newPage();
  await p.goto(`http://127.0.0.1:${siteServer.address().port}/`, { waitUntil: 'load' });
  await p.waitForSelector('body[data-ready="true"]');
  const fcp = await p.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN);
  const ready = await p.evaluate(() => performance.now());
  paints.push({ fcp, ready });
  await context.close();
}
// 4. A playback step at 50 x 50 in the real page: the engine's step and the grid's update, with
// the layout it forces, timed over many steps.
{
  const context = await browser.createBrowserContext();
  const p = await context.newPage();
  await p.setViewport({ width: 1366, height: 768 });
  await p.goto(`http://127.0.0.1:${siteServer.address().port}/`);
  await p.waitForSelector('body[data-ready="true"]');
  await p.click('#btn-generate');
  await p.$eval('#gen-size', (e) => (e.value = '50'));
  await p.$eval('#gen-seed', (e) => (e.value = '9'));
  await p.$eval('#gen-target', (e) => (e.value = '3'));
  await p.click('#gen-take');
  await p.click('#btn-wave');
  const perStep = await p.evaluate(() => {
    const player = window.prokhodchik.player;
    const times = [];
    for (let k = 1; k <= 400; k++) {
      const t0 = performance.now();
      player.go(k);
      void document.body.offsetHeight; // the layout the step causes, as a frame would do it
      times.push(performance.now() - t0);
    }
    times.sort((a, b) => a - b);
    return times[Math.floor(times.length / 2)];
  });
  console.log(`a playback step at 50 x 50 (engine, grid and panel, forced layout): median ${perStep.toFixed(2)} ms`);
  // The same with two searches side by side: two engines' steps, two grids, two panes.
  await p.keyboard.press('Escape');
  await p.click('#btn-side');
  const sideStep = await p.evaluate(() => {
    const side = window.prokhodchik.side;
    const times = [];
    for (let k = 1; k <= 400; k++) {
      const t0 = performance.now();
      side.go(k);
      void document.body.offsetHeight;
      times.push(performance.now() - t0);
    }
    times.sort((a, b) => a - b);
    return times[Math.floor(times.length / 2)];
  });
  console.log(`a side-by-side step at 50 x 50 (the wave and the plain search): median ${sideStep.toFixed(2)} ms`);
  await context.close();
}
console.log(
  `first contentful paint, cold, local server: median ${median(paints.map((p) => p.fcp)).toFixed(0)} ms ` +
    `(grid ready to draw at ${median(paints.map((p) => p.ready)).toFixed(0)} ms)`,
);
siteServer.close();
await browser.close();

// 4. What a visitor downloads, gzipped.
const served = ['index.html', 'app.js', 'style.css', 'prokhodchik_engine.wasm', 'icon.svg'];
const gz = served.map((f) => gzipSync(readFileSync(join(site, f)), { level: 9 }).length);
const one = gzipSync(readFileSync(join(site, 'prokhodchik.html')), { level: 9 }).length;
console.log(`page weight gzipped: ${(gz.reduce((a, b) => a + b, 0) / 1024).toFixed(0)} KB (${served.map((f, i) => `${f} ${(gz[i] / 1024).toFixed(0)}`).join(', ')}); one-file build ${(one / 1024).toFixed(0)} KB`);
