// Debian's chromium through puppeteer-core for the browser tests: the browser, a page watched
// for errors, and the waits on the game's screen.

import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

export function findChromium() {
  if (process.env.FLIPDOM_CHROMIUM) return process.env.FLIPDOM_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (install the Debian package chromium, or set FLIPDOM_CHROMIUM)');
}

export async function launchChromium(profile) {
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium runs as root only without its sandbox; users are not root.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile,
                            args: flags });
}

// A new page whose errors, warnings and failed requests go into `problems`; leaving a game
// under way asks first, and the tests leave.
export async function openPage(context, problems, viewport = { width: 1024, height: 768 }) {
  const tab = await context.newPage();
  await tab.setViewport(viewport);
  tab.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  tab.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  tab.on('dialog', (dialog) => dialog.accept());
  return tab;
}

// Waits until the program waits for a key, with none queued, and the text grid shows `text`.
export async function settle(tab, text, timeout = 30000) {
  try {
    await tab.waitForFunction((wanted) => window.flipdom && window.flipdom.idle() &&
                                          window.flipdom.text().includes(wanted),
                              { timeout, polling: 20 }, text);
  } catch (error) {
    const shown = await tab.evaluate(() => window.flipdom && window.flipdom.text());
    throw new Error(`the page did not come to "${text}"; it shows:\n${shown}`);
  }
}

export async function press(tab, ...keys) {
  for (const key of keys) await tab.keyboard.press(key);
}

// The records of a games.ggf text.
export function records(text) {
  return (text || '').split('\n').filter((line) => line.startsWith('(;'));
}
