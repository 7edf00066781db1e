// One script, two back ends: the trace the page prints while playing it
// equals the headless program's, line for line and byte for byte.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { LIMIT, useApp } from './lib/app.mjs';
import { runScript, screenOrder } from './lib/headless.mjs';
import { sourceDir } from './lib/serve.mjs';

const app = useApp();

// Every eighth screen of the screen order, settled a little and dumped: the
// numbers of many items' state, printed by both toolchains.
function sweep() {
  return screenOrder().filter((_, i) => i % 8 === 3).map(([n]) => `goto ${n}\nframes 40\ndump`).join('\n') + '\n';
}

const touches = `frames 201
tap obj_english
frames 90
tap obj_alphabet
frames 90
tap obj_abc_btn
frames 120
tap obj_a_for_apple
frames 60
tap obj_abc_a
frames 200
tap obj_eng_next_button
frames 60
dump
goto rm_capital_small_01
frames 30
press obj_small_pencil_a
move obj_small_shadow_a
release obj_small_shadow_a
frames 100
dump
goto rm_c_animals_01
frames 70
press 400 500
move 700 520
move 1000 480
move 1400 500
release 1400 500
frames 10
dump obj_notepad
goto rm_alphabet_quiz_2
frames 120
dump
`;

const cases = [
  { name: 'the demo visit, at 60 frames a second', script: () => fs.readFileSync(path.join(sourceDir(), 'demo', 'demo.script'), 'utf8'), fast: false },
  { name: 'taps, a drag, a stroke and a quiz', script: () => touches, fast: true },
  { name: 'a sweep over the screens of every section', script: sweep, fast: true },
];

for (const c of cases) {
  test(`the browser's trace equals the headless one: ${c.name}`, { timeout: LIMIT }, async () => {
    const text = c.script();
    const want = runScript(text);
    const file = app.browser.give(`${c.name.replace(/\W+/g, '-')}.script`, text);
    const page = await app.browser.newPage({ width: 960, height: 540 });
    await page.open(`${app.url}?script=${encodeURIComponent(file)}${c.fast ? '&fast=1' : ''}`);
    await page.waitFor('mc.done === true', { timeout: 180000, what: 'the script to end' });
    assert.equal(await page.eval('mc.error'), null);
    const got = await page.eval('mc.trace.slice()');
    const at = want.findIndex((l, i) => got[i] !== l);
    if (at >= 0 || got.length !== want.length) {
      const i = at >= 0 ? at : want.length;
      assert.fail(`the traces part at line ${i + 1} of ${want.length} (browser has ${got.length}):\n` +
        `  headless: ${want[i] ?? '(end)'}\n  browser:  ${got[i] ?? '(end)'}`);
    }
    await page.close();
  });
}
