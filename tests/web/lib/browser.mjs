// Debian's Chromium, headless, driven over the DevTools protocol. Every
// target the browser makes (pages, service workers, workers) is attached
// paused, so no request of theirs is missed, and every request to a host
// other than this machine goes to a catch-all proxy on localhost that
// refuses it and remembers it, so nothing leaves the machine.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import CDP from 'chrome-remote-interface';

export function chromiumBinary() {
  if (process.env.MC_CHROMIUM) return process.env.MC_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (scripts/setup installs Debian\'s)');
}

// Refuses every request with 502 and keeps its host; loopback never comes
// here (Chromium sends it direct), so anything kept left this machine.
async function startCatchAll() {
  const seen = [];
  const server = http.createServer((req, res) => {
    seen.push(req.url);
    res.writeHead(502).end();
  });
  server.on('connect', (req, socket) => {
    seen.push(`CONNECT ${req.url}`);
    // The browser may drop the tunnel it asked for before the refusal goes.
    socket.on('error', () => {});
    socket.end('HTTP/1.1 502 Bad Gateway\r\n\r\n');
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { seen, port: server.address().port, close: () => new Promise((ok) => server.close(ok)) };
}

function waitForDevTools(proc) {
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`chromium did not start:\n${text}`)), 30000);
    proc.stderr.on('data', (d) => {
      text += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    proc.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`chromium exited with ${code}:\n${text}`));
    });
  });
}

// A test that dies, or is stopped, leaves no browser behind (one watch for
// every browser it starts).
const running = new Set();
let watching = false;
function watchExit() {
  if (watching) return;
  watching = true;
  process.once('exit', () => { for (const p of running) if (p.exitCode === null) p.kill('SIGKILL'); });
  for (const sig of ['SIGINT', 'SIGTERM', 'SIGHUP'])
    process.once(sig, () => process.exit(128 + os.constants.signals[sig]));
}

// A profile given is the caller's to keep (a later visit in the same browser
// profile); else each browser has a new one, deleted when it closes. With
// workers false, service workers are left alone: the network watch keeps
// every response a worker fetched, which a memory figure must not count.
export async function launch({ profile: kept, workers = true } = {}) {
  const profile = kept ?? fs.mkdtempSync(path.join(os.tmpdir(), 'mc-chromium-'));
  const proxy = await startCatchAll();
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--disable-extensions', '--mute-audio',
    `--proxy-server=http://127.0.0.1:${proxy.port}`,
    `--user-data-dir=${profile}`, '--remote-debugging-port=0', 'about:blank',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const proc = spawn(chromiumBinary(), args, { stdio: ['ignore', 'ignore', 'pipe'] });
  running.add(proc);
  proc.once('exit', () => running.delete(proc));
  watchExit();
  let client;
  try {
    const ws = await waitForDevTools(proc);
    client = await CDP({ target: ws });
  } catch (e) {
    proc.kill('SIGKILL');
    await proxy.close();
    if (!kept) fs.rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  return new Browser(proc, client, profile, proxy, !kept, workers);
}

class Browser {
  constructor(proc, client, profile, proxy, ownsProfile, workers) {
    this.workers = workers;
    this.proc = proc;
    this.client = client;
    this.profile = profile;
    this.ownsProfile = ownsProfile;
    this.proxy = proxy;
    this.sessions = new Map(); // sessionId -> { type, url }
    this.requests = []; // every request any target made: { type, url }
    this.failures = []; // every request that failed: { type, url, error }
    this.offline = false;
    this.targets = []; // every target made, kept current: { targetId, type, url, canAccessOpener, ... }
    this.extra = new Map(); // path under /__test/ -> text the tests serve themselves
    client.on('Target.attachedToTarget', (p) => this.#attached(p));
    client.on('Target.targetCreated', (p) => this.targets.push({ ...p.targetInfo }));
    client.on('Target.targetInfoChanged', (p) => {
      const t = this.targets.find((x) => x.targetId === p.targetInfo.targetId);
      if (t) Object.assign(t, p.targetInfo);
    });
    client.on('Network.requestWillBeSent', (p, sid) => {
      this.requests.push({ type: this.sessions.get(sid)?.type, url: p.request.url, id: p.requestId, sid });
    });
    client.on('Fetch.requestPaused', (p, sid) => {
      const body = this.extra.get(new URL(p.request.url).pathname);
      const reply = body === undefined
        ? this.client.send('Fetch.fulfillRequest', { requestId: p.requestId, responseCode: 404, body: '' }, sid)
        : this.client.send('Fetch.fulfillRequest', {
            requestId: p.requestId, responseCode: 200,
            responseHeaders: [{ name: 'Content-Type', value: 'text/plain; charset=utf-8' }],
            body: Buffer.from(body).toString('base64'),
          }, sid);
      reply.catch(() => {});
    });
    client.on('Network.loadingFailed', (p, sid) => {
      if (p.canceled) return;
      const req = this.requests.find((r) => r.id === p.requestId && r.sid === sid);
      this.failures.push({ type: this.sessions.get(sid)?.type, url: req?.url, error: p.errorText });
    });
  }

  async init() {
    await this.client.send('Target.setDiscoverTargets', { discover: true });
    const filter = this.workers ? {} : { filter: [{ type: 'service_worker', exclude: true }, { type: 'tab', exclude: true }, {}] };
    await this.client.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true, ...filter });
  }

  async #attached({ sessionId, targetInfo, waitingForDebugger }) {
    this.sessions.set(sessionId, { type: targetInfo.type, url: targetInfo.url });
    const send = (m, p = {}) => this.client.send(m, p, sessionId).catch(() => {});
    // A page's own workers are attached to its session; service workers are
    // the browser's, attached once above.
    if (targetInfo.type === 'page')
      await send('Target.setAutoAttach', {
        autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
        filter: [{ type: 'service_worker', exclude: true }, { type: 'page', exclude: true }, {}],
      });
    if (['page', 'service_worker', 'worker', 'shared_worker', 'iframe'].includes(targetInfo.type)) {
      await send('Network.enable');
      // Files the tests give the page (scripts), from the page's own origin.
      await send('Fetch.enable', { patterns: [{ urlPattern: '*/__test/*' }] });
      if (this.offline) await this.#cut(sessionId);
    }
    if (waitingForDebugger) await send('Runtime.runIfWaitingForDebugger');
  }

  #cut(sessionId) {
    return this.client
      .send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 }, sessionId)
      .catch(() => {});
  }

  // Serves text at /__test/NAME on every origin; returns the path.
  give(name, text) {
    const p = `/__test/${name}`;
    this.extra.set(p, text);
    return p;
  }

  // Every target, the service worker too, sees no network from now on.
  async goOffline() {
    this.offline = true;
    await Promise.all([...this.sessions.keys()].map((s) => this.#cut(s)));
  }

  async newPage({ width = 1280, height = 720, scale = 1, touch = true } = {}) {
    const { targetId } = await this.client.send('Target.createTarget', { url: 'about:blank' });
    for (let i = 0; i < 100; ++i) {
      for (const [sid, s] of this.sessions) {
        if (s.type === 'page' && (await this.#targetOf(sid)) === targetId) {
          const page = new Page(this, sid, targetId);
          await page.setViewport({ width, height, scale, touch });
          await page.send('Page.enable');
          await page.send('Runtime.enable');
          return page;
        }
      }
      await sleep(50);
    }
    throw new Error('the new page was not attached');
  }

  async #targetOf(sid) {
    const s = this.sessions.get(sid);
    if (!s.targetId) {
      const r = await this.client.send('Target.getTargetInfo', {}, sid).catch(() => null);
      s.targetId = r?.targetInfo?.targetId;
    }
    return s.targetId;
  }

  // The requests of the pages and their workers to anywhere but this
  // machine. (The proxy also sees the browser's own housekeeping, the time
  // and its updates, which no page asked for; it refuses those too.)
  foreignRequests() {
    const local = (u) => {
      try {
        const url = new URL(u);
        if (['data:', 'blob:', 'about:', 'chrome-error:'].includes(url.protocol)) return true;
        return ['127.0.0.1', 'localhost', '[::1]'].includes(url.hostname);
      } catch {
        return false;
      }
    };
    return this.requests.filter((r) => !local(r.url)).map((r) => `${r.type}: ${r.url}`);
  }

  // The browser's processes that draw pages (for memory figures).
  rendererPids() {
    const pids = [];
    for (const d of fs.readdirSync('/proc')) {
      if (!/^\d+$/.test(d)) continue;
      try {
        const cmd = fs.readFileSync(`/proc/${d}/cmdline`, 'utf8');
        if (cmd.includes(this.profile) && cmd.includes('--type=renderer')) pids.push(Number(d));
      } catch {}
    }
    return pids;
  }

  async close() {
    try {
      await this.client.send('Browser.close');
    } catch {}
    await Promise.race([new Promise((ok) => this.proc.once('exit', ok)), sleep(5000)]);
    if (this.proc.exitCode === null) this.proc.kill('SIGKILL');
    await this.client.close().catch(() => {});
    await this.proxy.close();
    if (this.ownsProfile) fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

export const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

const W = 1920;
const H = 1080;

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.fingers = new Map(); // id -> {x, y} in CSS pixels
  }

  send(method, params = {}) {
    return this.browser.client.send(method, params, this.sessionId);
  }

  on(event, fn) {
    this.browser.client.on(`${event}.${this.sessionId}`, fn);
  }

  async setViewport({ width, height, scale = 1, touch = true }) {
    this.viewport = { width, height, scale };
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: touch, screenOrientation: { type: 'landscapePrimary', angle: 90 } });
    if (touch) await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
    return r.result.value;
  }

  async waitFor(expression, { timeout = 20000, what = expression } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const v = await this.eval(`(() => { try { return ${expression}; } catch { return undefined; } })()`);
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(20);
    }
  }

  // The service worker is active, which it is only once it has kept every file.
  waitOffline() {
    return this.waitFor(`navigator.serviceWorker.getRegistration().then((r) => r?.active?.state === 'activated')`,
      { timeout: 120000, what: 'the service worker to be active' });
  }

  // Loads the page and waits for the app to be up and drawing.
  async open(url, { timeout = 30000 } = {}) {
    const loaded = new Promise((ok) => this.browser.client.once(`Page.loadEventFired.${this.sessionId}`, ok));
    const r = await this.send('Page.navigate', { url });
    if (r.errorText) throw new Error(`cannot open ${url}: ${r.errorText}`);
    await loaded;
    await this.waitFor('window.mc && mc.ready === true', { timeout, what: 'mc.ready' });
  }

  async reload({ timeout = 30000 } = {}) {
    const loaded = new Promise((ok) => this.browser.client.once(`Page.loadEventFired.${this.sessionId}`, ok));
    await this.send('Page.reload', { ignoreCache: false });
    await loaded;
    await this.waitFor('window.mc && mc.ready === true', { timeout, what: 'mc.ready after reload' });
  }

  frame() {
    return this.eval('mc.frame()');
  }

  screen() {
    return this.eval('mc.screen()');
  }

  played() {
    return this.eval('mc.played.slice()');
  }

  async waitFrames(n, { timeout = 20000 } = {}) {
    const start = await this.frame();
    await this.waitFor(`mc.frame() >= ${start + n}`, { timeout, what: `${n} frames from ${start}` });
  }

  async waitScreen(name, { timeout = 20000 } = {}) {
    await this.waitFor(`mc.screen() === ${JSON.stringify(name)}`, { timeout, what: `screen ${name}` });
  }

  // Where the 1920 x 1080 screen stands in the page, in CSS pixels: scaled
  // to fit the canvas, centred with bars.
  async screenBox() {
    const r = await this.eval('(() => { const b = mc.canvas.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; })()');
    const [left, top, width, height] = r;
    const s = Math.min(width / W, height / H);
    return { left: left + (width - W * s) / 2, top: top + (height - H * s) / 2, scale: s };
  }

  async toPage(x, y) {
    const b = this.box ?? (this.box = await this.screenBox());
    return { x: b.left + x * b.scale, y: b.top + y * b.scale };
  }

  // Touches, in screen pixels (1920 x 1080), as a finger would: each call is
  // one touch event with every finger still down.
  async #touch(type, changed) {
    const points = [...this.fingers].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 }));
    await this.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' || type === 'touchCancel' ? points.filter((p) => p.id !== changed) : points });
  }

  async down(x, y, id = 0) {
    this.fingers.set(id, await this.toPage(x, y));
    await this.#touch('touchStart', id);
  }

  async move(x, y, id = 0) {
    this.fingers.set(id, await this.toPage(x, y));
    await this.#touch('touchMove', id);
  }

  async up(id = 0) {
    await this.#touch('touchEnd', id);
    this.fingers.delete(id);
  }

  async tap(x, y, id = 0) {
    await this.down(x, y, id);
    await this.waitFrames(2);
    await this.up(id);
    await this.waitFrames(2);
  }

  // Pressed and lifted with no frame between (both events sent at once).
  async quickTap(x, y) {
    const p = await this.toPage(x, y);
    const point = { x: p.x, y: p.y, id: 0, radiusX: 4, radiusY: 4, force: 1 };
    await Promise.all([
      this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] }),
      this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
    ]);
  }

  // A finger pressed at one point, moved to another over `steps` frames, and
  // lifted.
  async drag(from, to, { steps = 20 } = {}) {
    await this.down(from.x, from.y);
    await this.waitFrames(2);
    for (let i = 1; i <= steps; ++i) {
      await this.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
      await this.waitFrames(1);
    }
    await this.waitFrames(2);
    await this.up();
    await this.waitFrames(2);
  }

  // A PNG of the page as shown (device pixels).
  async screenshot() {
    const r = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(r.data, 'base64');
  }

  async close() {
    await this.browser.client.send('Target.closeTarget', { targetId: this.targetId }).catch(() => {});
  }
}
