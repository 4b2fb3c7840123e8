// The service worker: keeps the whole build in the browser's cache, so that the game loads and
// plays with the network gone. Its build's files are named by their content (see
// lay_out_site.mjs), and so is this worker: a new build is a new worker, which the browser
// finds when it next looks at the page, caches its files and takes over from the next load on,
// removing the old build's cache.
'use strict';

const build = '@build@';
const files = @files@;
const cacheName = 'flipdom-' + build;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('flipdom-') &&
                                                        name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The build's files from the cache; the page itself from the cache too (a new build comes with
// a new worker). Anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const page = request.mode === 'navigate' &&
               (url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html');
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(page ? './' : request, { ignoreSearch: page }).then((cached) =>
      cached || fetch(request))));
});
