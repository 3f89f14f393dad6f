// The pages as installed web apps, in a real Chromium: served, each page is
// installable (its manifest, icons and the folder's service worker) and asks
// for nothing but the folder's files; after one visit it plays offline; a new
// release's page replaces the kept one at the next visit and the saves stay;
// from disk, or put online alone, it asks for none of it and plays as before.
// Run by scripts/test-web.sh next to pages.test.mjs.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
    command, launch, launchPersistent, open, gamePrograms, pageFile, pages, plain, ready, route, rows, serve,
} from './support.mjs';

// What the release puts online: the folder's files.
const Files = ['index.html', 'service-worker.js'].concat(...gamePrograms.map(program => [
    `${program}.html`, `${program}.webmanifest`, `${program}-192.png`, `${program}-512.png`]));
const Titles = { 1: 'Skarnwick 1: Duskmere', 2: 'Skarnwick 2: Stonevein' };

let browser;
const folders = [];
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
    for (const folder of folders)
        rmSync(folder, { recursive: true, force: true });
});

function scratch(prefix) {
    const folder = mkdtempSync(join(tmpdir(), prefix));
    folders.push(folder);
    return folder;
}

// A copy of the built folder (of only `files`), served as a host would: the
// browser may keep each file ten minutes without asking again, as GitHub
// Pages allows.
async function host(files = Files) {
    const folder = scratch('skarnwick-host-');
    for (const file of files)
        copyFileSync(join(pages, file), join(folder, file));
    return { folder, server: await serve({ folder, headers: { 'Cache-Control': 'max-age=600' } }) };
}

// Waits until the folder's worker runs and has filled its cache.
function installed(page) {
    return page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
}

// The host goes away and the browser off the network: only what the browser
// kept can answer.
async function offline(context, server) {
    await server.close();
    await context.setOffline(true);
}

// Polls `check` until it answers true; the page's own polling takes no
// promise for an answer.
async function until(check, what) {
    for (const start = Date.now(); !await check();) {
        if (Date.now() - start > 10000)
            assert.fail(`waited 10 s for ${what}`);
        await new Promise(wait => setTimeout(wait, 100));
    }
}

async function reply(page) {
    return (await rows(page))[1].trimEnd();
}

// What plain mode answers `score` with on the first screen.
function scored(n) {
    return plain(n, ['score']).frames[1][1].trimEnd();
}

function pngSize(bytes) {
    assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

for (const n of [1, 2]) {
    const other = 3 - n;
    const name = `skarnwick${n}.html`;
    const score = scored(n);

    describe(`Skarnwick ${n} installed`, () => {
        test('served: installable by its manifest, its own icon in the page, nothing asked for beyond the folder\'s files', async () => {
            const { server } = await host();
            // A browser's own profile: Chromium installs nothing from an incognito one.
            const profile = scratch('skarnwick-profile-');
            const context = await launchPersistent(profile);
            try {
                const page = await open(context, server.url(name));
                await installed(page);
                const cdp = await context.newCDPSession(page);
                const manifest = await cdp.send('Page.getAppManifest');
                assert.equal(manifest.url, server.url(`skarnwick${n}.webmanifest`));
                assert.deepEqual(manifest.errors, []);
                assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
                const fields = JSON.parse(manifest.data);
                assert.equal(fields.name, Titles[n]);
                assert.ok((await page.title()).startsWith(Titles[n]), 'the title the page shows');
                assert.equal(fields.short_name, `Skarnwick ${n}`);
                assert.equal(new URL(fields.start_url, manifest.url).href, server.url(name));
                assert.equal(fields.display, 'standalone');
                for (const icon of fields.icons) {
                    const response = await fetch(new URL(icon.src, manifest.url));
                    const [width, height] = pngSize(Buffer.from(await response.arrayBuffer()));
                    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
                }
                await command(page, 'score');
                assert.equal(await reply(page), score);
                assert.deepEqual(server.requests.filter(r => r.status !== 200 || !Files.includes(r.path.slice(1))), []);
                const favicon = await page.$eval('link[rel=icon]', link => link.href);
                assert.deepEqual(Buffer.from(favicon.replace(/^data:image\/png;base64,/, ''), 'base64'),
                                 readFileSync(join(pages, `icons/skarnwick${n}-32.png`)));
                assert.deepEqual(page.errors, []);
            } finally {
                await context.close();
                await server.close();
            }
        });

        test('after one served visit it plays offline, and so does the other game', async () => {
            const { server } = await host();
            const context = await browser.newContext();
            const page = await open(context, server.url(name));
            await installed(page);
            await offline(context, server);
            await page.reload();
            await ready(page);
            await command(page, 'score');
            assert.equal(await reply(page), score);
            const next = await open(context, server.url(`skarnwick${other}.html`));
            await command(next, 'score');
            assert.equal(await reply(next), scored(other));
            assert.deepEqual([...page.errors, ...next.errors], []);
            await context.close();
        });

        test('a new release\'s page replaces the kept one at the next visit, its cache the old one; a save from before resumes', async () => {
            const { folder, server } = await host();
            const context = await browser.newContext();
            let page = await open(context, server.url(name));
            await installed(page);
            for (const line of route(n).slice(0, 6))
                await command(page, line);
            await command(page, 'save');
            const saved = await rows(page);
            const cachesBefore = await page.evaluate(() => caches.keys());
            assert.equal(cachesBefore.length, 1);

            // The next release: other page bytes, and a worker naming another cache.
            const marker = '<!-- the next release -->';
            const html = readFileSync(join(folder, name), 'latin1');
            const end = html.lastIndexOf('</body>');
            writeFileSync(join(folder, name), html.slice(0, end) + marker + html.slice(end), 'latin1');
            const worker = readFileSync(join(folder, 'service-worker.js'), 'utf8');
            const release = worker.match(/'(\d+\.\d+\.\d+-[0-9a-f]{16})'/)[1];
            writeFileSync(join(folder, 'service-worker.js'), worker.replace(release, 'next'));

            await page.goto(server.url(name));
            await ready(page);
            assert.ok(await page.evaluate(text => document.body.innerHTML.includes(text), marker), 'the new page');
            await until(async () => {
                const names = await page.evaluate(() => caches.keys());
                return names.length === 1 && names[0].endsWith(' next');
            }, 'only the new release\'s cache');
            await command(page, 'resume');
            assert.equal(await reply(page), ' Your game has been resumed.');
            assert.deepEqual((await rows(page)).slice(2), saved.slice(2));

            // Offline now the kept page is the new one.
            await offline(context, server);
            page = await open(context, server.url(name));
            assert.ok(await page.evaluate(text => document.body.innerHTML.includes(text), marker), 'the new page kept');
            await command(page, 'resume');
            assert.deepEqual((await rows(page)).slice(2), saved.slice(2));
            assert.deepEqual(page.errors, []);
            await context.close();
        });

        test('from disk: no worker, no manifest, nothing asked for beyond the page, and it plays', async () => {
            const context = await browser.newContext();
            const asked = [];
            const problems = [];
            context.on('request', request => asked.push(request.url()));
            context.on('console', message => message.type() === 'error' && problems.push(message.text()));
            const page = await open(context, pageFile(n));
            await command(page, 'score');
            assert.equal(await reply(page), score);
            assert.equal(await page.$('link[rel=manifest]'), null);
            assert.equal(await page.evaluate(() => navigator.serviceWorker
                ? navigator.serviceWorker.getRegistrations().then(all => all.length, () => 0) : 0), 0);
            assert.deepEqual(asked.filter(url => !url.startsWith('data:')), [pageFile(n)]);
            assert.deepEqual([...problems, ...page.errors], []);
            await context.close();
        });
    });
}

describe('A page put online alone', () => {
    test('without its manifest and worker beside it, it plays as before', async () => {
        const { server } = await host(['skarnwick1.html']);
        const context = await browser.newContext();
        const page = await open(context, server.url('skarnwick1.html'));
        for (const line of route(1).slice(0, 3))
            await command(page, line);
        await command(page, 'save');
        assert.equal(await reply(page), ' Your game has been saved.');
        assert.equal(await page.evaluate(() => navigator.serviceWorker.getRegistrations().then(all => all.length)), 0);
        assert.deepEqual(page.errors, []);
        await context.close();
        await server.close();
    });
});
