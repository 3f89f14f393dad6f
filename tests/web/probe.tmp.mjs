import { launch, serve, pages } from './support.mjs';
import { writeFileSync } from 'node:fs';
const browser = await launch();
const server = await serve();
writeFileSync(pages + '/peer.html', `<!doctype html><html><head><meta charset="utf-8"><title>static</title></head><body><pre id="screen">hello</pre><script>requestAnimationFrame(() => { document.getElementById('screen').dataset.firstFrame = performance.now().toFixed(1); });</script></body></html>`);
const init = () => {
  window.__marks = [];
  const mark = n => window.__marks.push(n + ' ' + performance.now().toFixed(1));
  const wi = WebAssembly.instantiate;
  WebAssembly.instantiate = function (...a) { mark('inst'); return wi.apply(this, a).then(r => { mark('inst-done'); return r; }); };
  const op = indexedDB.open.bind(indexedDB);
  indexedDB.open = (...a) => { mark('idb'); const r = op(...a); r.addEventListener('success', () => mark('idb-ok')); return r; };
  const M = { preRun: [() => mark('preRun')], onRuntimeInitialized: () => mark('rtinit') };
  let pg;
  Object.defineProperty(M, 'page', { get: () => pg, set: v => { pg = v; const p = v.present; let first = true; v.present = (...a) => { if (first) mark('present'); first = false; return p.apply(v, a); }; } });
  window.Module = M;
  document.addEventListener('DOMContentLoaded', () => mark('dcl'));
  requestAnimationFrame(() => mark('raf0'));
};
for (let i = 0; i < 5; ++i) {
  for (const name of ['peer.html', process.argv[2] || 'skarnwick1.html']) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(init);
    await page.goto(server.url(name));
    await page.waitForFunction(() => document.getElementById('screen').dataset.firstFrame);
    const r = await page.evaluate(() => ({ marks: window.__marks, first: document.getElementById('screen').dataset.firstFrame,
      nav: performance.getEntriesByType('navigation')[0].toJSON() }));
    console.log(name, r.first, 'respEnd', r.nav.responseEnd.toFixed(1), r.marks.join(', '));
    await context.close();
  }
}
await server.close(); await browser.close();
