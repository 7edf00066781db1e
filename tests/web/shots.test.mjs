// The page draws a screen as the headless shot of the same frame does,
// within a small tolerance (text and resampling differ a little), at the
// size it is shown: half size, and whole on a screen of twice the density.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LIMIT, useApp } from './lib/app.mjs';
import { shot } from './lib/headless.mjs';
import { compare, decode, shrink } from './lib/png.mjs';

const app = useApp();

// Screens that stand still once settled, so the frame after the script's
// last one looks the same.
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
  test(`the page draws ${s.name} as the headless shot does`, { timeout: LIMIT }, async () => {
    const want = decode(shot(s.script));
    for (const d of densities) {
      const file = app.browser.give(`shot-${s.name.replace(/\W+/g, '-')}.script`, s.script + '\n');
      const page = await app.browser.newPage({ width: 960, height: 540, scale: d.scale });
      await page.open(`${app.url}?script=${encodeURIComponent(file)}&fast=1`);
      await page.waitFor('mc.done === true', { timeout: 60000, what: 'the script to end' });
      await page.waitFrames(2);
      // Sharp: one canvas pixel a device pixel.
      assert.equal(await page.eval('mc.canvas.width'), 960 * d.scale, `canvas width at density ${d.scale}`);
      const got = decode(await page.screenshot());
      assert.equal(got.width, 960 * d.scale);
      const ref = shrink(want, d.shrinkBy);
      const { mean, farShare } = compare(got, ref);
      assert.ok(mean < 6 && farShare < 0.03,
        `density ${d.scale}: mean difference ${mean.toFixed(2)}, ${(farShare * 100).toFixed(2)}% of pixels far off`);
      await page.close();
    }
  });
}
