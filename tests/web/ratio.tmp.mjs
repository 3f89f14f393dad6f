import { launch, serve, pages, plain } from './support.mjs';
import { writeFileSync } from 'node:fs';
const rows = plain(1, []).frames[0];
const esc = rows.map(r => r.padEnd(80).replace(/&/g, '&amp;').replace(/</g, '&lt;')).join('\n');
writeFileSync(pages + '/peer.html', `<!doctype html><html><head><meta charset="utf-8"><title>static</title></head>
<body style="background:#000;color:#808080"><pre id="screen">${esc}</pre>
<script>requestAnimationFrame(() => { document.getElementById('screen').dataset.firstFrame = performance.now().toFixed(1); });</script></body></html>`);
const browser = await launch(); const server = await serve();
async function ff(name) { const c = await browser.newContext(); const p = await c.newPage(); await p.goto(server.url(name));
  await p.waitForFunction(() => document.getElementById('screen').dataset.firstFrame); const v = Number(await p.$eval('#screen', s => s.dataset.firstFrame)); await c.close(); return v; }
const med = a => { const s = [...a].sort((x, y) => x - y); return s[s.length >> 1]; };
const names = process.argv.slice(2); const res = Object.fromEntries(['peer.html', ...names].map(n => [n, []]));
for (const n of names) await ff(n);
for (let i = 0; i < (Number(process.env.N) || 15); ++i) for (const n of Object.keys(res)) res[n].push(await ff(n));
for (const [n, v] of Object.entries(res)) console.log(n, med(v).toFixed(1), (med(v) / med(res['peer.html'])).toFixed(2) + 'x');
await server.close(); await browser.close();
