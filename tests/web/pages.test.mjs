// The web pages in a real Chromium, against the plain-mode program of the same
// checkout, each game both served and opened from disk: first screen, the
// whole winning route typed key by key, the menu bar with the mouse, saves
// kept over a reload and over closing the browser, downloaded and loaded, the
// palette, a death, a content assertion's report, the live region, keys and
// keyboard use, bad input of every kind, and ./play.sh web (with the types it
// serves the installed pages' files under).
// Run by scripts/test-web.sh (node --test pages.test.mjs in tests/web).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
    cells, command, framed, frames, gamePrograms, launch, launchPersistent, open, pageFile, pages, plain, program, ready, reply, root, route, rows,
    serve, trimmed,
} from './support.mjs';

const Palette = {
    black: 'rgb(0, 0, 0)', grey: 'rgb(128, 128, 128)', light: 'rgb(192, 192, 192)',
    blue: 'rgb(79, 129, 189)', gold: 'rgb(218, 165, 32)', red: 'rgb(166, 78, 78)',
};

let browser, server;
before(async () => {
    browser = await launch();
    server = await serve();
});
after(async () => {
    await server?.close();
    await browser?.close();
});

// A fresh browser profile per test, so no test sees another's saves.
async function game(n, url = server.url(`skarnwick${n}.html`), before = null) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 620 }, acceptDownloads: true });
    if (before)
        await context.addInitScript(before);
    const page = await open(context, url);
    return { context, page };
}

// The coloured item names on the screen now: text and computed colour of each
// run drawn in neither grey.
function colouredRuns(page) {
    return page.$$eval('#screen > div:not(:first-child) span', spans => spans
        .map(span => ({ text: span.textContent.trim(), colour: getComputedStyle(span).color }))
        .filter(run => run.text && !['rgb(128, 128, 128)', 'rgb(192, 192, 192)',
                                     'rgb(158, 127, 95)'].includes(run.colour)));
}

// Holds back the WebAssembly's compiling by 1.5 s, as a slow machine would: the
// saves are read in before the game's code is ready.
function slowCompile() {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = (...args) =>
        new Promise(resolve => setTimeout(resolve, 1500)).then(() => instantiate.apply(WebAssembly, args));
}

// Holds back each IndexedDB database's opening by 400 ms, as a slow disk would.
function slowStorage() {
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (...args) {
        const request = open.apply(this, args);
        let handler = null;
        Object.defineProperty(request, 'onsuccess', { get: () => handler, set: h => { handler = h; } });
        request.addEventListener('success', event => setTimeout(() => handler && handler.call(request, event), 400));
        return request;
    };
}

function noBase64() {
    delete Uint8Array.fromBase64;
}

// The game's WebAssembly never gets ready: the page shows only what it drew
// before the game ran.
function heldGame() {
    WebAssembly.instantiate = () => new Promise(() => {});
}

// After the ending screen's key: the page offers to play again, and a new
// game starts on the first screen.
async function playAgain(page, first) {
    await page.keyboard.press('x');
    await page.waitForSelector('#again:not([hidden])');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
    await page.keyboard.press('Enter');
    await ready(page);
    assert.deepEqual(trimmed(await rows(page)), first, 'a new game after play again');
    assert.deepEqual(page.errors, []);
}

async function loadFile(page, name, bytes) {
    await page.$eval('#note', note => { note.textContent = ''; });
    await page.setInputFiles('#load-file', { name, mimeType: 'application/octet-stream', buffer: bytes });
    await page.waitForFunction(() => /Loaded|could not|is not a saved game/.test(document.getElementById('note').textContent));
}

// Where a page is opened from: served by the test's static server, or
// straight from the build folder.
const origins = {
    served: n => server.url(`skarnwick${n}.html`),
    'from disk': pageFile,
};

// The bar's labels, each with the column of its first letter.
const Bar = ' New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help ';
const labels = [...Bar.matchAll(/[A-Za-z]+/g)].map(m => ({ label: m[0], column: m.index }));

async function cell(page, x, y) {
    const box = await page.locator('#screen').boundingBox();
    return { x: box.x + (x + 0.5) * box.width / 80, y: box.y + (y + 0.5) * box.height / 21 };
}

// The menu bar's runs as drawn: text, colour and background.
function barRuns(page) {
    return page.$$eval('#screen > div:first-child span', spans => spans.map(span => ({
        text: span.textContent, colour: getComputedStyle(span).color, background: getComputedStyle(span).backgroundColor,
    })));
}

for (const n of [1, 2]) {
  const commands = route(n);
  const early = commands.slice(0, 25); // well into the game, with items carried
  const saveName = `save.sk${n}`;

  for (const [where, address] of Object.entries(origins)) {
    const url = () => address(n);
    // From disk the page is opened as by a browser without a base64 decoder of its own.
    const open = (before = null) => game(n, url(), before ?? (where === 'from disk' ? noBase64 : null));

    describe(`Skarnwick ${n} page, ${where}`, () => {
        test('the first screen is the plain-mode first screen, row for row, in the palette, the cursor at the prompt', async () => {
            const want = plain(n, []).frames[0];
            const { context, page } = await open();
            const shown = await rows(page);
            assert.equal(shown.length, 21);
            for (const row of shown)
                assert.equal(row.length, 80, `row ${JSON.stringify(row)}`);
            assert.deepEqual(trimmed(shown), want);
            assert.equal(await page.title(), want[1].trim().replace(/\. Use help for info\.$/, ''));
            // The cursor is a style on the cell after the prompt.
            const cursor = await page.$$eval('#screen .cursor', all => all.map(c => {
                const row = c.parentElement;
                return { row: [...row.parentElement.children].indexOf(row), before: c.previousSibling?.textContent ?? '' };
            }));
            assert.equal(cursor.length, 1);
            assert.equal(want[cursor[0].row], ' ->');
            assert.ok(cursor[0].before.endsWith('-> '), JSON.stringify(cursor[0]));
            // The bar: black labels on grey, the lit exits light grey.
            const bar = await barRuns(page);
            assert.deepEqual([...new Set(bar.map(run => run.background))], [Palette.grey]);
            assert.ok(bar.some(run => run.text === 'Resume' && run.colour === Palette.black), JSON.stringify(bar));
            assert.ok(bar.some(run => /^[NSEWUD]+$/.test(run.text) && run.colour === Palette.light), JSON.stringify(bar));
            if (where === 'served') {
                mkdirSync(pages, { recursive: true });
                await page.locator('body').screenshot({ path: join(pages, `skarnwick${n}-first-screen.png`) });
            }
            assert.deepEqual(page.errors, []);
            await context.close();
        });

        test('the first screen shown before the game runs is the game\'s own first screen, cell for cell in its colours', async () => {
            const held = await browser.newContext({ viewport: { width: 1000, height: 620 } });
            await held.addInitScript(heldGame);
            if (where === 'from disk')
                await held.addInitScript(noBase64);
            const early = await held.newPage();
            await early.goto(url());
            await early.waitForFunction(() => Number(document.getElementById('screen').dataset.frames) > 0);
            await early.waitForTimeout(300); // time enough for the game's script to start
            assert.equal(await early.$eval('#screen', screen => screen.dataset.ready), undefined, 'the game ran');
            const recorded = await cells(early);
            const recordedTitle = await early.title();
            const recordedFrames = await frames(early);
            await held.close();

            assert.deepEqual(trimmed(recorded.map(row => row.map(c => c.ch).join(''))), plain(n, []).frames[0]);
            const { context, page } = await open();
            assert.deepEqual(await cells(page), recorded);
            assert.equal(await page.title(), recordedTitle);
            // The game's own first frames matched: nothing was drawn again.
            assert.equal(await frames(page), recordedFrames);
            // Keys typed before the game runs are its first keys.
            const typed = await browser.newContext();
            await typed.addInitScript(slowCompile);
            const quick = await typed.newPage();
            await quick.goto(url());
            await quick.keyboard.type('score');
            await quick.keyboard.press('Enter');
            assert.equal(await quick.$eval('#screen', screen => screen.dataset.ready), undefined, 'the game ran');
            await ready(quick);
            await quick.waitForFunction(() => document.querySelector('#screen > div:nth-child(2)').textContent.trim() !==
                                              document.title + '. Use help for info.');
            assert.deepEqual(trimmed(await rows(quick)), plain(n, ['score']).frames[1]);
            await typed.close();
            assert.deepEqual(page.errors, []);
            await context.close();
        });

        test('the winning route typed key by key ends as plain mode does, coloured by kind, then offers to play again', async () => {
            const want = plain(n, commands).frames;
            const { context, page } = await open();
            const colours = new Map();
            for (const line of commands) {
                await command(page, line);
                for (const run of await colouredRuns(page))
                    colours.set(run.colour, run.text);
            }
            assert.deepEqual(trimmed(await rows(page)), want[want.length - 1], 'the ending screen');
            // Only the palette's colours, gold relics and red deadly presences among them.
            const used = [...colours.keys()];
            assert.ok(used.includes(Palette.gold), `no relic in gold: ${used}`);
            assert.ok(used.includes(Palette.red), `no deadly presence in red: ${used}`);
            assert.deepEqual(used.filter(c => ![Palette.blue, Palette.gold, Palette.red].includes(c)), []);
            await playAgain(page, want[0]);
            await context.close();
        });

        test('resume before any save names the browser\'s storage; save, reload the page, resume: the same screen again, the storage or the code slow', async () => {
            const { context, page } = await open();
            await command(page, 'resume');
            assert.equal(await reply(page), ` Read Error: ${saveName} must be in this browser's storage.`);
            for (const line of early)
                await command(page, line);
            await command(page, 'save');
            assert.equal(await reply(page), ' Your game has been saved.');
            const saved = await rows(page);
            // The saves are read in from now on only well after the first
            // screen: the resume typed at once must wait for them.
            await context.addInitScript(slowStorage);
            await page.reload();
            await ready(page);
            await command(page, 'resume');
            const resumed = await rows(page);
            assert.equal(resumed[1].trimEnd(), ' Your game has been resumed.');
            assert.deepEqual(resumed.slice(2), saved.slice(2));
            // The code slower still than the storage: the saves are in before it runs.
            await context.addInitScript(slowCompile);
            await page.reload();
            await ready(page);
            await command(page, 'resume');
            assert.equal(await reply(page), ' Your game has been resumed.', 'read in before the code was ready');
            assert.deepEqual((await rows(page)).slice(2), saved.slice(2));
            assert.equal(await page.$eval('#note', note => note.textContent), '');
            await context.close();
        });

        test('a save the browser cannot store answers the write error, and the stored save stays', async () => {
            const { context, page } = await open();
            await command(page, early[0]);
            await command(page, 'save');
            const kept = await rows(page);
            await command(page, early[1]);
            // From now on every IndexedDB transaction fails, as when storage is full or refused.
            await page.evaluate(() => {
                IDBDatabase.prototype.transaction = () => { throw new DOMException('refused', 'QuotaExceededError'); };
            });
            await command(page, 'save');
            assert.equal(await reply(page), ` Write Error: the browser did not store ${saveName}; kept until the page closes.`);
            await page.reload();
            await ready(page);
            await command(page, 'resume');
            assert.deepEqual((await rows(page)).slice(2), kept.slice(2));
            await context.close();
        });

        test('the downloaded save is byte for byte the Linux program\'s save; a damaged or foreign file is refused', async () => {
            const linux = plain(n, [...early, 'save']).save;
            assert.ok(linux && linux.length > 0);
            const { context, page } = await open();
            for (const line of early)
                await command(page, line);
            await command(page, 'save');
            const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
            assert.equal(download.suggestedFilename(), saveName);
            const bytes = readFileSync(await download.path());
            assert.deepEqual(bytes, linux);
            // The Linux program resumes it where the page stood.
            const there = plain(n, ['resume'], bytes).frames[1];
            assert.equal(there[1], ' Your game has been resumed.');
            assert.deepEqual(there.slice(2), trimmed(await rows(page)).slice(2));

            const other = plain(3 - n, ['save']).save;
            const damaged = Buffer.from(bytes);
            damaged[Math.floor(damaged.length / 2)] ^= 0x40;
            const cases = {
                'one byte changed': damaged,
                'cut short': bytes.subarray(0, bytes.length - 3),
                'empty': Buffer.alloc(0),
                'the other game\'s save': other,
                'far too big': Buffer.concat([bytes, Buffer.alloc(300000, 0x37)]),
                'ten megabytes of noise': randomBytes(10 << 20),
                'not text at all': Buffer.from([0, 255, 10, 13, 12, 27, 0xc3, 0x28]),
                'a text file': Buffer.from('Shopping list:\nbread\nmilk\n'),
            };
            // Each is refused before it replaces anything: the stored save
            // stays, and resume still finds it.
            await command(page, 'score');
            const before = await rows(page);
            for (const [name, file] of Object.entries(cases)) {
                const now = await rows(page);
                await loadFile(page, 'whatever.bin', file);
                assert.equal(await page.textContent('#note'),
                             'whatever.bin is not a saved game of this adventure: the saved game is as it was.', name);
                assert.deepEqual(await rows(page), now, name);
            }
            await command(page, early[0]);
            await command(page, 'resume');
            assert.equal(await reply(page), ' Your game has been resumed.');
            assert.deepEqual((await rows(page)).slice(2), before.slice(2));
            await page.reload();
            await ready(page);
            await command(page, 'resume');
            assert.deepEqual((await rows(page)).slice(2), before.slice(2), 'the stored save after a reload');
            // A good file loaded from disk resumes, chosen or dropped on the page.
            await loadFile(page, saveName, linux);
            await command(page, 'resume');
            assert.equal(await reply(page), ' Your game has been resumed.');
            const resumed = await rows(page);
            await command(page, 'new');
            await page.$eval('#note', note => { note.textContent = ''; });
            await page.evaluate(bytes => {
                const data = new DataTransfer();
                data.items.add(new File([new Uint8Array(bytes)], 'dropped.sk'));
                for (const type of ['dragenter', 'dragover', 'drop'])
                    document.getElementById('screen').dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
            }, [...linux]);
            await page.waitForFunction(() => /Loaded dropped/.test(document.getElementById('note').textContent));
            await command(page, 'resume');
            assert.deepEqual(await rows(page), resumed);
            assert.deepEqual(page.errors, []);
            await context.close();
        });

        test('a click on a lit exit moves, a drag along the bar runs each label, other clicks do nothing', async () => {
            const { context, page } = await open();
            const lit = (await barRuns(page)).find(run => run.colour === Palette.light).text.trim().split(' ')[0];
            const at = labels.findIndex(l => l.label === lit);
            const next = labels[at + 1];
            const want = plain(n, [lit.toLowerCase(), next.label.toLowerCase()]).frames;
            const start = await frames(page);
            const exit = await cell(page, labels[at].column, 0);
            for (const [name, options] of [['right button', { button: 'right' }], ['middle button', { button: 'middle' }],
                                           ...['Control', 'Shift', 'Alt', 'Meta'].map(key => [`with ${key}`, { key }])]) {
                await page.mouse.move(exit.x, exit.y);
                if (options.key)
                    await page.keyboard.down(options.key);
                await page.mouse.down({ button: options.button || 'left' });
                await page.mouse.up({ button: options.button || 'left' });
                if (options.key)
                    await page.keyboard.up(options.key);
                assert.equal(await frames(page), start, name);
            }
            const below = await cell(page, labels[at].column, 3);
            await page.mouse.click(below.x, below.y);
            assert.equal(await frames(page), start, 'a click below the bar');

            await page.mouse.click(exit.x, exit.y);
            await framed(page, start);
            assert.deepEqual(trimmed(await rows(page)), want[1]);

            // Back to the start, then a drag from the lit label over the next one.
            await command(page, 'new');
            const moved = await frames(page);
            await page.mouse.move(exit.x, exit.y);
            await page.mouse.down();
            const beyond = await cell(page, next.column, 0);
            await page.mouse.move(beyond.x, beyond.y, { steps: 6 });
            await page.mouse.up();
            await framed(page, moved + 1);
            assert.deepEqual(trimmed(await rows(page)), want[2]);
            assert.equal(await frames(page), moved + 2, 'each label run once');
            await context.close();
        });
    });
  }
}

describe('Endings and faults', () => {
    test('a death ends as in plain mode, then the page offers to play again', async () => {
        const death = ['get crowbar', 'n', 'w', 'w', 'use crowbar grate', 'd', 'get clippers', 'u', 'e', 's', 's', 's',
                       'nw', 'get sprig'];
        const want = plain(1, death).frames;
        const { context, page } = await game(1);
        for (const line of death)
            await command(page, line);
        assert.deepEqual(trimmed(await rows(page)), want[want.length - 1]);
        assert.match((await rows(page)).join('\n'), /Failure ending!/);
        await playAgain(page, want[0]);
        await context.close();
    });

    test('a content assertion stops the game with its report on the page', async () => {
        const { context, page } = await game(1);
        // Two fast-travel words run together: a defect of the content that
        // the world build, run again by new, stops at.
        const broken = await page.evaluate(() => {
            const words = new TextEncoder().encode('cemetery farm forest');
            for (let at = HEAPU8.indexOf(words[0]); at >= 0; at = HEAPU8.indexOf(words[0], at + 1))
                if (words.every((byte, i) => HEAPU8[at + i] === byte)) {
                    HEAPU8[at + 8] = 'x'.charCodeAt(0);
                    return true;
                }
            return false;
        });
        assert.ok(broken, 'the words are in the module\'s memory');
        await page.keyboard.type('new');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#fault:not([hidden])');
        const report = await page.textContent('#fault');
        assert.match(report, /fault in the program/);
        // The report names the condition as written at the file and line given.
        const [, condition, file, line] = report.match(/Assertion failed: (.+), file (Source\/\S+), line (\d+)/);
        assert.ok(readFileSync(join(root, file), 'utf8').split('\n')[line - 1].includes(`ENSURE(${condition});`), report);
        assert.equal(await page.textContent('#note'), '');
        assert.equal(await page.isVisible('#again'), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
        // The stopped game takes no more keys, and the page stays usable.
        await page.keyboard.press('Tab');
        await page.keyboard.type('n');
        assert.equal(await page.textContent('#fault'), report);
        await context.close();
    });
});

// What the screen-reader mode writes for the commands, told after each:
// the opening, then one text per command.
function readingMode(n, commands) {
    const run = spawnSync(program(n), ['--screen-reader'], { input: commands.map(c => c + '\n').join(''), encoding: 'latin1' });
    return run.stdout.split('> ').map(told => told.trimEnd());
}

function told(page) {
    return page.$eval('#announce', region => region.textContent.replace(/\u00a0$/, '').trimEnd());
}

describe('Playing with the keyboard alone', () => {
    for (const n of [1, 2]) {
        test(`Skarnwick ${n}: the live region tells what the screen-reader mode tells, command by command`, async () => {
            // Moves, takes, uses, a command that changes only the status, and Enter on an empty line.
            const commands = [...route(n).slice(0, 20), ''];
            const want = readingMode(n, commands);
            const { context, page } = await game(n);
            assert.equal(await page.getAttribute('#announce', 'aria-live'), 'polite');
            assert.equal(await told(page), want[0], 'the opening');
            for (const [i, line] of commands.entries()) {
                const before = await page.$eval('#announce', region => region.textContent);
                await page.keyboard.type(line);
                await page.keyboard.press('Enter');
                await page.waitForFunction(was => document.getElementById('announce').textContent !== was, before);
                assert.equal(await told(page), want[i + 1], `after ${JSON.stringify(line)}`);
            }
            await context.close();
        });
    }

    test('the bar\'s labels are named controls with the lit exits marked, the line typed is the field\'s value, nothing is read twice', async () => {
        const { context, page } = await game(1);
        await page.keyboard.type('get cr');
        const cdp = await context.newCDPSession(page);
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        const named = role => nodes.filter(node => !node.ignored && node.role?.value === role).map(node => node.name?.value);
        const buttons = named('button');
        for (const label of ['New', 'Save', 'Resume', 'Get', 'Drop', 'Score', 'Help', 'Go south', 'Go up'])
            assert.ok(buttons.includes(label), `${label} in ${buttons}`);
        assert.ok(buttons.includes('Go north, a way out here'), 'the lit exit marked');
        const field = nodes.find(node => !node.ignored && node.role?.value === 'textbox');
        assert.equal(field.name?.value, 'Command');
        assert.equal(field.value?.value, 'get cr');
        // The room's description is in the tree once: in the live region.
        const description = 'small tool shed made from corrugated tin';
        const texts = nodes.filter(node => !node.ignored && node.role?.value === 'StaticText' &&
                                           node.name?.value.includes(description));
        assert.equal(texts.length, 1, JSON.stringify(texts.map(t => t.name.value)));
        for (const control of await page.$$('#controls button:not([hidden]), #controls input'))
            assert.ok(await control.evaluate(c => c.textContent.trim() || c.getAttribute('aria-label')), 'a control without a label');
        // Tab leaves the game for the controls and comes back; Enter works the
        // control; the next letter goes back to the game. No focus outline on load.
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'download');
        await page.keyboard.press('Enter');
        assert.match(await page.textContent('#note'), /no saved game yet/);
        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
        await page.keyboard.press('Tab');
        await command(page, 'owbar');
        assert.equal(await reply(page), ' Took crowbar.');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
        await context.close();
    });
});

describe('Keys', () => {
    test('keys without a character change nothing in a half-typed command, Backspace erases; Ctrl, Alt and Meta shortcuts and zoom stay the browser\'s', async () => {
        const want = plain(1, ['score']).frames[1];
        const { context, page } = await game(1);
        await page.evaluate(() => {
            window.kept = [];
            window.addEventListener('keydown', event => {
                if ((event.ctrlKey || event.altKey || event.metaKey) && !['Control', 'Alt', 'Meta', 'Shift'].includes(event.key))
                    window.kept.push(`${event.key}: ${event.defaultPrevented ? 'taken' : 'left to the browser'}`);
            });
        });
        await page.keyboard.type('sc');
        const shortcuts = ['Control+a', 'Control+Equal', 'Control+Minus', 'Control+0', 'Control+f', 'Alt+x', 'Alt+ArrowLeft',
                           'Meta+x', 'Control+Shift+i'];
        for (const key of ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'Home', 'End', 'PageUp', 'Insert', 'Delete', 'Escape', 'F2',
                           'F10', 'ContextMenu', 'Shift', 'CapsLock', 'NumLock', ...shortcuts, 'x', 'Backspace'])
            await page.keyboard.press(key);
        await page.keyboard.type('ore');
        const before = await frames(page);
        await page.keyboard.press('Enter');
        await framed(page, before);
        assert.deepEqual(trimmed(await rows(page)), want);
        assert.deepEqual(await page.evaluate(() => window.kept.filter(k => !k.endsWith('left to the browser'))), []);
        assert.equal(await page.evaluate(() => window.kept.length), shortcuts.length);
        // Pinch zoom is not switched off either.
        assert.doesNotMatch(await page.getAttribute('meta[name=viewport]', 'content'), /user-scalable|maximum-scale/);
        await context.close();
    });
});

describe('Saves beyond one page', () => {
    test('a save made in another tab is the one resume finds once this tab is back in view', async () => {
        const context = await browser.newContext({ viewport: { width: 1000, height: 620 } });
        const [first, second] = [await open(context, server.url('skarnwick1.html')),
                                 await open(context, server.url('skarnwick1.html'))];
        for (const line of route(1).slice(0, 10))
            await command(first, line);
        await command(first, 'save');
        const saved = await rows(first);
        await second.bringToFront();
        await second.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
        await command(second, 'resume');
        assert.deepEqual((await rows(second)).slice(2), saved.slice(2));
        await context.close();
    });


    test('save, close the browser, start it again on the same profile, resume: the same screen', async () => {
        const profile = mkdtempSync(join(tmpdir(), 'skarnwick-profile-'));
        try {
            let context = await launchPersistent(profile);
            let page = await open(context, server.url('skarnwick2.html'));
            for (const line of route(2).slice(0, 12))
                await command(page, line);
            await command(page, 'save');
            const saved = await rows(page);
            await context.close();
            context = await launchPersistent(profile);
            page = await open(context, server.url('skarnwick2.html'));
            await command(page, 'resume');
            const resumed = await rows(page);
            assert.equal(resumed[1].trimEnd(), ' Your game has been resumed.');
            assert.deepEqual(resumed.slice(2), saved.slice(2));
            await context.close();
        } finally {
            rmSync(profile, { recursive: true, force: true });
        }
    });
});

describe('./play.sh web', () => {
    test('builds both pages and serves their folder on 127.0.0.1 at the URL it prints', async () => {
        const free = createServer();
        await new Promise(done => free.listen(0, '127.0.0.1', done));
        const port = free.address().port;
        await new Promise(done => free.close(done));
        const play = spawn('bash', [join(root, 'play.sh'), 'web'], { env: { ...process.env, PORT: String(port) } });
        try {
            let printed = '';
            const url = await new Promise((found, failed) => {
                play.stdout.on('data', data => {
                    printed += data;
                    const match = printed.match(/All games: (http:\/\/127\.0\.0\.1:\d+\/)/);
                    if (match)
                        found(match[1]);
                });
                play.on('exit', status => failed(new Error(`play.sh web exited ${status}: ${printed}`)));
            });
            assert.equal(url, `http://127.0.0.1:${port}/`);
            // A browser takes the manifest and the worker only under these types.
            const types = {
                'skarnwick1.html': /^text\/html/, 'skarnwick2.html': /^text\/html/, 'index.html': /^text\/html/,
                'skarnwick1.webmanifest': /^application\/manifest\+json/, 'service-worker.js': /^(text|application)\/javascript/,
                'skarnwick2-512.png': /^image\/png/,
            };
            for (const [name, type] of Object.entries(types)) {
                let response;
                for (let tries = 0; !response && tries < 50; ++tries)
                    response = await fetch(url + name).catch(() => new Promise(wait => setTimeout(wait, 100)));
                assert.equal(response.status, 200, name);
                assert.match(response.headers.get('content-type'), type, name);
                assert.deepEqual(Buffer.from(await response.arrayBuffer()), readFileSync(join(pages, name)), name);
            }
        } finally {
            play.kill();
        }
    });
});

describe('The page in the window', () => {
    test('the screen fills the window in whole cells at every size, and stays inside it', async () => {
        const context = await browser.newContext({ viewport: { width: 1000, height: 620 } });
        const page = await open(context, server.url('skarnwick1.html'));
        let last = 0;
        for (const [width, height] of [[800, 480], [1000, 620], [1920, 1080], [640, 1000]]) {
            await page.setViewportSize({ width, height });
            await page.waitForTimeout(50);
            const box = await page.locator('#screen').boundingBox();
            const size = await page.$eval('#screen', s => parseFloat(getComputedStyle(s).fontSize));
            assert.equal(size, Math.round(size), 'a whole-pixel font');
            assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height,
                      `the screen ${JSON.stringify(box)} outside ${width} x ${height}`);
            assert.ok(box.width > width * 0.8 || box.height > height * 0.6, `the screen does not fill ${width} x ${height}`);
            const controls = await page.locator('#controls').boundingBox();
            assert.ok(controls.y + controls.height <= height, 'the controls below the window');
            if (width === 1920)
                assert.ok(size > last, 'a bigger window, bigger text');
            last = size;
        }
        await context.close();
    });

    test('a drag over the screen\'s text runs nothing; typing reaches the game wherever the focus was left, and a click brings it back', async () => {
        const { context, page } = await game(1);
        const start = await frames(page);
        const from = await cell(page, 1, 4), to = await cell(page, 40, 5);
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(to.x, to.y, { steps: 5 });
        await page.mouse.up();
        assert.equal(await frames(page), start, 'nothing ran');
        await command(page, 'score');
        assert.equal(await reply(page), ' Drop 5 more relics at the start.');
        await page.evaluate(() => document.activeElement.blur());
        const text = await cell(page, 10, 6);
        await page.mouse.click(text.x, text.y);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
        await context.close();
    });

    test('the folder\'s front page links every game', async () => {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(server.url(''));
        assert.deepEqual(await page.$$eval('a', links => links.map(a => a.getAttribute('href'))),
                         gamePrograms.map(program => `${program}.html`));
        await context.close();
    });
});

describe('The help screen', () => {
    test('help shows its screen, read out whole; any key returns to the game as in plain mode', async () => {
        const want = plain(2, ['help', '']).frames;
        const { context, page } = await game(2);
        await command(page, 'help');
        const help = await rows(page);
        assert.notEqual(help[0].trim(), want[0][0].trim(), 'still the main screen');
        // The terminal's help screen but for its two lines about the platform,
        // which tell what is true of a page.
        const onPage = [...want[1]];
        onPage[14] = ' Each game keeps its own save, so both can share this browser\'s storage.';
        onPage[16] = ' To quit, close the page; anything unsaved is lost.';
        onPage[17] = ' Saves stay in this browser; Download save keeps a copy as a file.';
        assert.deepEqual(trimmed(help), onPage);
        assert.ok((await page.textContent('#announce')).includes(help.find(row => row.trim()).trim()));
        // Modifier keys alone, Tab and Shift+Tab are no keys of the game's.
        for (const key of ['Shift', 'Control', 'Alt', 'Meta', 'CapsLock', 'Tab', 'Shift+Tab'])
            await page.keyboard.press(key);
        await page.waitForTimeout(100);
        assert.deepEqual(trimmed(await rows(page)), onPage, 'help still showing');
        const before = await frames(page);
        await page.keyboard.press('ArrowDown');
        await framed(page, before);
        assert.deepEqual(trimmed(await rows(page)), want[2]);
        assert.deepEqual(page.errors, []);
        await context.close();
    });
});

describe('Bad input', () => {
    test('keys, pastes and clicks of every kind leave the page playing', async () => {
        const { context, page } = await game(2);
        const keys = ['Tab', 'Escape', 'ArrowUp', 'ArrowLeft', 'F1', 'F2', 'Home', 'PageDown', 'Insert', 'Delete',
                      'Backspace', 'Enter', 'Shift', '!', '@', '~', ' ', 'Enter'];
        for (const key of keys)
            await page.keyboard.press(key);
        await page.keyboard.type('éß€\u{1F600}');
        await page.locator('#screen').focus();
        const junk = 'x'.repeat(500) + '\u0000\u0007\u001b[2J\r\n\t\u00ff\u{1F600}ünïcödé\n' + 'q '.repeat(3000);
        await page.evaluate(text => {
            const data = new DataTransfer();
            data.setData('text/plain', text);
            document.getElementById('screen').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
        }, junk);
        await page.keyboard.insertText('čšž\u0000');
        await page.mouse.click(5, 5);
        await page.mouse.click(2000, 2000);
        await page.mouse.dblclick(500, 20);
        await page.mouse.click(500, 20, { button: 'middle' });
        // Whatever was half-typed goes with a digit, which walks.
        await page.keyboard.press('Backspace');
        const before = await frames(page);
        await page.keyboard.press('5');
        await framed(page, before);
        await command(page, 'score');
        assert.match(await reply(page), /^ Drop 5 more relics at the start\.$|relic/);
        assert.equal(await page.isHidden('#fault'), true);
        assert.deepEqual(page.errors, []);
        await context.close();
    });

    test('a fault inside the game shows its report on the page', async () => {
        const { context, page } = await game(1);
        await page.evaluate(() => {
            Module.page.take = () => { throw new Error('the event queue broke'); };
        });
        await page.keyboard.press('n');
        await page.waitForSelector('#fault:not([hidden])');
        assert.match(await page.textContent('#fault'), /fault in the program[\s\S]*the event queue broke/);
        assert.equal(await page.isVisible('#again'), true);
        await context.close();
    });
});
