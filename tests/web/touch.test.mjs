// The browser build on a phone, by touch alone: a whole game by taps on the board, Play again
// from the key bar, a set-up by taps, leaving a game from the key bar and the exit pages by
// taps; and a page closed mid-game keeps that game as left.
//
// Set by the test's CMake file: FLIPDOM_SITE (build-web/). FLIPDOM_CHROMIUM names the browser
// when it is not on PATH.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveSite } from '../../web/serve.mjs';
import { launchChromium, openPage, records, settle } from './chromium.mjs';

const site = process.env.FLIPDOM_SITE;
const work = mkdtempSync(join(tmpdir(), 'flipdom-touch-'));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
let browser = null;
let server = null;
let address = null;
let tab = null;
const problems = [];

before(async () => {
  assert.ok(site, 'FLIPDOM_SITE is set');
  ({ server, url: address } = await serveSite(site, 0));
  browser = await launchChromium(join(work, 'profile'));
  tab = await openPage(browser.defaultBrowserContext(), problems, phone);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  rmSync(work, { recursive: true, force: true });
});

// The EGA board: square (row, col), 1..8, spans 46x35 pixels from (80 + 46 col, -15 + 35 row).
const squareCentre = (row, col) => [80 + 46 * col + 23, -15 + 35 * row + 17];
const novice = [150, 76];
const setUp = [290, 76];
const startGame = [430, 132];

async function tapPixel([x, y]) {
  const point = await tab.evaluate((x, y) => {
    const view = document.getElementById('screen').getBoundingClientRect();
    const { width, height } = window.flipdom.screen();
    return [view.left + ((x + 0.5) * view.width) / width,
            view.top + ((y + 0.5) * view.height) / height];
  }, x, y);
  await tab.touchscreen.tap(...point);
}

// Taps the key bar's button of that label (the arrows by their names), once it shows.
async function tapKey(label) {
  const key = await tab.waitForFunction((label) => [...document.querySelectorAll('#key-bar button')]
    .find((button) => (button.getAttribute('aria-label') || button.textContent) === label),
  { timeout: 5000, polling: 20 }, label).catch(async () => {
    throw new Error(`no key "${label}" on the key bar: ` +
                    await tab.$eval('#key-bar', (bar) => bar.textContent));
  });
  await key.tap();
}

// The board as the screen shows it, 'B', 'W' or '.' by row: each square read at four points
// round its middle, where the cursor's marker may stand (white wins: the marker has dark
// stripes; a disc fills at least two of the points).
async function boardShown() {
  const squares = [];
  for (let row = 1; row <= 8; ++row) {
    for (let col = 1; col <= 8; ++col) squares.push(squareCentre(row, col));
  }
  return tab.evaluate((squares) => {
    const { width, rgba } = window.flipdom.screen();
    return squares.map(([x, y]) => {
      const sums = [[-15, 0], [15, 0], [0, -11], [0, 11]].map(([dx, dy]) => {
        const at = ((y + dy) * width + x + dx) * 4;
        return rgba[at] + rgba[at + 1] + rgba[at + 2];
      });
      if (sums.some((sum) => sum > 700)) return 'W';
      return sums.filter((sum) => sum < 60).length >= 2 ? 'B' : '.';
    }).join('');
  }, squares);
}

// Waits for the player's turn, on a screen other than `before`: the game waits at move entry or
// at a pass (its key bar has Esc) or asks to play again; the computer's own pauses also wait
// for keys, with no key bar.
function playersTurn(before) {
  return tab.waitForFunction((before) => {
    const text = window.flipdom.text();
    const keys = [...document.querySelectorAll('#key-bar button')]
      .map((key) => key.getAttribute('aria-label') || key.textContent);
    return window.flipdom.idle() && text !== before &&
           (keys.includes('Esc') || (keys.includes('Y') && /Play again\?/.test(text)));
  }, { timeout: 30000, polling: 20 }, before);
}

// A square where Black may move on the board, or null.
function blackMove(board) {
  const at = (row, col) => (row < 0 || row > 7 || col < 0 || col > 7 ? '' : board[row * 8 + col]);
  for (let row = 0; row < 8; ++row) {
    for (let col = 0; col < 8; ++col) {
      if (at(row, col) !== '.') continue;
      for (const [dr, dc] of [[-1, -1], [-1, 0], [-1, 1], [0, -1], [0, 1], [1, -1], [1, 0], [1, 1]]) {
        let r = row + dr;
        let c = col + dc;
        let turned = 0;
        while (at(r, c) === 'W') [r, c, turned] = [r + dr, c + dc, turned + 1];
        if (turned && at(r, c) === 'B') return [row + 1, col + 1];
      }
    }
  }
  return null;
}

test('a whole game by touch on a phone, Play again, a set-up and leaving', async (t) => {
  await tab.goto(address);
  await settle(tab, 'W E L C O M E');
  assert.ok(await tab.$eval('#key-bar', (bar) => bar.getBoundingClientRect().height >= 44),
            'a touch device shows the key bar');
  await tapPixel(novice);
  await tapPixel(startGame);
  await playersTurn('');
  let moves = 0;
  let passes = 0;
  for (let turn = 0; turn < 64; ++turn) {
    const text = await tab.evaluate(() => window.flipdom.text());
    if (text.includes('Play again?')) break;
    const board = await boardShown();
    const move = blackMove(board);
    // With no move, the player's Enter hands the turn to the computer.
    if (move) {
      await tapPixel(squareCentre(...move));
      moves += 1;
    } else {
      await tapKey('Enter');
      passes += 1;
    }
    await playersTurn(text).catch(async () => {
      const now = await boardShown();
      throw new Error(`the tap on ${move || 'Enter'} played nothing; the board read before:\n` +
                      `${board.match(/.{8}/g).join('\n')}\nnow:\n${now.match(/.{8}/g).join('\n')}\n` +
                      await tab.evaluate(() => window.flipdom.text()));
    });
  }
  await settle(tab, 'Play again? (Y/N)');
  t.diagnostic(`${moves} moves and ${passes} passes by touch`);

  await tapKey('Y');
  await settle(tab, 'W E L C O M E');
  await tapPixel(setUp);
  await tapPixel(startGame);
  await settle(tab, 'Setup Mode');
  // A tap on an empty corner puts the next content on it, a Black disc.
  await tapPixel(squareCentre(1, 1));
  await tab.waitForFunction(() => window.flipdom.idle());
  await settle(tab, 'Setup Mode');
  assert.equal((await boardShown())[0], 'B');
  await tapKey('Enter');
  await settle(tab, 'Your move');
  await tapKey('Esc');
  await settle(tab, 'Hit any Key for further information');
  for (let page = 0; page < 5 && !(await tab.$('#status button')); ++page) {
    await tapKey('Any key');
    await tab.waitForFunction(() => window.flipdom.idle() || document.querySelector('#status button'));
  }
  await tab.waitForSelector('#status button', { timeout: 10000 });

  const kept = records(await tab.evaluate(() => window.flipdom.file('games.ggf')));
  assert.equal(kept.length, 2);
  assert.doesNotMatch(kept[0], /RE\[\?\]/);
  assert.match(kept[1], /RE\[\?\]/);
  assert.match(kept[1], /BO\[8 \*/, 'the set-up game starts from the corner Black disc');
});

test('a page closed mid-game keeps the game as left', async () => {
  // A first visit of another player: the shipped settings, a new game.
  tab = await openPage(await browser.createBrowserContext(), problems, phone);
  await tab.goto(address);
  await settle(tab, 'W E L C O M E');
  const before = records(await tab.evaluate(() => window.flipdom.file('games.ggf'))).length;
  await tapPixel(startGame);
  await settle(tab, 'Your move, Black');
  await tapPixel(squareCentre(3, 4));
  await settle(tab, 'Black: 3');
  await tab.goto(address);
  await settle(tab, 'W E L C O M E');
  const kept = records(await tab.evaluate(() => window.flipdom.file('games.ggf')));
  assert.equal(kept.length, before + 1);
  assert.match(kept.at(-1), /RE\[\?\]/);
  assert.match(kept.at(-1), /B\[d3/);
});

// The layout moves nothing once shown, upright or on its side; on its side the picture has the
// phone's whole height, and the key bar's keys are at least 44 px either way.
test('a phone\'s page lays out once, and on its side the picture is as high as the screen', async () => {
  for (const size of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    const view = await openPage(await browser.createBrowserContext(), problems, { ...phone, ...size });
    await view.goto(address);
    await settle(view, 'W E L C O M E');
    const shown = await view.evaluate(() => new Promise((resolve) => {
      let shifted = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) if (!entry.hadRecentInput) shifted += entry.value;
      }).observe({ type: 'layout-shift', buffered: true });
      const keys = [...document.querySelectorAll('#key-bar button')].map((key) => key.getBoundingClientRect());
      setTimeout(() => resolve({
        shifted,
        picture: document.getElementById('screen').getBoundingClientRect().height,
        smallestKey: Math.min(...keys.map((key) => Math.min(key.width, key.height))),
      }), 100);
    }));
    const name = `${size.width}x${size.height}`;
    assert.equal(shown.shifted, 0, `layout shift at ${name}`);
    assert.ok(shown.smallestKey >= 44, `keys of ${shown.smallestKey} px at ${name}`);
    if (size.width > size.height) assert.equal(shown.picture, size.height);
    await view.close();
  }
});

test('no error, warning or failed request in the browser', () => {
  assert.deepEqual(problems, []);
});
