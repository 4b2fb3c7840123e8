// A static file server for the browser build, on this machine only (127.0.0.1):
//   node web/serve.mjs SITE_DIR [FIRST_PORT]
// serves SITE_DIR on the first free port from FIRST_PORT (default 8080), prints the address
// and runs until Ctrl+C. The tests import serveSite() and take any free port (0).

import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { extname, join, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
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
    return info.isFile() ? { path: real, size: info.size } : null;
  } catch {
    return null;
  }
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
  response.writeHead(200, {
    'Content-Type': types[extname(file.path)] || 'application/octet-stream',
    'Content-Length': file.size,
    // A rebuilt site is seen at the next reload.
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(file.path).on('error', () => response.destroy()).pipe(response);
}

// Listens on 127.0.0.1 at the first free port of firstPort..lastPort (0: any free port).
// Resolves to { server, url }.
export async function serveSite(siteDir, firstPort = 0, lastPort = firstPort) {
  const root = await realpath(siteDir);
  for (let port = firstPort; port <= lastPort; ++port) {
    const server = createServer((request, response) => {
      answer(root, request, response).catch(() => response.destroy());
    });
    try {
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
      });
    } catch (error) {
      if (error.code === 'EADDRINUSE' && port < lastPort) continue;
      throw error;
    }
    return { server, url: `http://127.0.0.1:${server.address().port}/` };
  }
  throw new Error(`no free port in ${firstPort}..${lastPort}`);
}

async function main() {
  const [siteDir, first = '8080'] = process.argv.slice(2);
  const firstPort = Number(first);
  if (!siteDir || !Number.isInteger(firstPort) || firstPort < 1 || firstPort > 65535) {
    console.error('usage: node web/serve.mjs SITE_DIR [FIRST_PORT]');
    process.exit(2);
  }
  let site;
  try {
    site = await serveSite(siteDir, firstPort, Math.min(firstPort + 100, 65535));
  } catch (error) {
    console.error(`serve: cannot serve ${siteDir}: ${error.message}`);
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

if (import.meta.url === pathToFileURL(process.argv[1]).href) main();
