// The browser build as a site: tabs of one browser sharing the game directory, the games out
// and in, the offline copy, installability, what a repeat visit costs, and the server's port.
//
// Set by the test's CMake file: FLIPDOM_SITE (build-web/), FLIPDOM_DATA (data/). FLIPDOM_CHROMIUM names the browser
// when it is not on PATH.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveSite } from '../../web/serve.mjs';
import { launchChromium, openPage, press, records, settle } from './chromium.mjs';
import { readPng } from './png.mjs';

const site = process.env.FLIPDOM_SITE;
const data = process.env.FLIPDOM_DATA;
const work = mkdtempSync(join(tmpdir(), 'flipdom-site-'));
let browser = null;
let address = null;
let server = null;
const problems = [];

before(async () => {
  assert.ok(site && data, 'FLIPDOM_SITE and FLIPDOM_DATA are set');
  ({ server, url: address } = await serveSite(site, 0));
  browser = await launchChromium(join(work, 'profile'));
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  rmSync(work, { recursive: true, force: true });
});

// A game begun and left for the closing pages, which records it (RE[?]), and the record saved.
async function leaveAGame(tab) {
  await press(tab, 'Enter');
  await settle(tab, 'Your move');
  await press(tab, 'Escape');
  await settle(tab, 'Hit any Key for further information');
  await tab.evaluate(() => window.flipdom.stored());
}

async function freshStart(tab) {
  await tab.goto(address);
  await settle(tab, 'W E L C O M E');
}

const storedRecords = async (tab) => records(await tab.evaluate(() => window.flipdom.file('games.ggf')));
const storedSettings = (tab) => tab.evaluate(() => window.flipdom.file('fdm.par'));

test('tabs of one browser lose no record and no setting', async (t) => {
  const context = await browser.createBrowserContext();
  const [a, b] = [await openPage(context, problems), await openPage(context, problems)];
  await freshStart(a);
  for (let game = 0; game < 3; ++game) {
    await freshStart(b);
    await leaveAGame(b);
  }
  // A, open all along, changes a setting and starts: B's records stay.
  await press(a, 'ArrowUp', 'Enter', 'ArrowDown', 'Enter');
  await settle(a, 'Your move, White');
  await a.evaluate(() => window.flipdom.stored());
  const afterSetting = (await storedRecords(b)).length;
  const settings = await storedSettings(a);
  // A's choice is in the store once A has stored: White plays, where the shipped settings say Black.
  assert.notEqual(settings, readFileSync(join(data, 'fdm.par'), 'utf8'));
  // B, open all along, sees A's setting in the store.
  assert.equal(await storedSettings(b), settings);

  // Three tabs leave a game each at the same moment.
  const c = await openPage(context, problems);
  await freshStart(b);
  await freshStart(c);
  await Promise.all([a, b, c].map(leaveAGame));
  const d = await openPage(context, problems);
  await freshStart(d);
  const seen = await storedRecords(d);
  t.diagnostic(`records: ${afterSetting} after B's 3 games and A's setting; ` +
               `${seen.length} in a new tab after A, B and C left one each`);
  assert.equal(afterSetting, 3);
  assert.equal(seen.length, 6);
  assert.equal(seen.filter((record) => record.includes('RE[?]')).length, 6);
  assert.equal(await storedSettings(d), settings);
  // The settings screen of the new tab is A's: White plays.
  await press(d, 'Enter');
  await settle(d, 'Your move, White');
  await context.close();
});

test('the games go out as games.ggf, the settings as fdm.par, the screen as two PNGs; a games.ggf comes in',
     async (t) => {
  const context = await browser.createBrowserContext();
  const tab = await openPage(context, problems);
  await freshStart(tab);
  await leaveAGame(tab);
  const own = await storedRecords(tab);
  // Another games.ggf: one record the store has, one it lacks, and a line that is no record.
  const other = '(;GM[Othello]PC[Elsewhere]RE[+2.00]BO[8 ' + '-'.repeat(27) + 'O*' +
                '-'.repeat(6) + '*O' + '-'.repeat(27) + ' *]B[f5];)';
  const incoming = join(work, 'incoming.ggf');
  writeFileSync(incoming, `${own[0]}\r\nnot a record\n${other}\n`);
  await tab.reload();
  await settle(tab, 'W E L C O M E');
  // The Files menu closes once an item is chosen.
  const fromFiles = async (item) => {
    await tab.click('#files summary');
    await tab.click(item);
  };
  const [chooser] = await Promise.all([tab.waitForFileChooser(), fromFiles('label.file')]);
  await chooser.accept([incoming]);
  await tab.waitForFunction(() => /records/.test(document.getElementById('status').textContent));
  assert.match(await tab.$eval('#status', (status) => status.textContent),
               /incoming\.ggf: 2 records, 1 of them new/);

  const downloads = join(work, 'downloads');
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads,
                                                      browserContextId: context.id });
  await fromFiles('#download-games');
  await fromFiles('#download-settings');
  // F12 saves the screen as the window does: its own pixels, and the 4:3 view at 1280x960.
  await tab.focus('#screen');
  await press(tab, 'F12');
  const arrived = (name) => {
    try {
      return readdirSync(downloads).includes(name);
    } catch {
      return false;
    }
  };
  const shots = () => {
    try {
      return readdirSync(downloads).filter((name) => /^flipdom-[-\d]+(-1280x960)?\.png$/.test(name))
        .sort((a, b) => a.length - b.length);
    } catch {
      return [];
    }
  };
  for (let wait = 0; wait < 600 && !(arrived('games.ggf') && arrived('fdm.par') &&
                                     shots().length === 2); ++wait) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const games = records(readFileSync(join(downloads, 'games.ggf'), 'utf8'));
  t.diagnostic(`the download holds ${games.length} records`);
  assert.deepEqual(games, [own[0], other]);
  assert.equal(readFileSync(join(downloads, 'fdm.par'), 'utf8'),
               readFileSync(join(data, 'fdm.par'), 'utf8'));
  const [exact, scaled] = shots().map((name) => readPng(join(downloads, name)));
  const screen = await tab.evaluate(() => {
    const { width, height, rgba } = window.flipdom.screen();
    return { width, height, rgba: Array.from(rgba) };
  });
  assert.deepEqual([exact.width, exact.height], [screen.width, screen.height]);
  assert.ok(Buffer.from(screen.rgba).equals(exact.rgba), 'the PNG holds the emulated screen');
  assert.deepEqual([scaled.width, scaled.height], [1280, 960]);
  await context.close();
});

test('a first visit takes over the game directory that the earlier page kept', async () => {
  const context = await browser.createBrowserContext();
  // The earlier page kept the whole directory in Emscripten's store, named by the mount point;
  // a blank page of the site writes one.
  const blank = await openPage(context, problems);
  await blank.setRequestInterception(true);
  blank.on('request', (request) => {
    if (!request.isInterceptResolutionHandled()) {
      if (request.url().endsWith('/blank.html')) {
        request.respond({ contentType: 'text/html', body: '<link rel="icon" href="data:,">' });
      } else {
        request.continue();
      }
    }
  });
  await blank.goto(address + 'blank.html');
  const record = '(;GM[Othello]PC[Flipdom]RE[+4.00];)';
  await blank.evaluate((record) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/flipdom', 21);
    opening.onupgradeneeded = () => opening.result.createObjectStore('FILE_DATA');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const files = opening.result.transaction('FILE_DATA', 'readwrite');
      const bytes = (text) => new TextEncoder().encode(text);
      files.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 16877 }, '/flipdom');
      files.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: bytes(record + '\n') },
                                         '/flipdom/games.ggf');
      files.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: bytes(' 1  1  1  0  1  1  0  0  0  0  0  0  0  0  1 ') },
                                         '/flipdom/fdm.par');
      files.oncomplete = () => resolve();
    };
  }), record);
  await blank.close();
  const tab = await openPage(context, problems);
  await freshStart(tab);
  assert.deepEqual(await storedRecords(tab), [record]);
  assert.match(await storedSettings(tab), /^ 1  1  1/);
  await context.close();
});

// Every byte the server sends, headers included, from the connections it was given.
function countBytes(served) {
  const sockets = new Set();
  served.on('connection', (socket) => sockets.add(socket));
  return () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
}

test('the page is installable, loads and plays offline, and a repeat visit costs a few bytes',
     async (t) => {
  const own = await serveSite(site, 0);
  const sent = countBytes(own.server);
  // Not in a context of its own: Chromium installs nothing from its incognito contexts. The
  // server's own port makes a store of its own.
  const tab = await openPage(browser.defaultBrowserContext(), problems);
  await tab.goto(own.url);
  await settle(tab, 'W E L C O M E');
  await tab.evaluate(() => navigator.serviceWorker.ready);
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const session = await tab.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const firstVisit = sent();

  await tab.goto(own.url);
  await settle(tab, 'W E L C O M E');
  // The page asks the server whether the build changed (the service worker's own file).
  await tab.evaluate(() => navigator.serviceWorker.ready.then((registration) => registration.update()));
  const repeatVisit = sent() - firstVisit;
  t.diagnostic(`bytes sent: ${firstVisit} for the first visit, ${repeatVisit} for a repeat visit`);
  assert.ok(repeatVisit < 5000, `a repeat visit took ${repeatVisit} bytes`);

  own.server.close();
  own.server.closeAllConnections();
  await tab.reload();
  await settle(tab, 'W E L C O M E');
  await press(tab, 'Enter');
  await settle(tab, 'Your move, Black');
  await tab.close();
});

test('./play --web keeps its port: a port that is taken is named, with --port', async () => {
  const taken = await serveSite(site, 0);
  const port = taken.server.address().port;
  // The server's path from this file's URL: Debian's node 18 has no import.meta.dirname.
  const server = fileURLToPath(new URL('../../web/serve.mjs', import.meta.url));
  let run;
  try {
    run = spawnSync(process.execPath, [server, site, '--port', String(port)], { encoding: 'utf8' });
  } finally {
    taken.server.close();
  }
  assert.equal(run.status, 1);
  assert.match(run.stderr, new RegExp(`port ${port} of 127.0.0.1 is taken.*\\n.*--port ${port + 1}`));
});

test('no error, warning or failed request in the browser', () => {
  assert.deepEqual(problems, []);
});
