// The page draws a screen as the headless shot of the same frame does,
// within a small tolerance (text and resampling differ a little; one card's
// picture missing is more than 1% of the screen far off), at the
// size it is shown: half size, and whole on a screen of twice the density.
// One script for both: its `shot` writes a file headless, and the page keeps
// its canvas under the same name.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { LIMIT, useApp } from './lib/app.mjs';
import { runScript } from './lib/headless.mjs';
import { compare, decode, shrink } from './lib/png.mjs';

const app = useApp();

const screens = [
  { name: 'the main menu', script: 'frames 600' },
  { name: 'a letter card', script: 'goto rm_abc_01\nframes 400' },
  { name: 'a matching sheet, one piece in its slot', script: 'goto rm_capital_small_01\nframes 30\npress obj_small_pencil_a\nmove obj_small_shadow_a\nrelease obj_small_shadow_a\nframes 60' },
  { name: 'the drawing pad with a stroke', script: 'goto rm_c_animals_01\nframes 70\npress 400 500\nmove 1400 500\nrelease 1400 500\nframes 10' },
];

const densities = [
  { scale: 1, shrinkBy: 2 },
  { scale: 2, shrinkBy: 1 },
];

for (const s of screens) {
  test(`the page draws ${s.name} as the headless shot does`, { timeout: LIMIT }, async (t) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mc-shots-'));
    const file = path.join(dir, 'shot.png');
    const script = `${s.script}\nshot ${file}\n`;
    runScript(script);
    const want = decode(fs.readFileSync(file));
    fs.rmSync(dir, { recursive: true, force: true });
    const served = app.browser.give(`shot-${s.name.replace(/\W+/g, '-')}.script`, script);
    for (const d of densities) {
      const page = await app.browser.newPage({ width: 960, height: 540, scale: d.scale });
      // At 60 frames a second, each frame drawn as a child sees it.
      await page.open(`${app.url}?script=${encodeURIComponent(served)}`);
      await page.waitFor('mc.done === true', { timeout: 60000, what: 'the script to end' });
      assert.equal(await page.eval('mc.error'), null);
      // Sharp: one canvas pixel a device pixel.
      assert.equal(await page.eval('mc.canvas.width'), 960 * d.scale, `canvas width at density ${d.scale}`);
      const url = await page.eval(`mc.shots[${JSON.stringify(file)}] ?? null`);
      assert.ok(url, 'the page kept the shot');
      const got = decode(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
      assert.equal(got.width, 960 * d.scale);
      const { mean, farShare } = compare(got, shrink(want, d.shrinkBy));
      t.diagnostic(`density ${d.scale}: mean difference ${mean.toFixed(2)}, ${(farShare * 100).toFixed(2)}% far off`);
      assert.ok(mean < 4 && farShare < 0.01,
        `density ${d.scale}: mean difference ${mean.toFixed(2)}, ${(farShare * 100).toFixed(2)}% of pixels far off`);
      await page.close();
    }
  });
}

// Pictures are held at the canvas's scale: a page that grows (turned, or
// moved to a larger window) gets them again at its new size, not drawn
// blurred from the small ones.
test('a page that grows holds its pictures at its new size', { timeout: LIMIT }, async () => {
  const page = await app.browser.newPage({ width: 960, height: 540 });
  await page.open(app.url);
  await page.waitScreen('rm_Main_Menu', { timeout: 30000 });
  await page.waitFrames(30);
  const small = await page.eval('mc.pictureScales()');
  assert.ok(small.length > 0 && small.every((k) => k === 0.5), `half size: pictures at ${small}`);
  await page.setViewport({ width: 1920, height: 1080 });
  await page.waitFor('mc.pictureScales().length > 0 && mc.pictureScales().every((k) => k === 1)',
    { timeout: 20000, what: 'the pictures at full size' });
  await page.close();
});
