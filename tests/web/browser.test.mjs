// The browser build played in Debian's chromium, headless, through puppeteer-core: its screens
// are the headless program's to the byte, the game plays by keys and by clicks, the settings
// survive a reload and a restart of the browser, Escape reaches the exit pages, and the console
// stays clean.
//
// Set by the test's CMake file: FLIPDOM_SITE (build-web/), FLIPDOM_PROGRAM (the native
// flipdom), FLIPDOM_DATA (data/). FLIPDOM_CHROMIUM names the browser when it is not on PATH.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveSite } from '../../web/serve.mjs';
import { launchChromium } from './chromium.mjs';
import { readPng } from './png.mjs';

const site = process.env.FLIPDOM_SITE;
const program = process.env.FLIPDOM_PROGRAM;
const data = process.env.FLIPDOM_DATA;
const shipped = ['fdm.par', 'open.pos', 'flipdom.ega', 'flipdom.cga', 'fdmlab.ega', 'scrn.ega',
                 'chk.ega'];
// The browser's profile, the game directories of the headless runs and, after a failed
// comparison, both pictures (kept then).
const work = mkdtempSync(join(tmpdir(), 'flipdom-web-'));
const profile = join(work, 'profile');
let keepWork = false;

// ---- The headless program, for the screens the page must show --------------------------

// Runs the native program headless on a game directory (a fresh copy of the shipped files
// unless one is given) and returns the screen it shows when the keys run out.
function headlessScreen(keys, dir = freshGameDirectory()) {
  const shot = join(dir, 'shot.png');
  const run = spawnSync(program, ['--headless', '--keys', '-', '--dir', dir, '--screenshot', shot],
                        { input: keys, encoding: 'utf8' });
  assert.equal(run.status, 3, `the headless program: ${run.stderr}`);
  return readPng(shot);
}

let directories = 0;
function freshGameDirectory() {
  const dir = join(work, `game${++directories}`);
  mkdirSync(dir);
  for (const name of shipped) copyFileSync(join(data, name), join(dir, name));
  return dir;
}

// ---- The browser --------------------------------------------------------------------------

let server = null;
let address = null;
let browser = null;
let page = null;
const problems = [];

async function launchBrowser() {
  browser = await launchChromium(profile);
  page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 860 });
  watch(page);
}

// Every error, warning and failed request of a page goes into `problems`.
function watch(tab) {
  tab.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  tab.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // Leaving a game under way asks first; the tests leave.
  tab.on('dialog', (dialog) => dialog.accept());
  tab.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  tab.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
}

// Waits until the program waits for a key, with none queued, and the text grid shows `text`.
async function settle(text, tab = page) {
  try {
    await tab.waitForFunction((wanted) => window.flipdom && window.flipdom.idle() &&
                                          window.flipdom.text().includes(wanted),
                              { timeout: 30000, polling: 20 }, text);
  } catch (error) {
    const shown = await tab.evaluate(() => window.flipdom && window.flipdom.text());
    throw new Error(`the page did not come to "${text}"; it shows:\n${shown}\n${problems.join('\n')}`);
  }
}

async function press(...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// Where the page shows the middle of pixel [x, y] of the emulated screen, in CSS pixels.
async function pointOf(tab, [x, y]) {
  return tab.evaluate((x, y) => {
    const view = document.getElementById('screen').getBoundingClientRect();
    const { width, height } = window.flipdom.screen();
    return [view.left + ((x + 0.5) * view.width) / width,
            view.top + ((y + 0.5) * view.height) / height];
  }, x, y);
}

async function clickPixel(tab, pixel) {
  await tab.mouse.click(...(await pointOf(tab, pixel)));
}

// The page's emulated framebuffer, as RGBA bytes.
async function pageScreen(tab) {
  const screen = await tab.evaluate(() => {
    const { width, height, rgba } = window.flipdom.screen();
    let binary = '';
    for (let at = 0; at < rgba.length; at += 0x8000) {
      binary += String.fromCharCode.apply(null, rgba.subarray(at, at + 0x8000));
    }
    return { width, height, rgba: btoa(binary) };
  });
  return { ...screen, rgba: Buffer.from(screen.rgba, 'base64') };
}

// The first differing pixel is named; both pictures are left as PPM files beside it.
async function expectScreen(expected, what, tab = page) {
  const actual = await pageScreen(tab);
  assert.deepEqual([actual.width, actual.height], [expected.width, expected.height], what);
  if (Buffer.compare(actual.rgba, expected.rgba) === 0) return;
  let at = 0;
  while (actual.rgba[at] === expected.rgba[at]) ++at;
  const pixel = at >> 2;
  for (const [name, picture] of [['page', actual], ['headless', expected]]) {
    const rgb = Buffer.alloc(picture.width * picture.height * 3);
    for (let i = 0; i < picture.width * picture.height; ++i) {
      picture.rgba.copy(rgb, i * 3, i * 4, i * 4 + 3);
    }
    const header = `P6\n${picture.width} ${picture.height}\n255\n`;
    writeFileSync(join(work, `${what}-${name}.ppm`), Buffer.concat([Buffer.from(header), rgb]));
  }
  keepWork = true;
  assert.fail(`${what}: the page's screen differs from the headless program's first at pixel ` +
              `(${pixel % actual.width}, ${Math.floor(pixel / actual.width)}); see ${work}`);
}

before(async () => {
  assert.ok(site && program && data, 'FLIPDOM_SITE, FLIPDOM_PROGRAM and FLIPDOM_DATA are set');
  ({ server, url: address } = await serveSite(site, 0));
  await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (!keepWork) rmSync(work, { recursive: true, force: true });
});

// ---- The tests, in order: one player's visits ---------------------------------------------

test('the first visit shows the settings screen of the shipped files, as headless', async (t) => {
  await page.goto(address);
  await settle('W E L C O M E');
  t.diagnostic(`settings screen ${Math.round(await page.evaluate(() =>
    window.flipdom.firstKeyWaitMs()))} ms after the page's start`);
  assert.equal(await page.title(), 'Flipdom');
  await expectScreen(headlessScreen(''), 'settings');
  // The view on the page is 4:3, whatever the picture's own shape.
  const view = await page.$eval('#screen', (canvas) => [canvas.width, canvas.height]);
  assert.equal(view[0] * 3, view[1] * 4, `the view is ${view[0]}x${view[1]}`);
});

test('Enter starts the game; an illegal square beeps, a move is played, the computer replies',
     async () => {
  await press('Enter');
  await settle('Your move, Black');
  // The cursor starts on d4: d2 is empty but no move, d3 is Black's.
  await press('ArrowUp', 'ArrowUp', 'Enter');
  await settle('Your move, Black');
  assert.equal(await page.evaluate(() => window.flipdom.beeps()), 1);
  await press('ArrowDown', 'Enter');
  // Whatever the computer answers, its first reply turns one disc.
  await settle('Black: 3');
  const text = await page.evaluate(() => window.flipdom.text());
  assert.match(text, /White: 3/);
  assert.match(text, /Your move, Black/);
  // The screen's text for screen readers says what changed: the counts, not the clocks.
  await page.waitForFunction(() => /Black: 3/.test(document.getElementById('screen-text').textContent));
  assert.doesNotMatch(await page.$eval('#screen-text', (live) => live.textContent), /\d: *\d/);
});

test('Escape reaches the exit pages, and the program ends', async () => {
  await press('Escape');
  await settle('Hit any Key for further information');
  await expectScreen(headlessScreen('<Enter> <wait:"Your move"> <Esc>'), 'exit-page');
  await press('x');
  await page.waitForFunction(() => window.flipdom.text().includes('\u2584\u2584\u2584'),
                             { timeout: 10000 });
  await press('x');
  await page.waitForSelector('#status button', { timeout: 10000 });
  assert.match(await page.$eval('#status', (status) => status.textContent), /Flipdom has ended/);
});

// Pixels inside two settings items, and in square (row 3, column 4) of the board.
const novice = [150, 76];
const startGame = [430, 132];
const squareD3 = [287, 107];

// The page's time of day held at noon, where the headless program's clock starts: the game's
// clocks and the computer's random draws then read as they do headless.
function holdClockAtNoon() {
  const RealDate = Date;
  const noon = new RealDate(2024, 0, 1, 12).getTime();
  window.Date = class extends RealDate {
    constructor(...time) {
      super(...(time.length ? time : [noon]));
    }
    static now() {
      return noon;
    }
  };
}

test('clicks choose a settings item and play a move, and the computer replies', async () => {
  // Another player in the same browser, on a first visit. A wide view at 1.5 device pixels to
  // a CSS pixel: the picture stands between black bars, and an emulated pixel is neither a
  // CSS pixel nor a device pixel.
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  watch(tab);
  await tab.setViewport({ width: 1280, height: 640, deviceScaleFactor: 1.5 });
  await tab.evaluateOnNewDocument(holdClockAtNoon);
  await tab.goto(address);
  await settle('W E L C O M E', tab);

  // A click that comes while a key still waits does nothing: the key and the click come in
  // one turn of the browser, before the program reads either.
  await tab.evaluate(([clientX, clientY]) => {
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft' }));
    document.getElementById('screen').dispatchEvent(
        new PointerEvent('pointerdown', { bubbles: true, button: 0, clientX, clientY }));
  }, await pointOf(tab, novice));
  await settle('W E L C O M E', tab);
  await expectScreen(headlessScreen('<Left>'), 'key-then-click', tab);

  await clickPixel(tab, novice);
  await settle('W E L C O M E', tab);
  await expectScreen(headlessScreen(`<Left> <click:${novice}>`), 'click-settings-item', tab);

  await clickPixel(tab, startGame);
  await settle('Your move, Black', tab);
  await clickPixel(tab, squareD3);
  await settle('Black: 3', tab);
  await expectScreen(
      headlessScreen(`<Left> <click:${novice}> <click:${startGame}> <click:${squareD3}>`),
      'click-move', tab);
  await context.close();
});

test('the page keeps its own keys: Tab, Enter on a button, Ctrl+M, Escape in full screen',
     async () => {
  await page.reload();
  await settle('W E L C O M E');
  const pressed = (id) => page.$eval(id, (button) => button.getAttribute('aria-pressed'));
  // Tab leaves the picture for the page's first button, where Enter presses the button.
  await press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'sound');
  await press('Enter');
  assert.equal(await pressed('#sound'), 'true');
  // Ctrl+M, the desktop's mute, is no Enter (Ctrl+M is a carriage return to a PC).
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.down('Control');
  await press('m');
  await page.keyboard.up('Control');
  assert.equal(await pressed('#sound'), 'false');
  await settle('W E L C O M E');
  await expectScreen(headlessScreen(''), 'page-keys');
  // In full screen, Escape leaves full screen and the game goes on.
  await press('Enter');
  await settle('Your move, Black');
  await page.click('#full-screen');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await press('Escape');
  await page.waitForFunction(() => document.fullscreenElement === null);
  await settle('Your move, Black');
});

// Black to White on the settings screen, then the start item: the settings file is written.
const playWhite = ['ArrowUp', 'Enter', 'ArrowDown', 'Enter'];
let settingsAsWhite = null;

test('a changed setting is still there after a reload', async () => {
  await page.reload();
  await settle('W E L C O M E');
  await press(...playWhite);
  await settle('Your move, White');
  await page.evaluate(() => window.flipdom.stored());
  await page.reload();
  await settle('W E L C O M E');
  const dir = freshGameDirectory();
  headlessScreen('<Up> <Enter> <Down> <Enter>', dir);
  settingsAsWhite = headlessScreen('', dir);
  await expectScreen(settingsAsWhite, 'settings-after-reload');
});

test('the setting survives a restart of the browser too', async () => {
  await browser.close();
  await launchBrowser();
  await page.goto(address);
  await settle('W E L C O M E');
  await expectScreen(settingsAsWhite, 'settings-after-restart');
});

// A browser that refuses the page its store, and one that has none (IndexedDB undefined).
const noStore = [
  ['refused', () => Object.defineProperty(window, 'indexedDB', {
    get() { throw new DOMException('The storage is switched off.', 'SecurityError'); },
  }), /The storage is switched off/],
  ['absent', () => Object.defineProperty(window, 'indexedDB', { value: undefined }),
   /this browser has no IndexedDB/],
];
for (const [what, takeStoreAway, reason] of noStore) {
  test(`without the browser's store (${what}) the game plays on and the page says what is lost`,
       async () => {
    const context = await browser.createBrowserContext();
    const refused = await context.newPage();
    const warnings = [];
    refused.on('console', (message) => warnings.push(`${message.type()}: ${message.text()}`));
    await refused.evaluateOnNewDocument(takeStoreAway);
    await refused.goto(address);
    await refused.waitForFunction(() => window.flipdom && window.flipdom.idle() &&
                                        window.flipdom.text().includes('W E L C O M E'),
                                  { timeout: 30000, polling: 20 });
    const said = await refused.$eval('#status', (status) => status.textContent);
    assert.match(said, /Nothing will be kept after this page closes \(/);
    assert.match(said, reason);
    assert.deepEqual(warnings.map((line) => line.replace(/:.*/s, '')), ['warn']);
    // It plays.
    await refused.keyboard.press('Enter');
    await refused.waitForFunction(() => window.flipdom.idle() &&
                                        window.flipdom.text().includes('Your move, Black'),
                                  { timeout: 30000, polling: 20 });
    await context.close();
  });
}

test('no error, warning or failed request in the browser', () => {
  assert.deepEqual(problems, []);
});
