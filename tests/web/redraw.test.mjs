// The page draws a frame again only where it differs from the frame before:
// what the canvas then shows is, pixel for pixel, what drawing the whole
// frame shows, at the sizes a tablet gives it (bars, twice the density).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LIMIT, useApp } from './lib/app.mjs';
import { sleep } from './lib/browser.mjs';

const app = useApp();

const moves = [];
for (let i = 0; i < 200; ++i) moves.push(`move ${Math.round(1100 + 350 * Math.cos(i / 20))} ${Math.round(540 + 350 * Math.sin(i / 13))}`);
const screens = [
  { name: 'the drawing pad painted on', script: `goto rm_c_animals_01\nframes 70\npress 1100 540\n${moves.join('\n')}\nrelease 1100 540\nframes 30\n` },
  { name: 'letters floating', script: 'goto rm_consonants\nframes 300\n' },
  { name: 'a piece dragged to its slot', script: 'goto rm_capital_small_01\nframes 30\npress obj_small_pencil_a\nmove 500 500\nmove 700 520\nmove obj_small_shadow_a\nrelease obj_small_shadow_a\nframes 60\n' },
];
const viewports = [
  { width: 960, height: 540, scale: 1 },
  { width: 960, height: 540, scale: 2 },
  { width: 1000, height: 700, scale: 1 },
];

// Right after a frame, in one task: the canvas as drawn, then the last frame
// drawn whole over it; the pixels that differ. (Not while a picture that
// has come is still to be drawn by the next frame.)
const check = `new Promise((done) => requestAnimationFrame(() => done((() => {
  if (mc.redrawOwed()) return null;
  const c = mc.canvas, x = c.getContext('2d');
  const drawn = x.getImageData(0, 0, c.width, c.height).data;
  Module._mc_show();
  const whole = x.getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < drawn.length; i += 4)
    if (drawn[i] !== whole[i] || drawn[i + 1] !== whole[i + 1] || drawn[i + 2] !== whole[i + 2]) ++n;
  return { frame: mc.frame(), differ: n };
})())))`;

for (const s of screens) {
  test(`${s.name}: drawn where it changed, as drawn whole`, { timeout: LIMIT }, async () => {
    const served = app.browser.give(`redraw-${s.name.replace(/\W+/g, '-')}.script`, s.script);
    for (const v of viewports) {
      const page = await app.browser.newPage(v);
      await page.open(`${app.url}?script=${encodeURIComponent(served)}`);
      const seen = [];
      while (!(await page.eval('mc.done'))) {
        seen.push(await page.eval(check));
        await sleep(100);
      }
      assert.equal(await page.eval('mc.error'), null);
      assert.ok(seen.filter(Boolean).length >= 5, `checked ${seen.filter(Boolean).length} times`);
      const wrong = seen.filter((c) => c && c.differ > 0);
      assert.deepEqual(wrong, [], `${v.width} x ${v.height} at ${v.scale}: frames that differ from a whole redraw`);
      await page.close();
    }
  });
}
