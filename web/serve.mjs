// A static file server for the browser build, on this machine only (127.0.0.1):
//   node web/serve.mjs SITE_DIR [--port N]
// serves SITE_DIR at port N (default 8080), prints the address and runs until Ctrl+C. The port
// is always the same, since the browser keeps the game directory for each address apart; when
// it is taken the server says so and stops. The tests import serveSite() and take any free port.
//
// Text and wasm go out compressed (brotli or gzip, as the browser accepts), every answer with an
// ETag and Last-Modified, and the files whose names carry their content's hash
// (lay_out_site.mjs) with a cache lifetime of a year; the rest (index.html, sw.js) is checked
// at every visit, which costs a few hundred bytes when nothing changed.

import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompress, constants as zlib, gzip } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};
// PNG is compressed already.
const compressible = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm',
                              '.data', '.svg']);
const hashedName = /\.[0-9a-f]{10}\.[a-z]+$/;
const largestFile = 64 * 1024 * 1024;

const squeeze = {
  br: (bytes) => promisify(brotliCompress)(bytes, {
    params: { [zlib.BROTLI_PARAM_QUALITY]: 11, [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }),
  gzip: (bytes) => promisify(gzip)(bytes, { level: 9 }),
};

// The regular file a request names inside the site, or null: names that do not decode, that
// climb out of the site (also through links) or that are not plain files are not served.
async function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://host').pathname);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  try {
    const real = await realpath(join(root, path));
    if (!real.startsWith(root + sep)) return null;
    const info = await stat(real);
    if (!info.isFile() || info.size > largestFile) return null;
    return { path: real, info };
  } catch {
    return null;
  }
}

// Each file's bytes, validators and compressed forms, read once for each version of it.
const known = new Map();
function contentOf(file) {
  const version = `${file.info.size}:${file.info.mtimeMs}:${file.info.ino}`;
  const seen = known.get(file.path);
  if (seen && seen.version === version) return seen.content;
  const content = readFile(file.path).then((bytes) => ({
    bytes,
    etag: `"${createHash('sha256').update(bytes).digest('base64url').slice(0, 22)}"`,
    modified: new Date(Math.floor(file.info.mtimeMs / 1000) * 1000),
    encoded: {},
  }));
  known.set(file.path, { version, content });
  return content;
}

// The browser's choice of encoding, brotli first; null for none.
function encodingFor(request, extension) {
  if (!compressible.has(extension)) return null;
  const accepted = String(request.headers['accept-encoding'] || '')
    .split(',').map((item) => item.trim().split(';'))
    .filter(([, q]) => !q || !/^q=0(\.0*)?$/.test(q.trim())).map(([name]) => name);
  return ['br', 'gzip'].find((name) => accepted.includes(name)) || null;
}

function unchanged(request, content) {
  const tags = request.headers['if-none-match'];
  if (tags) return tags.split(',').some((tag) => tag.trim().replace(/^W\//, '') === content.etag);
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && content.modified.getTime() <= since;
}

async function answer(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = await fileFor(root, request.url);
  if (!file) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
    return;
  }
  const extension = extname(file.path);
  const content = await contentOf(file);
  const headers = {
    'Cache-Control': hashedName.test(file.path) ? 'public, max-age=31536000, immutable'
                                                : 'no-cache',
    ETag: content.etag,
    'Last-Modified': content.modified.toUTCString(),
    'X-Content-Type-Options': 'nosniff',
  };
  if (compressible.has(extension)) headers.Vary = 'Accept-Encoding';
  if (unchanged(request, content)) {
    response.writeHead(304, headers).end();
    return;
  }
  let body = content.bytes;
  const encoding = encodingFor(request, extension);
  if (encoding) {
    content.encoded[encoding] ||= squeeze[encoding](content.bytes);
    body = await content.encoded[encoding];
    headers['Content-Encoding'] = encoding;
  }
  headers['Content-Type'] = types[extension] || 'application/octet-stream';
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

// Listens on 127.0.0.1 at `port` (0: any free port). Resolves to { server, url }; a port that
// is taken rejects with EADDRINUSE.
export async function serveSite(siteDir, port = 0) {
  const root = await realpath(siteDir);
  const server = createServer((request, response) => {
    answer(root, request, response).catch(() => response.destroy());
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

function portOf(args) {
  if (args.length === 0) return 8080;
  const port = Number(args[1]);
  if (args.length === 2 && args[0] === '--port' && Number.isInteger(port) && port >= 1 &&
      port <= 65535) return port;
  return null;
}

async function main() {
  const [siteDir, ...rest] = process.argv.slice(2);
  const port = portOf(rest);
  if (!siteDir || port === null) {
    console.error('usage: node web/serve.mjs SITE_DIR [--port N]');
    process.exit(2);
  }
  let site;
  try {
    site = await serveSite(siteDir, port);
  } catch (error) {
    if (error.code === 'EADDRINUSE') {
      console.error(`serve: port ${port} of 127.0.0.1 is taken (Flipdom may be served there ` +
                    `already: http://127.0.0.1:${port}/).\nAnother port: ./play --web --port ` +
                    `${port + 1}; the browser keeps a separate game directory for each port.`);
    } else {
      console.error(`serve: cannot serve ${siteDir} at port ${port}: ${error.message}`);
    }
    process.exit(1);
  }
  console.log(`Flipdom is at ${site.url} (Ctrl+C stops it)`);
  process.on('SIGINT', () => {
    site.server.close();
    site.server.closeAllConnections();
    console.log('\nStopped.');
    process.exit(0);
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) main();
