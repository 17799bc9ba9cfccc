// Keeps one version of the lesson's files for starting without a network. The build writes the
// version (a digest of the files) and the list; a changed version is a changed worker, which the
// browser installs beside the old one and which then takes over with its own complete copy.
"use strict";
const version = "/*LESSON_VERSION*/";
const files = [/*LESSON_FILES*/];
// Caches belong to the whole server: the folder's address keeps two copies of the lesson in two
// folders apart.
const prefix = "proportion-lesson " + self.registration.scope + " ";
const current = prefix + version;

self.addEventListener("install", (event) => {
  // Checked with the server rather than taken from the browser's own cache on trust, so that
  // the copy is all of one version; a file the page has just loaded is not sent again.
  event.waitUntil(caches.open(current)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(prefix) && name !== current)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // The folder's own address is its index.html.
  const url = new URL(event.request.url);
  const request = url.href === self.registration.scope ? new URL("index.html", url).href : event.request;
  event.respondWith(caches.open(current)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
