// Lays out the static site from Emscripten's build:
//   node web/lay_out_site.mjs BUILT_DIR ICON_DIR SITE_DIR
// Every file but index.html and the service worker gets its content's hash in its name
// (flipdom.3f2a9c01d4.wasm), so that a server may let browsers keep it for good; index.html
// names them, and the service worker (sw.js) lists them under the build's own hash, which a
// new build changes. SITE_DIR is replaced whole, through a new folder beside it.

import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [built, icons, site] = process.argv.slice(2);
if (!built || !icons || !site) {
  console.error('usage: node web/lay_out_site.mjs BUILT_DIR ICON_DIR SITE_DIR');
  process.exit(2);
}
const sources = dirname(fileURLToPath(import.meta.url));

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 10);
const files = new Map(); // the name in the site -> bytes
const named = {}; // a file's plain name -> its name in the site

function add(name, bytes) {
  const extension = extname(name);
  const hashed = `${basename(name, extension)}.${hashOf(bytes)}${extension}`;
  files.set(hashed, bytes);
  named[name] = hashed;
  return hashed;
}

for (const name of ['flipdom.wasm', 'flipdom.data', 'flipdom.js', 'store.js', 'page.js']) {
  add(name, readFileSync(join(built, name)));
}
const iconFiles = [['flipdom-128.png', '128x128', 'image/png'],
                   ['flipdom-256.png', '256x256', 'image/png'],
                   ['flipdom.svg', 'any', 'image/svg+xml']];
for (const [name] of iconFiles) add(name, readFileSync(join(icons, name)));

const theme = '#55aa55';
const manifest = {
  name: 'Flipdom',
  short_name: 'Flipdom',
  description: 'Othello on an emulated PC of the 1980s, as the DOS game played.',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'any',
  background_color: '#000000',
  theme_color: theme,
  icons: iconFiles.map(([name, sizes, type]) => ({ src: named[name], sizes, type,
                                                   purpose: 'any' })),
};
add('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 2) + '\n'));

// The wasm and the data file are fetched by flipdom.js, which asks the page where they are.
const page = readFileSync(join(built, 'index.html'), 'utf8')
  .replace(/@(\w[\w.-]*)@/g, (whole, name) => {
    if (name === 'files') return JSON.stringify(named).replace(/"/g, '&quot;');
    if (name === 'theme') return theme;
    if (!named[name]) throw new Error(`index.html names ${name}, which is not in the site`);
    return named[name];
  });
files.set('index.html', Buffer.from(page));

// The build: the hashed names, and the page that names them.
const build = hashOf(Buffer.concat([Buffer.from([...files.keys()].sort().join('\n')),
                                   files.get('index.html')]));
const worker = readFileSync(join(sources, 'sw.js'), 'utf8')
  .replace('@build@', build)
  .replace('@files@', JSON.stringify(['./', ...[...files.keys()].filter((name) =>
    name !== 'index.html')]));
files.set('sw.js', Buffer.from(worker));

const fresh = `${site}.new`;
rmSync(fresh, { recursive: true, force: true });
mkdirSync(fresh, { recursive: true });
for (const [name, bytes] of files) writeFileSync(join(fresh, name), bytes);
rmSync(`${site}.old`, { recursive: true, force: true });
try {
  renameSync(site, `${site}.old`);
} catch (error) {
  if (error.code !== 'ENOENT') throw error;
}
renameSync(fresh, site);
rmSync(`${site}.old`, { recursive: true, force: true });
console.log(`site laid out in ${site}, build ${build}`);
