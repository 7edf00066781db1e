// The page in headless Chromium, touched as a child would (touch events,
// never the mouse), against what the headless program does with the same
// touches.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LIMIT, follow, openToMenu, useApp } from './lib/app.mjs';
import { centre, emptyPoint, events, itemsAfter, planRoute, runScript } from './lib/headless.mjs';
import { compare, decode, share } from './lib/png.mjs';

const app = useApp();
// Wider than the screen's shape: bars above and below.
const viewport = { width: 1280, height: 800 };

// A line that only marks a place in a headless trace (it logs, and runs one frame).
const MARK = 'goto rm_nowhere';
// What the headless run played after its mark.
const playedAfter = (script) => {
  const evs = events(runScript(script));
  const from = evs.findIndex((e) => e.ev === 'log' && e.text.startsWith('no screen named rm_nowhere'));
  assert.ok(from >= 0, 'the mark is in the headless trace');
  return evs.filter((e, i) => i > from && e.ev === 'play').map((e) => e.sound);
};

test('the title opens the main menu at frame 200', { timeout: LIMIT }, async () => {
  const page = await app.browser.newPage(viewport);
  await page.open(app.url);
  // Every animation frame notes the frame number and screen together.
  await page.eval(`(() => { window.__seen = []; const note = () => { window.__seen.push([mc.frame(), mc.screen()]);
    if (mc.frame() < 260) requestAnimationFrame(note); }; note(); })()`);
  await page.waitFor('mc.frame() >= 260', { timeout: 20000 });
  const seen = await page.eval('window.__seen');
  const wrong = seen.filter(([f, s]) => s !== (f < 200 ? 'rm_title' : 'rm_Main_Menu'));
  assert.deepEqual(wrong, [], 'frames showing the wrong screen');
  assert.ok(seen.some(([f]) => f >= 190 && f < 200) && seen.some(([f]) => f >= 200 && f <= 210), 'frames around the change seen');
  await page.close();
});

test('touches open English, then the alphabet, then ABC; a tap on a card plays its clip', { timeout: LIMIT }, async () => {
  const route = planRoute(['obj_english', 'obj_alphabet', 'obj_abc_btn']);
  const page = await openToMenu(app, viewport);
  await follow(page, route);
  assert.equal(await page.screen(), 'rm_abc_01');
  // The letter has been said; a picture card says its word.
  const prefix = 'frames 201\ntap obj_english\nframes 90\ntap obj_alphabet\nframes 90\ntap obj_abc_btn\nframes 300';
  const card = itemsAfter(prefix).find((i) => i.kind === 'obj_a_for_apple');
  assert.ok(card, 'the card is on the headless screen');
  const want = playedAfter(`${prefix}\n${MARK}\ntap obj_a_for_apple\nframes 60\n`);
  assert.ok(want.length > 0, 'the headless tap plays a clip');
  await page.waitFrames(230);
  const before = (await page.played()).length;
  const { x, y } = centre(card);
  await page.tap(x, y);
  await page.waitFrames(60);
  assert.deepEqual((await page.played()).slice(before), want);
  await page.close();
});

test('a second finger touches nothing, while the first is down or after it lifts', { timeout: LIMIT }, async () => {
  const menu = itemsAfter('frames 201');
  const empty = emptyPoint(menu);
  const english = centre(menu.find((i) => i.kind === 'obj_english'));
  assert.deepEqual(playedAfter(`frames 201\n${MARK}\npress ${empty.x} ${empty.y}\nframes 2\nrelease ${empty.x} ${empty.y}\nframes 60\n`), []);
  const page = await openToMenu(app, viewport);
  const before = (await page.played()).length;
  const fingers = [
    // The second finger taps English while the first rests on nothing.
    ['down', 0, empty], ['down', 1, english], ['up', 1], ['up', 0],
    // The first lifts while the second is on English: the second stays ignored.
    ['down', 0, empty], ['down', 1, english], ['up', 0], ['move', 1, { x: english.x + 4, y: english.y }], ['up', 1],
  ];
  for (const [what, id, at] of fingers) {
    if (what === 'up') await page.up(id);
    else await page[what](at.x, at.y, id);
    await page.waitFrames(3);
  }
  await page.waitFrames(60);
  assert.equal(await page.screen(), 'rm_Main_Menu');
  assert.deepEqual((await page.played()).slice(before), []);
  // And a finger on its own after them still works.
  await page.tap(english.x, english.y);
  await page.waitScreen('rm_English_Menu');
  await page.close();
});

test('a tap pressed and lifted between two frames still counts', { timeout: LIMIT }, async () => {
  const english = centre(itemsAfter('frames 201').find((i) => i.kind === 'obj_english'));
  const page = await openToMenu(app, viewport);
  const before = (await page.played()).length;
  await page.quickTap(english.x, english.y);
  await page.waitScreen('rm_English_Menu');
  assert.deepEqual((await page.played()).slice(before), ['snd_button']);
  await page.close();
});

test('a drag on a matching worksheet fills its slot', { timeout: LIMIT }, async () => {
  const route = planRoute(['obj_english', 'obj_eng_worksheets', 'obj_work_alpha_capital_small']);
  assert.equal(route.at(-1).screen, 'rm_capital_small_01');
  const prefix = 'frames 201\n' + route.map((s) => `tap ${s.kind}\nframes 90`).join('\n');
  const items = itemsAfter(prefix);
  const piece = items.find((i) => i.kind === 'obj_small_pencil_a');
  const slot = items.find((i) => i.kind === 'obj_small_shadow_a');
  assert.ok(piece && slot, 'the piece and its slot are on the headless screen');
  const from = centre(piece);
  const to = centre(slot);
  const script = `${prefix}\n${MARK}\npress ${from.x} ${from.y}\nmove ${to.x} ${to.y}\nrelease ${to.x} ${to.y}\nframes 30\n`;
  const want = playedAfter(script);
  const fill = events(runScript(script)).find((e) => e.ev === 'create' && e.x === slot.x && e.y === slot.y);
  assert.ok(fill, 'the headless drag fills the slot');

  const page = await openToMenu(app, viewport);
  await follow(page, route);
  const before = (await page.played()).length;
  const shotBefore = decode(await page.screenshot());
  await page.drag(from, to);
  await page.waitFrames(30);
  assert.deepEqual((await page.played()).slice(before), want);
  // The slot looks different once filled, and the piece left its place.
  const shotAfter = decode(await page.screenshot());
  const region = async (b) => {
    const p = await page.toPage(b[0], b[1]);
    const q = await page.toPage(b[2], b[3]);
    return [p.x, p.y, q.x, q.y].map(Math.round);
  };
  const { mean: slotDiff } = compare(shotBefore, shotAfter, await region(slot.bbox));
  const { mean: homeDiff } = compare(shotBefore, shotAfter, await region(piece.bbox));
  assert.ok(slotDiff > 8, `the slot changed by ${slotDiff.toFixed(1)} on average`);
  assert.ok(homeDiff > 8, `the piece's place changed by ${homeDiff.toFixed(1)} on average`);
  await page.close();
});

test('painting on the drawing pad changes the canvas pixels under the finger', { timeout: LIMIT }, async () => {
  const route = planRoute(['obj_coloring']);
  const page = await openToMenu(app, viewport);
  await follow(page, route);
  const y = 500;
  const band = async () => {
    const p = await page.toPage(420, y - 8);
    const q = await page.toPage(720, y + 8);
    return [p.x, p.y, q.x, q.y].map(Math.round);
  };
  const before = decode(await page.screenshot());
  const red = [255, 0, 0];
  assert.ok(share(before, await band(), red) < 0.05, 'no red before painting');
  await page.drag({ x: 400, y }, { x: 1400, y }, { steps: 30 });
  const after = decode(await page.screenshot());
  const painted = share(after, await band(), red);
  assert.ok(painted > 0.9, `${(painted * 100).toFixed(0)}% of the stroke's band is red`);
  // Nothing painted away from the stroke.
  const p = await page.toPage(420, 540);
  const q = await page.toPage(700, 560);
  assert.ok(share(after, [p.x, p.y, q.x, q.y].map(Math.round), red) < 0.05, 'red below the stroke');
  await page.close();
});
