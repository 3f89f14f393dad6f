// The pages on phones and tablets, in Chromium's device emulation (touch,
// a mobile viewport, its scale): the winning routes typed through the
// command field as on-screen keyboards send text (input events, and
// Android's composition), taps on the menu bar and on the screens that
// wait for any key, the reading column on a narrow screen, the keyboard
// taking most of the visible area, the phone turned mid-command, and what
// phone keyboards send that a desktop keyboard does not.
// Run by scripts/test-web.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, open, plain, ready, route, rows, serve, trimmed } from './support.mjs';

const Devices = [
    { name: 'phone, portrait', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, view: 'column' },
    { name: 'phone, landscape', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, view: 'column' },
    { name: 'tablet, portrait', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, view: 'grid' },
];

let browser, server;
before(async () => {
    browser = await launch();
    server = await serve();
});
after(async () => {
    await server?.close();
    await browser?.close();
});

async function device(d, n) {
    const context = await browser.newContext({ viewport: d.viewport, deviceScaleFactor: d.deviceScaleFactor,
                                               isMobile: true, hasTouch: true });
    const page = await open(context, server.url(`skarnwick${n}.html`));
    const cdp = await context.newCDPSession(page);
    await page.locator('#command').focus();
    return { context, page, cdp };
}

// Text as on-screen keyboards deliver it: each character inserted into the
// field, or (as Android's keyboards do) each word composed letter by letter
// and then committed.
async function phoneType(page, cdp, text, how) {
    if (how === 'insert') {
        for (const c of text)
            await page.keyboard.insertText(c);
        return;
    }
    for (const word of text.split(/( )/)) {
        if (word === ' ') {
            await cdp.send('Input.insertText', { text: ' ' });
            continue;
        }
        for (let k = 1; k <= word.length; ++k)
            await cdp.send('Input.imeSetComposition', { text: word.slice(0, k), selectionStart: k, selectionEnd: k });
        await cdp.send('Input.insertText', { text: word });
    }
}

// Waits for the screen a command gives: a whole new screen, its prompt empty.
async function answered(page, before) {
    await page.waitForFunction(count => {
        const screen = document.getElementById('screen');
        const prompt = screen.children[15].textContent;
        return Number(screen.dataset.frames) > count && (!prompt.startsWith(' -> ') || prompt.trim() === '->');
    }, before, { polling: 'raf', timeout: 10000 });
}

async function phoneCommand(page, cdp, text, how = 'insert') {
    await phoneType(page, cdp, text, how);
    const before = await frames(page);
    await page.keyboard.press('Enter');
    await answered(page, before);
}

// The command field shows the game's own line, as the screen has it.
function agreement(page) {
    return page.evaluate(() => {
        const prompt = document.getElementById('screen').children[15].textContent;
        return { field: document.getElementById('command').value, line: prompt.slice(4).trimEnd() };
    });
}

// The column says what the grid says: its reply the grid's reply rows,
// its story the rows below them, word for word.
async function columnMatchesGrid(page) {
    const { grid, reply, story } = await page.evaluate(() => ({
        grid: [...document.querySelectorAll('#screen > div')].map(row => row.textContent),
        reply: document.getElementById('reply').innerText,
        story: document.getElementById('story-text').innerText,
    }));
    const words = text => text.replace(/\s+/g, ' ').trim();
    const blank = grid.findIndex((row, y) => y > 0 && !row.trim());
    assert.equal(words(reply), words(grid.slice(1, blank).join(' ')));
    assert.equal(words(story), words(grid.slice(blank, 15).join(' ')));
}

async function tapCell(page, x, y) {
    const box = await page.locator('#screen').boundingBox();
    await page.touchscreen.tap(box.x + (x + 0.5) * box.width / 80, box.y + (y + 0.5) * box.height / 21);
}

for (const d of Devices) {
    describe(`On a ${d.name} (${d.viewport.width} x ${d.viewport.height})`, () => {
        for (const n of [1, 2]) {
            const how = n === 1 ? 'insert' : 'compose';
            test(`Skarnwick ${n}: the winning route typed on the on-screen keyboard (${how}) ends as plain mode does`, async () => {
                const commands = route(n);
                const want = plain(n, commands).frames;
                const { context, page, cdp } = await device(d, n);
                assert.equal(await page.isVisible(d.view === 'column' ? '#column' : '#screen'), true, d.view);
                for (const [i, line] of commands.entries()) {
                    await phoneCommand(page, cdp, line, how);
                    if (d.view === 'column' && i % 20 === 0 && i < commands.length - 1)
                        await columnMatchesGrid(page);
                }
                assert.deepEqual(trimmed(await rows(page)), want[want.length - 1]);
                assert.deepEqual(page.errors, []);
                await context.close();
            });
        }

        test('taps: a lit menu label moves; help and an ending are left by the keyboard and by a tap; a tap plays again', async () => {
            const { context, page, cdp } = await device(d, 1);
            const lit = d.view === 'column' ? await page.locator('#bar button.lit').first().textContent()
                                            : 'N';
            const want = plain(1, [lit.toLowerCase()]).frames;
            let before = await frames(page);
            if (d.view === 'column')
                await page.locator('#bar button.lit').first().tap();
            else
                await tapCell(page, 21, 0);
            await answered(page, before);
            assert.deepEqual(trimmed(await rows(page)), want[1]);

            for (const leave of ['key', 'tap']) {
                await phoneCommand(page, cdp, 'help');
                assert.match((await rows(page)).join('\n'), /Press any key/);
                before = await frames(page);
                if (leave === 'key')
                    await phoneType(page, cdp, 'x', 'insert');
                else
                    await page.touchscreen.tap(d.viewport.width / 2, d.viewport.height / 3);
                await answered(page, before);
                assert.equal((await rows(page))[1].trimEnd(), ' Continue your quest.', leave);
            }
            // A death, its ending left by a tap, then a tap plays again.
            for (const line of ['new', 'get crowbar', 'n', 'w', 'w', 'use crowbar grate', 'd', 'get clippers', 'u', 'e',
                                's', 's', 's', 'nw', 'get sprig'])
                await phoneCommand(page, cdp, line);
            assert.match((await rows(page)).join('\n'), /Failure ending!/);
            if (d.view === 'column')
                assert.match(await page.textContent('#story-text'), /Failure ending!/);
            await page.touchscreen.tap(d.viewport.width / 2, d.viewport.height / 3);
            await page.waitForSelector('#over:not([hidden])');
            await page.locator('#again').tap();
            await ready(page);
            assert.deepEqual(trimmed(await rows(page)), want[0]);
            await context.close();
        });

        test('nothing scrolls sideways, the text reads, and with the keyboard open the prompt and the reply stay in view', async () => {
            const { context, page, cdp } = await device(d, 2);
            await phoneCommand(page, cdp, 'score');
            const sizes = await page.evaluate(() => ({
                scroll: document.documentElement.scrollWidth, width: document.documentElement.clientWidth,
                column: parseFloat(getComputedStyle(document.getElementById('story-text')).fontSize),
                grid: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
            }));
            assert.ok(sizes.scroll <= sizes.width, `scrolls sideways: ${JSON.stringify(sizes)}`);
            assert.ok(d.view === 'column' ? sizes.column >= 15 : sizes.grid >= 12, JSON.stringify(sizes));
            // The keyboard takes three fifths of the height.
            const visible = Math.round(d.viewport.height * 0.4);
            await page.setViewportSize({ width: d.viewport.width, height: visible });
            await phoneType(page, cdp, 'get', 'insert');
            await page.waitForTimeout(100);
            const field = await page.locator('#command').boundingBox();
            const promptRow = d.view === 'column' ? field
                                                   : await page.locator('#screen > div:nth-child(16)').boundingBox();
            assert.ok(promptRow.y >= 0 && promptRow.y + promptRow.height <= visible, `prompt ${JSON.stringify(promptRow)}`);
            const replyBox = await page.locator(d.view === 'column' ? '#reply' : '#screen > div:nth-child(2)').boundingBox();
            assert.ok(replyBox.y >= 0 && replyBox.y + replyBox.height <= visible, `reply ${JSON.stringify(replyBox)}`);
            assert.deepEqual(await agreement(page), { field: 'get', line: 'get' });
            await context.close();
        });

        test('turned mid-command, the typed text stays and the command runs', async () => {
            const { context, page, cdp } = await device(d, 1);
            await phoneType(page, cdp, 'get cro', 'insert');
            await page.setViewportSize({ width: d.viewport.height, height: d.viewport.width });
            await page.waitForTimeout(100);
            assert.deepEqual(await agreement(page), { field: 'get cro', line: 'get cro' });
            await phoneCommand(page, cdp, 'wbar');
            assert.equal((await rows(page))[1].trimEnd(), ' Took crowbar.');
            await context.close();
        });
    });
}

describe('What phone keyboards send', () => {
    test('emoji, accents, capitals, punctuation, corrections, a paste and a held key: the field and the game agree', async () => {
        const { context, page, cdp } = await device(Devices[0], 1);
        const cases = [
            ['emoji and accents', () => phoneType(page, cdp, '😀é ñ', 'insert'), ''],
            ['a voice-typed sentence', () => cdp.send('Input.insertText', { text: 'Get the Crowbar, please.' }),
             'get the crowbar please'],
            ['a word replaced by autocorrection', async () => {
                await page.evaluate(() => document.getElementById('command').setSelectionRange(16, 22));
                await cdp.send('Input.insertText', { text: 'now' });
            }, 'get the crowbar now'],
            ['a word capitalised after the fact', async () => {
                await page.evaluate(() => document.getElementById('command').setSelectionRange(0, 3));
                await cdp.send('Input.insertText', { text: 'Get' });
            }, 'get the crowbar now'],
            ['a held key', async () => {
                for (let i = 0; i < 8; ++i)
                    await page.keyboard.down('x');
                await page.keyboard.up('x');
            }, 'get the crowbar nowxxxxxxxx'],
            ['a composition abandoned half way', async () => {
                await cdp.send('Input.imeSetComposition', { text: ' ab', selectionStart: 3, selectionEnd: 3 });
                await cdp.send('Input.imeSetComposition', { text: '', selectionStart: 0, selectionEnd: 0 });
            }, 'get the crowbar nowxxxxxxxx'],
        ];
        for (const [name, act, line] of cases) {
            await act();
            await page.waitForFunction(want => {
                const prompt = document.getElementById('screen').children[15].textContent.slice(4).trimEnd();
                return prompt === want && document.getElementById('command').value === want;
            }, line, { timeout: 3000 }).catch(() => {});
            assert.deepEqual(await agreement(page), { field: line, line }, name);
        }
        // A pasted paragraph types its text: its first line break is Enter, and
        // what follows is dropped, as keys typed while the game draws are.
        await page.evaluate(() => {
            const data = new DataTransfer();
            data.setData('text/plain', '\nGet crowbar!\nn\nscore\n');
            document.getElementById('command').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
        });
        await page.waitForFunction(() => document.getElementById('screen').children[1].textContent.startsWith(' Took crowbar.'));
        await page.waitForTimeout(100);
        assert.deepEqual(await agreement(page), { field: '', line: '' });
        assert.deepEqual(page.errors, []);
        await context.close();
    });
});
