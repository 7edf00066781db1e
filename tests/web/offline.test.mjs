// After one visit the page works with no network: the server is stopped and
// the browser cut off, and a reload still opens the main menu, goes where a
// touch sends it and plays its clips, every file from the offline cache,
// pictures and clips read by the page itself.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LIMIT, follow, useApp } from './lib/app.mjs';
import { planRoute } from './lib/headless.mjs';

const app = useApp();
const viewport = { width: 1280, height: 720 };

test('with the network cut after the first visit, a reload opens the main menu and plays a clip', { timeout: LIMIT }, async () => {
  const page = await app.browser.newPage(viewport);
  await page.open(app.url);
  // The worker activates only once it has kept every file.
  await page.waitOffline();
  // Every file the asset index names is kept, not only those seen so far.
  const missing = await page.eval(`(async () => {
    const files = [];
    const walk = (v) => { if (typeof v === 'string') { if (/\\.[a-z0-9]+$/.test(v)) files.push(v); }
      else if (v && typeof v === 'object') Object.values(v).forEach(walk); };
    walk(await (await fetch('assets/index.json')).json());
    const kept = new Set();
    for (const name of await caches.keys())
      for (const r of await (await caches.open(name)).keys()) kept.add(new URL(r.url).pathname);
    const lost = files.filter((f) => !kept.has(new URL(f, location.href).pathname));
    return { files: files.length, lost: lost.slice(0, 10) };
  })()`);
  assert.ok(missing.files > 100, `the asset index names ${missing.files} files`);
  assert.deepEqual(missing.lost, [], 'files of the asset index the offline cache does not keep');

  await app.server.stop();
  await app.browser.goOffline();
  const failedBefore = app.browser.failures.length;
  const askedBefore = app.browser.requests.length;
  await page.reload();
  assert.equal(await page.eval('navigator.serviceWorker.controller !== null'), true, 'the reloaded page is served by its worker');
  await page.waitScreen('rm_Main_Menu', { timeout: 30000 });
  await page.waitFrames(10);
  const route = planRoute(['obj_english', 'obj_alphabet', 'obj_abc_btn']);
  const before = (await page.played()).length;
  await follow(page, route);
  const played = (await page.played()).slice(before);
  for (const s of route) for (const sound of s.played) assert.ok(played.includes(sound), `${sound} played offline (got ${played})`);

  // A section not seen on the first visit opens offline too.
  const second = await app.browser.newPage(viewport);
  await second.open(app.url);
  await second.waitScreen('rm_Main_Menu', { timeout: 30000 });
  await second.waitFrames(10);
  await follow(second, planRoute(['obj_coloring']));
  await second.waitFrames(30);
  assert.deepEqual(app.browser.failures.slice(failedBefore), [], 'requests that failed offline');
  // The pages read pictures and clips from the kept copy themselves: the
  // worker, asked nothing while a child plays, is let stop.
  const asked = app.browser.requests.slice(askedBefore)
    .filter((r) => r.type === 'page' && /\/assets\/(pictures|voice)\//.test(r.url)).map((r) => r.url);
  assert.deepEqual(asked.slice(0, 5), [], `${asked.length} pictures and clips asked of the worker`);
  await page.close();
  await second.close();
});
