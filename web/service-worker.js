// The folder's service worker: keeps both games' pages, with their manifests,
// icons and the front page, in a cache of its own, so that a game opened once
// plays offline and from the home screen. The network comes first, so that a
// new release's page is the one shown at the next visit; the cache answers
// only when the network does not. The build writes the release's hash into
// the cache's name: a new release's worker fills a cache of its own and drops
// the old one. The saves live in IndexedDB, which this worker never touches.
'use strict';
const Files = ['index.html'].concat(...[1, 2].map(n => [
    `skarnwick${n}.html`, `skarnwick${n}.webmanifest`, `skarnwick${n}-192.png`, `skarnwick${n}-512.png`]));
const scope = self.registration.scope;
// Only this folder's caches are this worker's: another folder of the same
// site may hold another copy of the games, with a worker of its own.
const Prefix = `skarnwick ${scope} `;
const Cache = Prefix + '@RELEASE@';

// Each address this worker answers, with the file it keeps for it: the
// folder's own address is its front page.
const kept = new Map(Files.map(file => [new URL(file, scope).href, file]));
kept.set(scope, 'index.html');

// Asks the server again rather than the browser's HTTP cache: a page it kept
// would hide a new release.
function fresh(request) {
    return fetch(new Request(request, { cache: 'no-cache' }));
}

self.addEventListener('install', event => {
    // A file the host lacks (a page put online alone) is left out; an error of
    // the network keeps the old worker and its cache until the next visit.
    event.waitUntil(caches.open(Cache)
        .then(cache => Promise.all(Files.map(file => fresh(file)
            .then(response => response.ok ? cache.put(file, response) : null))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith(Prefix) && name !== Cache)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
    const url = new URL(event.request.url);
    url.search = url.hash = '';
    const file = kept.get(url.href);
    if (event.request.method !== 'GET' || !file)
        return;
    event.respondWith(fresh(event.request).then(response => {
        if (response.ok) {
            const copy = response.clone();
            event.waitUntil(caches.open(Cache).then(cache => cache.put(file, copy)));
        }
        return response;
    }, failure => caches.open(Cache).then(cache => cache.match(file)).then(found => found || Promise.reject(failure))));
});
