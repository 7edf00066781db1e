// Keeps the app and every asset for use with no network. Each version has a
// cache of its own, filled whole before the version takes over; the old one
// is then deleted, so a page never mixes files of two versions.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'mirtlecove-' + VERSION;

// A few files at a time: the fetches on their way are what the fill holds
// in memory. One that fails ends the fill and the cache goes, so a version's
// cache is only ever whole.
const AT_ONCE = 4;
function fill(cache) {
  let next = 0, failed = false;
  const more = () => {
    if (failed || next >= FILES.length) return null;
    return cache.add(FILES[next++]).then(more, (e) => { failed = true; throw e; });
  };
  return Promise.all(Array.from({ length: AT_ONCE }, more));
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then(fill).catch((e) => caches.delete(CACHE).then(() => { throw e; })));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('mirtlecove-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page itself whatever its query (a script to play), else the file.
  const key = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html') ? new URL('./', self.location).href
    : url.origin + url.pathname;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key).then((hit) => hit || fetch(event.request))));
});
