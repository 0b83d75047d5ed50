// The engine compiled to WebAssembly answers every real course file exactly as the native
// command line does: the same message, and the same cells on the way, blown or free.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const root = new URL('../..', import.meta.url).pathname;
const engineDir = process.env.PROKH_ENGINE_DIR ?? join(root, 'build/wasm/web/engine');
const native = process.env.PROKH_NATIVE ?? join(root, 'build/ci/app/prokhodchik');
const realDir = join(root, 'tests/data/real');

// Node's fetch() cannot read a file path, so the module gets the WebAssembly's bytes itself.
async function loadEngine() {
  const createEngine = createRequire(import.meta.url)(join(engineDir, 'prokhodchik_engine.js'));
  return createEngine({ wasmBinary: readFileSync(join(engineDir, 'prokhodchik_engine.wasm')) });
}

// expected.txt: FILE GRENADES ROWS COLUMNS [--wall X] [--start X] ...
function realFiles() {
  return readFileSync(join(realDir, 'expected.txt'), 'utf8')
    .split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => {
      const [name, grenades, , , ...options] = line.trim().split(/\s+/);
      const mapping = { wall: '', free: '', start: '', finish: '', invert: false };
      for (let i = 0; i < options.length; i++) {
        const key = options[i].replace(/^--/, '');
        if (key === 'invert') mapping.invert = true;
        else mapping[key] = options[++i];
      }
      return { name, grenades: Number(grenades), options, mapping };
    });
}

// The native answer: its first line, and each painted cell as "row,col,o|x".
function nativeAnswer(file, options, extra = []) {
  let out;
  try {
    out = execFileSync(native, ['--solve', join(realDir, file), ...options, ...extra], {
      encoding: 'utf8',
      env: { ...process.env, DISPLAY: '', LANGUAGE: '', LC_ALL: 'ru_RU.UTF-8' },
      timeout: 20000,
    });
  } catch (error) {
    out = error.stdout; // exit 1: no way within the limit
  }
  const [message, ...rows] = out.replace(/\n$/, '').split('\n');
  const way = [];
  rows.forEach((row, r) =>
    [...row].forEach((ch, c) => {
      if (ch === 'o' || ch === 'x') way.push(`${r},${c},${ch}`);
    }),
  );
  return { message, way: way.sort() };
}

function wasmAnswer(engine, file, mapping, limit) {
  const m = mapping;
  const bytes = new Uint8Array(readFileSync(join(realDir, file)));
  const answer = JSON.parse(engine.solveFile(bytes, m.wall, m.free, m.start, m.finish, m.invert, limit, 'ru'));
  assert.equal(answer.ok, true, `${file}: ${answer.text}`);
  return answer;
}

// The start and the finish are painted too, but the native picture letters them instead.
function paintedCells(answer, file) {
  const maze = JSON.parse(engineRead(file));
  const ends = new Set([maze.start.join(','), maze.finish.join(',')]);
  return answer.way
    .filter(([r, c]) => !ends.has(`${r},${c}`))
    .map(([r, c, blown]) => `${r},${c},${blown ? 'x' : 'o'}`)
    .sort();
}

let engine;
let engineRead;

test('the engine loads', { timeout: 60000 }, async () => {
  engine = await loadEngine();
  engineRead = (file) => {
    const m = realFiles().find((f) => f.name === file).mapping;
    return engine.readMaze(new Uint8Array(readFileSync(join(realDir, file))), m.wall, m.free, m.start, m.finish, m.invert, 'ru');
  };
});

test('every real file: the same answer as the native solver', { timeout: 60000 }, () => {
  for (const { name, grenades, options, mapping } of realFiles()) {
    const expected = nativeAnswer(name, options);
    const answer = wasmAnswer(engine, name, mapping, -1);
    assert.equal(answer.message, expected.message, name);
    assert.equal(answer.found, true, name);
    assert.equal(answer.grenades, grenades, name);
    assert.deepEqual(paintedCells(answer, name), expected.way, name);
  }
});

test('one grenade fewer than a file needs: no way out, as natively', { timeout: 60000 }, () => {
  for (const { name, grenades, options, mapping } of realFiles().filter((f) => f.grenades > 0)) {
    const expected = nativeAnswer(name, options, ['--grenades', String(grenades - 1)]);
    const answer = wasmAnswer(engine, name, mapping, grenades - 1);
    assert.equal(answer.found, false, name);
    assert.equal(answer.grenades, null, name);
    assert.equal(answer.message, expected.message, name);
    assert.deepEqual(answer.way, [], name);
  }
});

test('a refused file gives its line and column', { timeout: 60000 }, () => {
  const bad = new TextEncoder().encode('PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.?\n');
  const answer = JSON.parse(engine.readMaze(bad, '', '', '', '', false, 'ru'));
  const english = JSON.parse(engine.readMaze(bad, '', '', '', '', false, 'en'));
  assert.match(english.text, /^[^а-яё]*$/i);
  assert.notEqual(english.text, answer.text);
  assert.equal(answer.ok, false);
  assert.equal(answer.line, 5);
  assert.equal(answer.column, 2);
  assert.match(answer.text, /\S/);
});

test('solve takes the cells and points as the page holds them', { timeout: 60000 }, () => {
  // s # f
  // . . .   the way round the wall needs no grenade; with the bottom row walled it needs one.
  const free = JSON.parse(engine.solve('010000000', 3, 0, 0, 0, 2, 0, 'en'));
  assert.equal(free.found, true);
  assert.equal(free.grenades, 0);
  assert.deepEqual(free.way.map(([r, c]) => [r, c]), [[0, 0], [1, 0], [1, 1], [1, 2], [0, 2]]);
  assert.equal(free.message, 'Grenades spent: 0');
  const walled = JSON.parse(engine.solve('010111111', 3, 0, 0, 0, 2, 0, 'ru'));
  assert.equal(walled.found, false);
  assert.equal(walled.message, 'Безысходность');
  assert.equal(JSON.parse(engine.solve('010111111', 3, 0, 0, 0, 2, 0, 'en')).message, 'No way out');
  const blown = JSON.parse(engine.solve('010111111', 3, 0, 0, 0, 2, 1, 'ru'));
  assert.deepEqual(blown.way, [[0, 0, false], [0, 1, true], [0, 2, false]]);
  assert.equal(JSON.parse(engine.solve('01', 3, 0, 0, 0, 2, 0, 'ru')).ok, false);
  assert.equal(JSON.parse(engine.solve('010000000', 3, 0, 1, 0, 2, 0, 'ru')).ok, false); // start on a wall
});

test('the same seed gives the same maze as the native generator', { timeout: 60000 }, () => {
  const made = JSON.parse(engine.generate('perfect', 12, '7', 2, 0, false, 0.3, 'en'));
  assert.equal(made.ok, true, made.text);
  assert.equal(made.needed, 2);
  const native12 = execFileSync(native, ['--generate', 'perfect', '--size', '12', '--seed', '7', '--grenades-needed', '2'], {
    encoding: 'utf8',
    env: { ...process.env, DISPLAY: '' },
    timeout: 20000,
  });
  const grid = native12.trim().split('\n').slice(-12);
  const cells = grid.map((row) => [...row].map((ch) => (ch === '#' ? '1' : '0')).join('')).join('');
  assert.equal(made.cells, cells);
  assert.equal(JSON.parse(engine.generate('spiral', 12, '7', -1, 0, false, 0.3, 'en')).ok, false);
});

test('the wave replayed step by step, with its pseudocode lines and sentences', { timeout: 60000 }, () => {
  // s # f      layer 0 takes s, touches the wall; layer 1 blows it and reaches f
  const lines = JSON.parse(engine.Playback.lines('ru'));
  assert.equal(lines.length, 16);
  const english = JSON.parse(engine.Playback.lines('en'));
  assert.equal(english.length, 16);
  assert.match(english[0], /^Start: wave 1/);
  const play = new engine.Playback('010', 3 /* n */, 0, 0, 0, 2, 1, false);
  try {
    // not a square: no steps
    assert.equal(play.valid(), false);
  } finally {
    play.delete();
  }
  const run = new engine.Playback('010000000', 3, 0, 0, 0, 2, 1, false);
  try {
    assert.equal(run.valid(), true);
    const first = JSON.parse(run.goTo(0, true, 'ru'));
    assert.equal(first.step, 0);
    assert.equal(first.cells.length, 9);
    assert.deepEqual(first.waveQueue, [[0, 0, 1]]);
    assert.equal(first.main, 1);
    assert.match(first.sentence, /^Старт \(1, 1\)/);
    assert.match(JSON.parse(run.goTo(0, true, 'en')).sentence, /^Start \(1, 1\): wave 1/);
    const seen = new Set();
    let last;
    for (let k = 0; k <= run.steps(); k++) {
      last = JSON.parse(run.goTo(k, false, 'ru'));
      seen.add(last.main);
      last.also.forEach((l) => seen.add(l));
      assert.match(last.sentence, /\S/);
    }
    assert.equal(last.found, true);
    assert.equal(last.main, 16);
    // The free way round: no wall blown, five cells painted.
    assert.equal(JSON.parse(run.goTo(run.steps(), true, 'ru')).cells.filter((c) => c[5] === 1).length, 5);
    for (const line of [1, 2, 3, 4, 6, 8, 12, 13, 15, 16]) assert.ok(seen.has(line), `line ${line}`);
    // Back is exact: step 0 again looks as it did.
    assert.deepEqual(JSON.parse(run.goTo(0, true, 'ru')), first);
  } finally {
    run.delete();
  }
});

test('a run forward stops where its stop point first holds, and each step names its variables', { timeout: 60000 }, () => {
  // s # f      with one grenade: the wave and Dijkstra alike
  const runs = [new engine.Playback('010000000', 3, 0, 0, 0, 2, 1, false), new engine.SearchRun(2, '010000000', 3, 0, 0, 0, 2, 1, false)];
  try {
    for (const run of runs) {
      const steps = [];
      for (let k = 0; k <= run.steps(); k++) steps.push(JSON.parse(run.goTo(k, false, 'en')));
      const first = (holds) => steps.findIndex((s, k) => k > 0 && holds(s));
      const shown = JSON.parse(run.goTo(1, true, 'en'));
      assert.equal(run.stopStep(0, 0, 0), first((s) => s.found));
      const taken = first((s) => s.current?.[0] === 1 && s.current?.[1] === 1);
      assert.ok(taken > 1);
      assert.equal(run.stopStep(2, 1, 1), taken);
      const wall = run.stopStep(1, 0, 0);
      assert.ok(wall > 1 && wall <= run.steps(), `wall stop at ${wall}`);
      // The replay stays at the step shown: going to it again changes at most the framed cell,
      // and it looks as it did.
      assert.ok(JSON.parse(run.goTo(1, false, 'en')).cells.length <= 1);
      assert.deepEqual(JSON.parse(run.goTo(1, true, 'en')), shown);
      // At the last step a run forward goes nowhere.
      run.goTo(run.steps(), false, 'en');
      assert.equal(run.stopStep(0, 0, 0), run.steps());
      assert.ok(steps[1].variables.some((v) => v.name === 'C' && /^\(1, 1\)/.test(v.value)), JSON.stringify(steps[1].variables));
      assert.ok(steps[1].variables.some((v) => v.name === 'limit' && v.value === '1'), JSON.stringify(steps[1].variables));
    }
    const russian = JSON.parse(runs[0].goTo(1, false, 'ru')).variables.map((v) => v.name);
    assert.ok(russian.includes('потрачено') && russian.includes('слой'), russian.join(', '));
  } finally {
    runs.forEach((r) => r.delete());
  }
});

test('the quiz over a whole run: all wrong scores 0 of n, the right answers then score n of n', { timeout: 60000 }, () => {
  // s # .
  // # . .
  // . . f    one grenade: the quiz helper's fixture, 15 questions by cell
  const run = new engine.Playback('010100000', 3, 0, 0, 2, 2, 1, false);
  try {
    const wrong = (q) => (q.kind === 'cell' ? [9, 9, 0, false, []] : q.kind === 'walls' ? [-1, -1, 0, false, []] : [-1, -1, -7, false, []]);
    const right = [];
    let state = JSON.parse(run.quizStart(true, true, true, true, 0, 1, false, 'en'));
    while (state.question) {
      const [r, c, n, noWay, cells] = wrong(state.question);
      state = JSON.parse(run.quizAnswer(r, c, n, noWay, Int32Array.from(cells), 'en'));
      assert.equal(state.right, false);
      assert.match(state.sentence, /\S/);
      right.push(state.expected);
    }
    assert.equal(right.length, 15);
    assert.deepEqual(state.score, [0, 15]);
    run.goTo(0, false, 'en');
    state = JSON.parse(run.quizStart(true, true, true, true, 0, 1, false, 'ru'));
    for (const e of right) {
      const cells = e.cells.flat();
      state = JSON.parse(run.quizAnswer(e.cell?.[0] ?? -1, e.cell?.[1] ?? -1, e.number, e.noWay, Int32Array.from(cells), 'ru'));
      assert.equal(state.right, true, state.text);
    }
    assert.deepEqual(state.score, [15, 15]);
    assert.equal(state.scoreText, 'Верных ответов: 15 из 15.');
    assert.equal(state.question, null);
  } finally {
    run.delete();
  }
});
