// The game directory's store (web/store.js) as tabs share it, step by step: two or three stores
// of one database in a page, each on a directory in memory of its own, and each step (the
// program writing a file, a save, another tab's save read in, a page closing) taken when the
// test says, so that the orders in which tabs race are each played out.
//
// FLIPDOM_CHROMIUM names the browser when it is not on PATH.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium, openPage } from './chromium.mjs';

const storeSource = readFileSync(new URL('../../web/store.js', import.meta.url), 'utf8');
// An origin of its own for each test (a store of its own), answered by the test: no server.
let origins = 0;
const work = mkdtempSync(join(tmpdir(), 'flipdom-store-'));
let browser = null;
const problems = [];

before(async () => {
  browser = await launchChromium(join(work, 'profile'));
});

after(async () => {
  if (browser) await browser.close();
  rmSync(work, { recursive: true, force: true });
});

// In the page: tabs[n] is a store on a directory of its own, as the program's (Emscripten's
// FS: readdir, stat, readFile, writeFile). The program's writes name their time; the store's
// own writes take the clock's. Other tabs' saves are read in when the test says (reread), not
// by the page's BroadcastChannel.
function pageHelpers() {
  delete window.BroadcastChannel;
  const text = (bytes) => (bytes ? new TextDecoder().decode(bytes) : null);
  function directory() {
    const files = new Map();
    let nodes = 0;
    const fs = {
      readdir: (path) => ['.', '..', ...[...files.keys()].map((name) => name.slice(path.length + 1))],
      isFile: () => true,
      stat(path) {
        const file = files.get(path);
        if (!file) throw new Error('no such file: ' + path);
        return { mode: 0o100644, size: file.bytes.length, mtime: new Date(file.time), ino: file.ino };
      },
      readFile(path) {
        if (!files.has(path)) throw new Error('no such file: ' + path);
        return files.get(path).bytes;
      },
      writeFile(path, bytes, time = Date.now()) {
        nodes += 1;
        files.set(path, { bytes: new Uint8Array(bytes), time, ino: nodes });
      },
    };
    return fs;
  }
  const tabs = [];
  window.steps = {
    async open() {
      const store = new window.FlipdomStore(directory(), '/flipdom', 'flipdom test');
      store.onFailure = (message) => console.error('save failed: ' + message);
      const opened = await store.open();
      if (!opened.kept) throw new Error('no store: ' + opened.reason);
      tabs.push(store);
      return tabs.length - 1;
    },
    write(tab, name, contents, time) {
      tabs[tab].FS.writeFile('/flipdom/' + name, new TextEncoder().encode(contents), time);
    },
    local: (tab, name) => text(tabs[tab].readLocal(name)),
    stored: (tab) => tabs[tab].settled(),
    reread: (tab, names) => tabs[tab].reread(names),
    file: async (tab, name) => text(await tabs[tab].file(name)),
    // The page goes: what the program changed is saved at once, and put aside as well.
    close(tab) {
      tabs[tab].close();
      tabs[tab].keep();
    },
  };
}

async function freshPage() {
  origins += 1;
  const page = await openPage(await browser.createBrowserContext(), problems);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    request.respond({ contentType: 'text/html', body: '<link rel="icon" href="data:,">' });
  });
  // localhost, so that the page has Web Locks (a secure context) as the game's own page has.
  await page.goto(`http://localhost:${8100 + origins}/`);
  await page.addScriptTag({ content: storeSource });
  await page.evaluate(pageHelpers);
  return (step, ...values) => page.evaluate((name, ...args) => window.steps[name](...args),
                                             step, ...values);
}

test('a file the program wrote is saved even when another tab\'s save is read in before', async () => {
  const steps = await freshPage();
  const [a, b] = [await steps('open'), await steps('open')];
  await steps('write', a, 'fdm.par', ' 1 ', Date.now());
  await steps('write', b, 'games.ggf', '(;B;)\n', Date.now());
  await steps('stored', b);
  // B's save reaches A between A's program writing fdm.par and A's next save.
  await steps('reread', a, ['games.ggf']);
  await steps('stored', a);
  assert.equal(await steps('file', b, 'fdm.par'), ' 1 ');
  assert.equal(await steps('local', a, 'games.ggf'), '(;B;)\n');
});

test('the file written last wins, whichever tab saves first', async () => {
  for (const savedFirst of ['earlier', 'later']) {
    const steps = await freshPage();
    const [a, b] = [await steps('open'), await steps('open')];
    const now = Date.now();
    await steps('write', a, 'fdm.par', ' earlier ', now - 1000);
    await steps('write', b, 'fdm.par', ' later ', now);
    const order = savedFirst === 'earlier' ? [a, b] : [b, a];
    for (const tab of order) await steps('stored', tab);
    // Each reads in the other's save.
    await steps('reread', a, ['fdm.par']);
    await steps('reread', b, ['fdm.par']);
    for (const tab of [a, b]) {
      assert.equal(await steps('local', tab, 'fdm.par'), ' later ', `${savedFirst} saved first`);
    }
    assert.equal(await steps('file', await steps('open'), 'fdm.par'), ' later ');
  }
});

test('what a closing page put aside, moved in by the next page, undoes no later save', async () => {
  const steps = await freshPage();
  const [a, b] = [await steps('open'), await steps('open')];
  const now = Date.now();
  await steps('write', a, 'fdm.par', ' closing ', now - 1000);
  await steps('write', a, 'games.ggf', '(;A;)\n', now - 1000);
  await steps('close', a);
  await steps('write', b, 'fdm.par', ' later ', now);
  await steps('stored', b);
  // The next page moves A's save in from where it was put aside.
  const c = await steps('open');
  assert.equal(await steps('local', c, 'fdm.par'), ' later ');
  assert.equal(await steps('local', c, 'games.ggf'), '(;A;)\n');
});

test('no error, warning or failed request in the pages', () => {
  assert.deepEqual(problems, []);
});
