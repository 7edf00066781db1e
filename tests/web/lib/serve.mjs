// The web build served from localhost by the project's own server (the one
// `scripts/web --serve` runs, started straight, so that test files running
// side by side do not each build again), on a free port, stopped with its
// children.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { sleep } from './browser.mjs';

export function sourceDir() {
  const dir = process.env.MC_SOURCE;
  if (!dir || !fs.existsSync(path.join(dir, 'scripts'))) throw new Error(`MC_SOURCE must name the source tree (got ${dir})`);
  return dir;
}

export function webBuildDir() {
  return process.env.MC_WEB_BUILD || path.join(sourceDir(), 'build-web');
}

async function freePort() {
  const s = net.createServer();
  await new Promise((ok) => s.listen(0, '127.0.0.1', ok));
  const { port } = s.address();
  await new Promise((ok) => s.close(ok));
  return port;
}

async function answers(url) {
  try {
    const r = await fetch(url, { redirect: 'manual' });
    await r.arrayBuffer();
    return r.status;
  } catch {
    return 0;
  }
}

// dir: a folder to serve in place of the web build (a copy with files of
// the caller's beside it).
export async function serve({ dir = webBuildDir() } = {}) {
  if (!fs.existsSync(path.join(dir, 'index.html'))) throw new Error(`no web build in ${dir} (run scripts/web)`);
  const port = await freePort();
  // MC_WEB_SERVE replaces the command (with {port} in it) for trying a page by hand.
  const cmd = process.env.MC_WEB_SERVE
    ? ['sh', ['-c', process.env.MC_WEB_SERVE.replaceAll('{port}', String(port))]]
    : ['python3', [path.join(sourceDir(), 'runtime', 'web', 'serve.py'), dir, String(port)]];
  let log = '';
  const proc = spawn(cmd[0], cmd[1], { detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
  process.once('exit', () => {
    try {
      if (proc.exitCode === null) process.kill(-proc.pid, 'SIGKILL');
    } catch {}
  });
  proc.stdout.on('data', (d) => (log += d));
  proc.stderr.on('data', (d) => (log += d));
  const url = `http://127.0.0.1:${port}/`;
  const end = Date.now() + 60000;
  while ((await answers(url)) !== 200) {
    if (proc.exitCode !== null) throw new Error(`the web server exited with ${proc.exitCode}:\n${log}`);
    if (Date.now() > end) {
      process.kill(-proc.pid, 'SIGKILL');
      throw new Error(`the web server did not answer on ${url}:\n${log}`);
    }
    await sleep(100);
  }
  return {
    url,
    port,
    log: () => log,
    async stop() {
      if (proc.exitCode !== null) return;
      const gone = new Promise((ok) => proc.once('exit', ok));
      try {
        process.kill(-proc.pid, 'SIGTERM');
      } catch {}
      await Promise.race([gone, sleep(3000)]);
      try {
        process.kill(-proc.pid, 'SIGKILL');
      } catch {}
      // Nothing may answer on the port any more.
      while ((await answers(url)) !== 0) await sleep(50);
    },
  };
}
