// Brickfall's service worker: after the first visit the game plays offline.
// The build fills in the file list and a version made from the files' hashes,
// so every new build gets a fresh cache and the old one is dropped.
"use strict";

const CACHE = "brickfall-@BRICKFALL_WEB_VERSION@";
const PRECACHE = [
  "@BRICKFALL_WEB_PRECACHE@"
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(PRECACHE.map((path) => new Request(path, { cache: "reload" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith("brickfall-") && name !== CACHE)
          .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// Cache first; anything else from our own origin is cached as it is fetched.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((cached) => {
        if (cached) return cached;
        return fetch(request).then((response) => {
          if (response.ok && response.type === "basic") cache.put(request, response.clone());
          return response;
        });
      })));
});
