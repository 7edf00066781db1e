// The web build's figures on this machine's headless Chromium: sizes, page
// load to the title's first frame (empty cache, offline cache), main-thread
// time a frame on the busiest screens, and memory after every section.
// Run by bench/web.sh.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, sleep } from '../tests/web/lib/browser.mjs';
import { screenOrder } from '../tests/web/lib/headless.mjs';
import { serve, webBuildDir } from '../tests/web/lib/serve.mjs';

const MB = 1024 * 1024;
const web = webBuildDir();
const runs = Number(process.env.MC_BENCH_RUNS || 5);

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? files(p) : [p];
  });
}

function line(what, value, target = '') {
  console.log(`${what.padEnd(58)} ${value.padEnd(26)} ${target}`);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const range = (xs, unit, digits = 0) => `${Math.min(...xs).toFixed(digits)}-${Math.max(...xs).toFixed(digits)} ${unit} (median ${median(xs).toFixed(digits)})`;

// The app's code: the wasm and the JS beside the page (the service worker included).
const code = files(web).filter((f) => path.dirname(f) === web && /\.(wasm|js|mjs)$/.test(f));
const raw = Buffer.concat(code.map((f) => fs.readFileSync(f)));
const gz = code.reduce((n, f) => n + zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length, 0);
const br = code.reduce((n, f) => n + zlib.brotliCompressSync(fs.readFileSync(f)).length, 0);
console.log(`web build: ${web}`);
line('wasm + JS, gzip -9 (brotli; as built)', `${(gz / MB).toFixed(2)} MB (${(br / MB).toFixed(2)} MB; ${(raw.length / MB).toFixed(2)} MB)`, '< 1.5 MB');
const all = files(web).reduce((n, f) => n + fs.statSync(f).size, 0);
line('the whole web set (every file of build-web)', `${(all / MB).toFixed(1)} MB`, '< 25 MB');

// Notes the page's time (from its navigation) at the app's first frame.
const firstFrameHook = `(() => { const look = () => { if (window.mc && mc.ready && mc.frame() >= 1) {
  window.__firstFrame = performance.now(); return; } requestAnimationFrame(look); }; requestAnimationFrame(look); })();`;

async function pageWithHook(browser) {
  const page = await browser.newPage({ width: 1280, height: 720 });
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: firstFrameHook });
  return page;
}

async function firstFrame(page, { reload = false, url } = {}) {
  if (reload) await page.reload();
  else await page.open(url);
  return page.waitFor('window.__firstFrame', { timeout: 60000 });
}

const server = await serve();
try {
  // Empty cache: a new profile each time; the bytes the page itself fetched
  // by its first frame are the first screen's share.
  const cold = [];
  let firstShare;
  for (let i = 0; i < runs; ++i) {
    const browser = await launch();
    await browser.init();
    const page = await pageWithHook(browser);
    const sizes = new Map();
    page.on('Network.loadingFinished', (p) => sizes.set(p.requestId, p.encodedDataLength));
    cold.push(await firstFrame(page, { url: server.url }));
    firstShare = { all: [...sizes.values()].reduce((a, b) => a + b, 0), files: sizes.size };
    await browser.close();
  }
  // Bytes on the wire, as the project's server sends them (compressed where that helps).
  line(`the first screen's share: ${firstShare.files} files fetched by its first frame`, `${(firstShare.all / MB).toFixed(2)} MB`, '< 2 MB');
  line('load to the title\'s first frame, empty cache', range(cold, 'ms'), '< 1500 ms');

  const browser = await launch();
  await browser.init();

  // Main-thread time a frame while a busy screen runs at 60 frames a second.
  const busy = async (name, script) => {
    const p = await browser.newPage({ width: 1280, height: 720 });
    await p.open(`${server.url}?script=${encodeURIComponent(browser.give(`${name}.script`, script))}`);
    await p.waitFrames(120, { timeout: 60000 });
    const metric = async () => Object.fromEntries((await p.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    await p.send('Performance.enable');
    const samples = [];
    for (let i = 0; i < 3; ++i) {
      const [m0, f0] = [await metric(), await p.frame()];
      await sleep(2000);
      const [m1, f1] = [await metric(), await p.frame()];
      samples.push(((m1.TaskDuration - m0.TaskDuration) * 1000) / Math.max(1, f1 - f0));
    }
    await p.close();
    return samples;
  };
  line('main thread a frame: rm_consonants, all letters floating', range(await busy('letters', 'goto rm_consonants\nframes 100000\n'), 'ms', 2), '< 4 ms');
  const moves = [];
  for (let i = 0; i < 1200; ++i) moves.push(`move ${Math.round(1100 + 350 * Math.cos(i / 20))} ${Math.round(540 + 350 * Math.sin(i / 13))}`);
  const pad = `goto rm_c_animals_01\nframes 70\npress 1100 540\n${moves.join('\n')}\nrelease 1100 540\nframes 100000\n`;
  line('main thread a frame: the drawing pad, painting', range(await busy('pad', pad), 'ms', 2), '< 4 ms');

  // Memory after a visit of every screen of every section (every fourth
  // screen of the screen order, a third of a second each, at 60 frames a
  // second as a child sees them), at the tour's end and after a rest on the
  // main menu, on a canvas of the bench's size and on one of the screen's
  // full size (pictures are decoded at the canvas's scale).
  const screens = screenOrder().map(([name]) => name);
  const tour = screens.filter((_, i) => i % 4 === 0).map((s) => `goto ${s}\nframes 20`).join('\n') + '\ngoto rm_Main_Menu\nframes 120\n';
  // The app's processes are the renderers that start with its page (the
  // page's, which runs its worker too, and the spare one Chromium keeps for
  // the next page), in a browser of their own that leaves the worker
  // uninspected. The tour is a file of a copy of the web build, so that a
  // later visit's worker, which fetches what its cache lacks, finds it too.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'mc-site-'));
  fs.cpSync(web, site, { recursive: true });
  fs.writeFileSync(path.join(site, 'tour.script'), tour);
  const tourServer = await serve({ dir: site });
  const REST = 30000;
  const tourMemory = async (what, viewport, profile) => {
    const fresh = await launch({ profile, workers: false });
    await fresh.init();
    await sleep(1000);
    const others = new Set(fresh.rendererPids());
    const p = await fresh.newPage(viewport);
    await p.open(`${tourServer.url}?script=tour.script`);
    await p.waitFor('mc.done === true', { timeout: 600000 });
    const error = await p.eval('mc.error && String(mc.error)');
    if (error) throw new Error(`the tour did not run: ${error}`);
    const kb = (pid, file, field) => Number(new RegExp(`^${field}:\\s+(\\d+)`, 'm').exec(fs.readFileSync(`/proc/${pid}/${file}`, 'utf8'))?.[1] ?? 0);
    const pss = () => {
      const each = fresh.rendererPids().filter((pid) => !others.has(pid)).map((pid) => kb(pid, 'smaps_rollup', 'Pss') / 1024);
      return `${each.reduce((a, b) => a + b, 0).toFixed(0)} MB (${each.map((v) => v.toFixed(0)).join(' + ')})`;
    };
    await sleep(2000);
    const atEnd = pss();
    await sleep(REST);
    const rested = pss();
    const wasm = (await p.eval('Module.HEAP8.length')) / MB;
    await p.send('Performance.enable');
    const heap = (await p.send('Performance.getMetrics')).metrics.find((m) => m.name === 'JSHeapTotalSize').value / MB;
    const size = `${viewport.width}x${viewport.height}`;
    line(`memory after every section (${screens.length / 4 | 0} screens, ${await p.frame()} frames), ${size}, ${what}: the app's renderers, PSS, at the end`,
      atEnd, '< 150 MB');
    line(`  the same ${REST / 1000} s later, on the main menu (wasm ${wasm.toFixed(0)} MB, JS heap ${heap.toFixed(0)} MB)`, rested, '< 150 MB');
    await p.close();
    await fresh.close();
  };
  try {
    for (const viewport of [{ width: 1280, height: 720 }, { width: 1920, height: 1080 }]) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mc-chromium-'));
      try {
        // The first visit fills the offline cache while the tour runs.
        await tourMemory('first visit', viewport, profile);
        // A later visit, as the app opens from the home screen: every file
        // from the cache a first visit filled, in the same profile.
        const first = await launch({ profile, workers: false });
        await first.init();
        const p = await first.newPage(viewport);
        await p.open(tourServer.url);
        await p.waitOffline();
        await first.close();
        await tourMemory('a later visit', viewport, profile);
      } finally {
        fs.rmSync(profile, { recursive: true, force: true });
      }
    }
  } finally {
    await tourServer.stop();
    fs.rmSync(site, { recursive: true, force: true });
  }

  // From the offline cache: the worker has kept everything, the server is gone.
  const page = await pageWithHook(browser);
  await page.open(server.url);
  await page.waitOffline();
  await server.stop();
  await browser.goOffline();
  const warm = [];
  for (let i = 0; i < runs; ++i) warm.push(await firstFrame(page, { reload: true }));
  line('load to the title\'s first frame, offline cache', range(warm, 'ms'), '< 500 ms');
  await page.close();

  await browser.close();
} finally {
  await server.stop();
}
