// The web pages' benchmark (figures for the README, not a test): page sizes
// raw and gzipped; navigation to the first frame (the animation frame after
// the first screen is in the document, and the browser's first contentful
// paint) against a static page holding the same first screen as text, loaded
// alternately in one run, and to the game itself reading keys; and Enter to
// the next frame over the whole winning route of each game. Then the same as
// on a phone: a phone's viewport and touch, the CPU slowed 4x and a mobile
// network (150 ms latency, 1.6 Mbit/s down, 750 kbit/s up), the pages sent
// gzipped as static hosts send them.
// Run by scripts/test-web.sh bench.
import { readFileSync, writeFileSync, rmSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, pages, plain, ready, route, serve } from './support.mjs';

const Loads = 15;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

const kb = bytes => (bytes / 1024).toFixed(0) + ' KiB';
const ms = value => value.toFixed(2) + ' ms';

// The static peer: the same 21 rows as text, with the same first-paint mark.
function staticPage(game) {
    const rows = plain(game, []).frames[0];
    const escaped = rows.map(r => r.padEnd(80).replace(/&/g, '&amp;').replace(/</g, '&lt;')).join('\n');
    return `<!doctype html><html><head><meta charset="utf-8"><title>static</title></head>
<body style="background:#000;color:#808080"><pre id="screen">${escaped}</pre>
<script>requestAnimationFrame(() => { document.getElementById('screen').dataset.firstFrame = performance.now().toFixed(1); });</script>
</body></html>`;
}

const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A fresh context and page, slowed as a phone is when `phone`.
async function fresh(browser, phone) {
    const context = await browser.newContext(phone ? Phone : {});
    const page = await context.newPage();
    if (phone) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', {
            offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
        });
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    }
    return { context, page };
}

async function firstFrame(browser, url, game, phone) {
    const { context, page } = await fresh(browser, phone);
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('screen').dataset.firstFrame &&
                                     performance.getEntriesByName('first-contentful-paint').length);
    if (game)
        await ready(page);
    const at = await page.evaluate(() => ({
        frame: Number(document.getElementById('screen').dataset.firstFrame),
        paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
        ready: Number(document.getElementById('screen').dataset.ready),
    }));
    await context.close();
    return at;
}

// Enter pressed (as the page's own key handler receives it) to the new screen
// in the document, and to the next animation frame after it.
async function enterTimes(browser, url, commands, phone) {
    const { context, page } = await fresh(browser, phone);
    await page.goto(url);
    await ready(page);
    const drawn = [], painted = [];
    for (const line of commands) {
        await page.keyboard.type(line);
        // The line echoed at the prompt: the game has taken every key before
        // Enter (the first ones wait while the save folder is read in).
        const echoed = line.toLowerCase().replace(/ +/g, ' ').trim();
        await page.waitForFunction(text => {
            const cursor = document.querySelector('#screen .cursor');
            return cursor && cursor.parentElement.textContent.trimEnd().endsWith(text);
        }, echoed);
        const [d, p] = await page.evaluate(async () => {
            const screen = document.getElementById('screen');
            const before = Number(screen.dataset.frames);
            const start = performance.now();
            document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
            while (Number(screen.dataset.frames) === before)
                await null;
            const done = performance.now();
            const frame = await new Promise(resolve => requestAnimationFrame(resolve));
            return [done - start, Math.max(frame, done) - start];
        });
        drawn.push(d);
        painted.push(p);
    }
    await context.close();
    return { drawn, painted };
}

const browser = await launch();
const server = await serve({ gzip: true });
const plainServer = await serve();
try {
    console.log(`load average at the start: ${loadavg()[0].toFixed(1)}`);
    for (const phone of [false, true]) {
        const at = phone ? server : plainServer;
        console.log(phone ? '\nAs on a phone (4x slower CPU, 150 ms, 1.6 Mbit/s, gzip):' : '\nOn the desktop:');
        console.log('| game | page raw | page gzip | first frame: page / static peer (ratio) | first contentful paint: page / static peer (ratio) | to the game reading keys | Enter to frame in document, median (max) | Enter to next animation frame, median |');
        console.log('| --- | --- | --- | --- | --- | --- | --- | --- |');
        for (const game of [1, 2]) {
            const bytes = readFileSync(join(pages, `skarnwick${game}.html`));
            const peerName = `bench-static${game}.html`;
            writeFileSync(join(pages, peerName), staticPage(game));
            const own = [], peer = [];
            await firstFrame(browser, at.url(`skarnwick${game}.html`), true, phone); // warm the browser
            for (let i = 0; i < Loads; ++i) {
                peer.push(await firstFrame(browser, at.url(peerName), false, phone));
                own.push(await firstFrame(browser, at.url(`skarnwick${game}.html`), true, phone));
            }
            rmSync(join(pages, peerName));
            const { drawn, painted } = await enterTimes(browser, at.url(`skarnwick${game}.html`), route(game), phone);
            const both = what => {
                const mine = median(own.map(at => at[what])), theirs = median(peer.map(at => at[what]));
                return `${ms(mine)} / ${ms(theirs)} (${(mine / theirs).toFixed(2)}x)`;
            };
            console.log(`| ${game} | ${kb(bytes.length)} | ${kb(gzipSync(bytes, { level: 9 }).length)} | ` +
                        `${both('frame')} | ${both('paint')} | ${ms(median(own.map(at => at.ready)))} | ` +
                        `${ms(median(drawn))} (${ms(Math.max(...drawn))}) | ${ms(median(painted))} |`);
        }
    }
} finally {
    await server.close();
    await plainServer.close();
    await browser.close();
}
