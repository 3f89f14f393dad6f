// The page's saves when the browser's storage misbehaves, made real in
// Chromium: IndexedDB that never answers, throws, fails or is missing, the
// database deleted from another page, the site's storage cleared, a
// sandboxed frame. Every save answers within its limit with the truth, the
// game keeps taking keys, and after a reload resume finds exactly what the
// reply promised. Then the screens that wait for any key, left by a click.
// Run by scripts/test-web.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { command, framed, frames, launch, open, plain, ready, reply, route, rows, serve, trimmed } from './support.mjs';

const Saved = ' Your game has been saved.';
const Kept = ' Write Error: the browser did not store save.sk1; kept until the page closes.';
const Resumed = ' Your game has been resumed.';
const Missing = ' Read Error: save.sk1 must be in this browser\'s storage.';
const Save_Limit = 6000; // ms: "within a few seconds", with time to spare for a slow machine

// Init scripts that break IndexedDB before the page runs.
const faults = {
    'open never answers': () => { IDBFactory.prototype.open = function () { return {}; }; },
    'open throws': () => { IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); }; },
    'open fails': () => {
        IDBFactory.prototype.open = function () {
            const request = {};
            setTimeout(() => request.onerror && request.onerror(new Event('error')), 10);
            return request;
        };
    },
    'no IndexedDB': () => { Object.defineProperty(window, 'indexedDB', { get: () => undefined }); },
};

let browser, server;
before(async () => {
    browser = await launch();
    server = await serve({ extra: {
        'frame.html': '<!doctype html><iframe sandbox="allow-scripts" src="skarnwick1.html" width="1000" height="620"></iframe>',
    } });
});
after(async () => {
    await server?.close();
    await browser?.close();
});

async function timed(page, line) {
    const start = Date.now();
    await command(page, line);
    return Date.now() - start;
}

describe('Saves when storage fails', () => {
    for (const [fault, breakIt] of Object.entries(faults)) {
        test(`${fault}: keys are taken at once, save tells the truth in time, and a reload finds what it promised`, async () => {
            const context = await browser.newContext({ viewport: { width: 1000, height: 620 } });
            await context.addInitScript(breakIt);
            const page = await open(context, server.url('skarnwick1.html'));
            // Typed keys show at once, whatever the storage is doing.
            await page.keyboard.type('sco');
            await page.waitForFunction(() => document.querySelectorAll('#screen > div')[15].textContent.startsWith(' -> sco'),
                                       null, { timeout: 500 });
            await page.keyboard.type('re');
            await page.keyboard.press('Enter');
            await command(page, 'get crowbar');
            assert.ok(await timed(page, 'save') < Save_Limit, 'save answered in time');
            assert.equal(await reply(page), Kept);
            // Still playing, and the save is there until the page closes.
            await command(page, 'n');
            assert.equal(await reply(page), ' Moved north.');
            await command(page, 'resume');
            assert.equal(await reply(page), Resumed);
            assert.equal((await rows(page))[3].trim(), 'Start Shed: N.');
            await page.reload();
            await ready(page);
            assert.ok(await timed(page, 'resume') < Save_Limit, 'resume answered in time');
            assert.equal(await reply(page), Missing);
            assert.deepEqual(page.errors, []);
            await context.close();
        });
    }

    // The storage taken away under a running page, which must let go of it.
    const losses = {
        'the database deleted from another page': async (context, page) => {
            const other = await context.newPage();
            await other.goto(server.url('index.html'));
            return other.evaluate(() => new Promise(resolve => {
                const request = indexedDB.deleteDatabase('/save');
                request.onsuccess = () => resolve('gone');
                request.onerror = () => resolve('failed');
                setTimeout(() => resolve('blocked'), 3000);
            }));
        },
        'the site\'s data cleared': async (context, page) => {
            const cdp = await context.newCDPSession(page);
            await cdp.send('Storage.clearDataForOrigin', { origin: server.origin(), storageTypes: 'all' });
            return 'gone';
        },
    };
    for (const [loss, lose] of Object.entries(losses)) {
        test(`${loss}: the page lets go, and the next save is stored and found after a reload`, async () => {
            const context = await browser.newContext({ viewport: { width: 1000, height: 620 } });
            const page = await open(context, server.url('skarnwick1.html'));
            await command(page, 'save');
            assert.equal(await reply(page), Saved);
            assert.equal(await lose(context, page), 'gone');
            await command(page, 'get crowbar');
            await command(page, 'save');
            assert.equal(await reply(page), Saved);
            const saved = await rows(page);
            await page.reload();
            await ready(page);
            await command(page, 'resume');
            assert.deepEqual((await rows(page)).slice(2), saved.slice(2));
            await context.close();
        });
    }

    test('in a sandboxed frame the game plays, and its saves last as long as the page', async () => {
        const context = await browser.newContext({ viewport: { width: 1100, height: 700 } });
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', error => errors.push(error.message));
        await page.goto(server.url('frame.html'));
        const frame = page.frames().find(f => f.url().endsWith('skarnwick1.html'));
        await frame.waitForFunction(() => document.getElementById('screen').dataset.ready);
        await frame.locator('#command').focus();
        const say = async line => {
            await page.keyboard.type(line);
            const before = await frames(frame);
            await page.keyboard.press('Enter');
            await framed(frame, before);
            return (await rows(frame))[1].trimEnd();
        };
        assert.match(await frame.textContent('#note'), /keeps no saved games here/);
        await say('get crowbar');
        assert.equal(await say('save'), Kept);
        await say('drop');
        assert.equal(await say('resume'), Resumed);
        assert.match((await rows(frame)).join('\n'), /Weight 1\/6/);
        assert.deepEqual(errors, []);
        await context.close();
    });
});

describe('Screens that wait for any key', () => {
    test('help is left by a click; an ending by a click, then the page says the game is over and plays again', async () => {
        const context = await browser.newContext({ viewport: { width: 1000, height: 620 } });
        const page = await open(context, server.url('skarnwick1.html'));
        const want = plain(1, ['help', '']).frames;
        await command(page, 'help');
        const before = await frames(page);
        await page.locator('#screen').click({ position: { x: 300, y: 200 } });
        await framed(page, before);
        assert.deepEqual(trimmed(await rows(page)), want[2]);

        const death = ['get crowbar', 'n', 'w', 'w', 'use crowbar grate', 'd', 'get clippers', 'u', 'e', 's', 's', 's',
                       'nw', 'get sprig'];
        for (const line of death)
            await command(page, line);
        assert.match((await rows(page)).join('\n'), /Failure ending!/);
        await page.locator('#screen').click({ position: { x: 300, y: 100 } });
        await page.waitForSelector('#over:not([hidden])');
        assert.equal(await page.textContent('#over-text'), 'The game is over.');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
        assert.equal(await page.locator('#screen .cursor').count(), 0, 'no cursor left on the old screen');
        // Space on Play again starts a new game.
        await page.keyboard.press(' ');
        await ready(page);
        assert.deepEqual(trimmed(await rows(page)), want[0]);
        await context.close();
    });
});
