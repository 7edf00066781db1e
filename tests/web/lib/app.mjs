// One served web build and one browser for a test file.

// A stuck test fails on its own, and its file's browser and server still stop.
export const LIMIT = 240000;
import { after, before } from 'node:test';
import { launch } from './browser.mjs';
import { serve } from './serve.mjs';

export function useApp() {
  const app = {};
  before(async () => {
    app.server = await serve();
    app.browser = await launch();
    await app.browser.init();
    app.url = app.server.url;
  });
  after(async () => {
    await app.browser?.close();
    await app.server?.stop();
  });
  return app;
}

// Opens the page on a fresh tab and waits for the main menu, as a child
// would after the title.
export async function openToMenu(app, viewport = {}) {
  const page = await app.browser.newPage(viewport);
  await page.open(app.url);
  await page.waitScreen('rm_Main_Menu', { timeout: 30000 });
  await page.waitFrames(10);
  return page;
}

// Taps along a route planned headless, waiting on each screen as long as the
// headless run did before its next tap.
export async function follow(page, steps, { settle = 70 } = {}) {
  for (const s of steps) {
    await page.tap(s.x, s.y);
    await page.waitScreen(s.screen);
    await page.waitFrames(settle);
  }
}
