// The headless program as the browser tests' reference: its trace, its item
// boxes (to know where a child would touch) and its shots.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function headlessBinary() {
  const bin = process.env.MC_HEADLESS;
  if (!bin || !fs.existsSync(bin)) throw new Error(`MC_HEADLESS must name the built mirtlecove program (got ${bin})`);
  return bin;
}

// Runs a script; returns the trace's lines as printed.
export function runScript(text) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mc-headless-'));
  try {
    const file = path.join(dir, 'run.script');
    fs.writeFileSync(file, text);
    const out = execFileSync(headlessBinary(), ['--headless', '--script', file], { maxBuffer: 256 << 20 });
    return out.toString('utf8').split('\n').filter((l) => l.length > 0);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

export const events = (lines) => lines.map((l) => JSON.parse(l));

// The screen order as the build exports its tables: [name, section] rows.
export function screenOrder() {
  const tables = process.env.MC_EXPORT_TABLES;
  if (!tables || !fs.existsSync(tables)) throw new Error(`MC_EXPORT_TABLES must name the built mc_export_tables (got ${tables})`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mc-tables-'));
  try {
    execFileSync(tables, [dir]);
    return fs.readFileSync(path.join(dir, 'screens.tsv'), 'utf8').trim().split('\n').slice(1).map((l) => l.split('\t'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Where a child reaching each kind in turn would touch (the middle of its
// box), the screen each touch leads to, and what it played. Every step is a
// tap on a button kind that then leaves the screen within `settle` frames.
export function planRoute(kinds, { start = 'frames 201', settle = 90 } = {}) {
  const lines = [start];
  for (const k of kinds) lines.push(`dump ${k}`, `tap ${k}`, `frames ${settle}`);
  const evs = events(runScript(lines.join('\n') + '\n'));
  const steps = [];
  let current = null;
  for (const e of evs) {
    if (e.ev === 'item' && e.kind === kinds[steps.length] && !current) {
      const [l, t, r, b] = e.bbox;
      current = { kind: e.kind, x: (l + r) / 2, y: (t + b) / 2, screen: null, played: [] };
    } else if (e.ev === 'globals' && current) {
      steps.push(current);
    } else if (e.ev === 'screen' && steps.length) {
      steps[steps.length - 1].screen ??= e.name;
    } else if (e.ev === 'play' && steps.length) {
      steps[steps.length - 1].played.push(e.sound);
    }
    if (e.ev === 'globals') current = null;
  }
  if (steps.length !== kinds.length) throw new Error(`route ${kinds.join(' > ')}: only ${steps.length} steps found`);
  for (const s of steps) if (!s.screen) throw new Error(`route: ${s.kind} leads nowhere in ${settle} frames`);
  return steps;
}

// The live items of a screen after the script, by kind.
export function itemsAfter(script) {
  const evs = events(runScript(script + '\ndump\n'));
  return evs.filter((e) => e.ev === 'item');
}

export function centre(item) {
  const [l, t, r, b] = item.bbox;
  return { x: (l + r) / 2, y: (t + b) / 2 };
}

// A point on the screen at least `margin` pixels from every item's box:
// where a touch reaches nothing.
export function emptyPoint(items, margin = 40) {
  const boxes = items.map((i) => i.bbox).filter(([l, t, r, b]) => r > l && b > t);
  for (let y = 200; y < 1000; y += 10)
    for (let x = 200; x < 1720; x += 10)
      if (boxes.every(([l, t, r, b]) => x < l - margin || x > r + margin || y < t - margin || y > b + margin)) return { x, y };
  throw new Error('no empty place on the screen');
}
