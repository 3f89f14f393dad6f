import { launch, serve } from './support.mjs';
const browser = await launch();
const server = await serve();
const self = new Map(); const N = 10;
for (let r = 0; r < N; ++r) {
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(server.url('index.html'));
const cdp = await context.newCDPSession(page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
await cdp.send('Profiler.start');
await page.goto(server.url(process.argv[2] || 'skarnwick1.html'));
await page.waitForFunction(() => document.getElementById('screen').dataset.firstFrame);
const { profile } = await cdp.send('Profiler.stop');
const byId = new Map(profile.nodes.map(n => [n.id, n]));
const parent = new Map(); for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
const dt = profile.timeDeltas;
profile.samples.forEach((s, i) => { const us = dt[i + 1] || 0; const seen = new Set();
  for (let id = s; id; id = parent.get(id)) { const n = byId.get(id); const k = n.callFrame.functionName || '(anon:' + n.callFrame.lineNumber + ':' + n.callFrame.columnNumber + ')'; if (seen.has(k)) continue; seen.add(k); self.set(k, (self.get(k) || 0) + us); } });
await context.close();
}
console.log([...self].sort((a, b) => b[1] - a[1]).slice(0, 45).map(([k, v]) => (v / 1000 / N).toFixed(2) + 'ms ' + k).join('\n'));
await server.close(); await browser.close();
