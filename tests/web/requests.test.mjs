// No request leaves this machine: every request of the page, its service
// worker and any worker, seen over the DevTools protocol, goes to localhost;
// its policy refuses any other host before a request is made. The page keeps
// nothing but its offline cache.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LIMIT, follow, openToMenu, useApp } from './lib/app.mjs';
import { sleep } from './lib/browser.mjs';
import { centre, itemsAfter, planRoute, screenOrder } from './lib/headless.mjs';

const app = useApp();
const viewport = { width: 1280, height: 720 };

// The first screen of every section of the screen order.
function firstOfEachSection() {
  const seen = new Set();
  return screenOrder().filter(([, section]) => !seen.has(section) && seen.add(section)).map(([name]) => name);
}

test('a visit of every section asks nothing of any other host', { timeout: LIMIT }, async () => {
  const page = await openToMenu(app, viewport);
  await page.waitOffline();
  await follow(page, planRoute(['obj_english', 'obj_alphabet', 'obj_abc_btn']));
  await page.close();
  const script = firstOfEachSection().map((s) => `goto ${s}\nframes 60`).join('\n') + '\n';
  const file = app.browser.give('sections.script', script);
  const tour = await app.browser.newPage(viewport);
  await tour.open(`${app.url}?script=${encodeURIComponent(file)}`);
  await tour.waitFor('mc.done === true', { timeout: 120000, what: 'the tour to end' });
  assert.equal(await tour.eval('mc.error'), null);

  const types = new Set(app.browser.requests.map((r) => r.type));
  assert.ok(app.browser.requests.some((r) => r.url.endsWith('.wasm')), 'the wasm request was seen');
  assert.ok(types.has('service_worker'), `the service worker's requests were seen (saw ${[...types]})`);
  assert.deepEqual(app.browser.foreignRequests(), []);

  // Nothing kept but the cache.
  assert.equal(await tour.eval('document.cookie'), '');
  assert.equal(await tour.eval('localStorage.length + sessionStorage.length'), 0);
  assert.deepEqual(await tour.eval('indexedDB.databases().then((d) => d.map((x) => x.name))'), []);
  const { cookies } = await app.browser.client.send('Storage.getCookies', {});
  assert.deepEqual(cookies, []);
  await tour.close();
});

test('the page refuses to reach another host itself', { timeout: LIMIT }, async () => {
  const res = await fetch(app.url);
  const policy = res.headers.get('content-security-policy') ?? '';
  assert.match(policy, /default-src 'self'/, 'the page is served with a policy of its own origin only');
  assert.doesNotMatch(policy, /https?:|\*/, 'the policy names no other host');
  const page = await app.browser.newPage(viewport);
  await page.open(app.url);
  const seenBefore = app.browser.proxy.seen.length;
  const outcome = await page.eval(`new Promise((done) => {
    let refused = false;
    document.addEventListener('securitypolicyviolation', () => { refused = true; }, { once: true });
    fetch('http://foreign.invalid/x').then(() => done('answered'), () => setTimeout(() => done(refused ? 'refused by policy' : 'failed'), 100));
  })`);
  assert.equal(outcome, 'refused by policy');
  assert.deepEqual(app.browser.proxy.seen.slice(seenBefore).filter((u) => u.includes('foreign.invalid')), []);
  await page.close();
});

test('rating opens the store listing in a new tab that cannot reach the app', { timeout: LIMIT }, async () => {
  const store = new URL(process.env.MC_STORE_ORIGIN ?? 'https://play.google.com');
  const page = await openToMenu(app, viewport);
  const rate = itemsAfter('frames 201').find((i) => i.kind === 'obj_rating_button');
  const targets = app.browser.targets.length;
  const asked = app.browser.proxy.seen.length;
  const { x, y } = centre(rate);
  await page.tap(x, y);
  // The store tab's own request goes to the catch-all proxy, which says where
  // the tab was sent (and refuses it).
  const want = `CONNECT ${store.hostname}:${store.port || (store.protocol === 'https:' ? 443 : 80)}`;
  const end = Date.now() + 10000;
  while (!app.browser.proxy.seen.slice(asked).includes(want) && Date.now() < end) await sleep(50);
  assert.ok(app.browser.proxy.seen.slice(asked).includes(want), `the new tab went to ${store.origin}`);
  const opened = app.browser.targets.slice(targets).filter((t) => t.type === 'page');
  assert.equal(opened.length, 1, 'one new tab');
  assert.equal(opened[0].canAccessOpener, false, 'the store tab has no way back into the app (noopener)');
  assert.equal(await page.screen(), 'rm_Main_Menu');
  await page.close();
});
