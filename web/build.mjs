// Bundles the page into build/web: index.html with its script, style and engine beside it, and
// prokhodchik.html, the same page in one file (engine, script and style inlined) for file://.
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const web = new URL('.', import.meta.url).pathname;
const root = join(web, '..');
const engineDir = process.env.PROKH_ENGINE_DIR ?? join(root, 'build/wasm/web/engine');
const out = process.env.PROKH_WEB_OUT ?? join(root, 'build/web');
mkdirSync(out, { recursive: true });

const common = {
  entryPoints: [join(web, 'src/main.ts')],
  bundle: true,
  format: 'esm',
  platform: 'browser',
  target: 'es2022',
  minify: true,
  legalComments: 'none',
  // The module's Node branch never runs in a browser.
  external: ['fs', 'path', 'crypto', 'url', 'module', 'worker_threads'],
  logLevel: 'warning',
};

// The worker is bundled first and handed to the page as text, so both builds carry it inside.
async function workerSource(engineFile) {
  const made = await build({ ...common, entryPoints: [join(web, 'src/worker.ts')], format: 'iife', write: false, alias: { 'prokhodchik-engine': engineFile } });
  return made.outputFiles[0].text;
}
const withWorker = (text) => ({
  name: 'worker-source',
  setup(b) {
    b.onResolve({ filter: /^worker-source$/ }, () => ({ path: 'worker-source', namespace: 'worker' }));
    b.onLoad({ filter: /.*/, namespace: 'worker' }, () => ({ contents: `export default ${JSON.stringify(text)};`, loader: 'js' }));
  },
});

const served = join(engineDir, 'prokhodchik_engine.js');
await build({ ...common, outfile: join(out, 'app.js'), alias: { 'prokhodchik-engine': served }, plugins: [withWorker(await workerSource(served))] });
copyFileSync(join(engineDir, 'prokhodchik_engine.wasm'), join(out, 'prokhodchik_engine.wasm'));
for (const file of ['index.html', 'style.css']) copyFileSync(join(web, 'public', file), join(out, file));
copyFileSync(join(root, 'data/io.prokhodchik.prokhodchik.svg'), join(out, 'icon.svg'));

// One file: the script and the style inline, allowed by their hashes and nothing else.
const inlined = join(engineDir, 'prokhodchik_engine_inline.js');
const inline = await build({
  ...common,
  write: false,
  alias: { 'prokhodchik-engine': inlined },
  plugins: [withWorker(await workerSource(inlined))],
});
const script = inline.outputFiles[0].text.replaceAll('</script', '<\\/script');
const style = readFileSync(join(web, 'public/style.css'), 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const icon = `data:image/svg+xml;base64,${readFileSync(join(root, 'data/io.prokhodchik.prokhodchik.svg')).toString('base64')}`;
let page = readFileSync(join(web, 'public/index.html'), 'utf8');
page = page
  .replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*" \/>/, () =>
    `<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src ${hash(script)} 'wasm-unsafe-eval'; style-src ${hash(style)}; img-src data: blob:; connect-src data:; worker-src blob:" />`)
  .replace('<link rel="stylesheet" href="style.css" />', () => `<style>${style}</style>`)
  .replace('href="icon.svg"', () => `href="${icon}"`)
  .replace('<script type="module" src="app.js"></script>', () => `<script type="module">${script}</script>`);
writeFileSync(join(out, 'prokhodchik.html'), page);
console.log(`web: built ${out}/index.html and ${out}/prokhodchik.html`);
