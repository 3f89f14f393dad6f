// Makes a served page installable and playable offline: links the game's web
// app manifest and registers the folder's service worker, only when the page
// comes from a web server, so that from disk it asks for neither. On a host
// where the page was put alone both are missing, and the page plays as it
// does without them.
(function () {
    'use strict';
    if (location.protocol !== 'http:' && location.protocol !== 'https:')
        return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = '@PROGRAM@.webmanifest';
    document.head.append(manifest);
    // A sandboxed frame may refuse even the question.
    try {
        if ('serviceWorker' in navigator)
            navigator.serviceWorker.register('service-worker.js').catch(() => {});
    } catch (e) { /* no worker here */ }
})();
