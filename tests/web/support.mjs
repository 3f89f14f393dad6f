// What the browser tests and the benchmark share: the built pages and the
// plain-mode programs of the same checkout, a static server on 127.0.0.1, the
// Chromium on PATH driven by playwright-core, the winning routes, and helpers
// that type into a page and read its screen back as text.
import { spawnSync, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, createReadStream, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

export const root = resolve(fileURLToPath(import.meta.url), '../../..');
export const pages = resolve(process.env.SKARNWICK_WEB_DIR || join(root, 'build/web'));
const programs = resolve(process.env.SKARNWICK_PLAIN_DIR || join(root, 'build/debug'));

// The games the build made pages for (games.txt, a line of tab-separated
// fields per game): their program names, as the pages are named.
export const gamePrograms = readFileSync(join(pages, 'games.txt'), 'utf8').split('\n').filter(line => line)
    .map(line => line.split('\t')[0]);
export const Height = 21;

export function program(game) {
    return join(programs, `skarnwick${game}`);
}

// The commands of a game's winning route, in order.
export function route(game) {
    return readFileSync(join(root, `tests/routes/game${game}.txt`), 'utf8')
        .split('\n').filter(line => line.startsWith('> ')).map(line => line.slice(2));
}

// Runs the plain-mode program on the commands in a fresh folder, holding the
// save file `save` when one is given; answers its screens (each as 21 rows,
// trailing spaces removed) and the bytes of the save file it left, if any.
export function plain(game, commands, save = null) {
    const folder = mkdtempSync(join(tmpdir(), 'skarnwick-plain-'));
    try {
        if (save)
            writeFileSync(join(folder, `save.sk${game}`), save);
        const env = { ...process.env };
        delete env.TERM;
        const run = spawnSync(program(game), [], {
            cwd: folder, env, input: commands.map(c => c + '\n').join(''), maxBuffer: 1 << 26,
        });
        if (run.status !== 0)
            throw new Error(`plain-mode skarnwick${game} exited ${run.status}: ${run.stderr}`);
        const frames = run.stdout.toString('latin1').split('\f\n').slice(0, -1)
            .map(frame => frame.split('\n').slice(0, Height));
        let left = null;
        try {
            left = readFileSync(join(folder, `save.sk${game}`));
        } catch (e) { /* no save made */ }
        return { frames, save: left };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

const Types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// A static server for a folder (the pages folder unless told) on a free port
// of 127.0.0.1, adding `headers` to each file it answers; the folder itself
// answers its index.html. It notes each request's path and status in
// `requests`. `extra` maps further names to pages of the test's own. With
// `gzip`, files are sent compressed to a browser that takes it, as static
// hosts send them.
export async function serve({ folder = pages, headers = {}, extra = {}, gzip = false } = {}) {
    const requests = [];
    const server = createServer((request, response) => {
        const asked = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (Object.hasOwn(extra, asked.slice(1))) {
            requests.push({ path: asked, status: 200 });
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(extra[asked.slice(1)]);
            return;
        }
        let path = normalize(join(folder, asked));
        if (path === folder || path === folder + sep)
            path = join(folder, 'index.html');
        let size = -1;
        try {
            if (path.startsWith(folder + sep))
                size = statSync(path).isFile() ? statSync(path).size : -1;
        } catch (e) { /* missing */ }
        requests.push({ path: asked, status: size < 0 ? 404 : 200 });
        if (size < 0) {
            response.writeHead(404).end();
            return;
        }
        const type = Types[extname(path)] || 'application/octet-stream';
        if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
            const packed = gzipSync(readFileSync(path), { level: 9 });
            response.writeHead(200, { ...headers, 'Content-Type': type, 'Content-Encoding': 'gzip',
                                      'Content-Length': packed.length });
            response.end(packed);
            return;
        }
        response.writeHead(200, { ...headers, 'Content-Type': type, 'Content-Length': size });
        createReadStream(path).pipe(response);
    });
    await new Promise(done => server.listen(0, '127.0.0.1', done));
    const port = server.address().port; // kept for the addresses once it is closed
    return {
        requests,
        url: name => `http://127.0.0.1:${port}/${name}`,
        origin: () => `http://127.0.0.1:${port}`,
        close: () => {
            const closed = new Promise(done => server.close(done));
            server.closeAllConnections();
            return closed;
        },
    };
}

export function pageFile(game) {
    return 'file://' + join(pages, `skarnwick${game}.html`);
}

// Debian's Chromium as found on PATH; the registry's own browser download is
// never used.
export function chromiumPath() {
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
        } catch (e) { /* try the next name */ }
    }
    throw new Error('no chromium on PATH');
}

const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];

export function launch() {
    return chromium.launch({ executablePath: chromiumPath(), args });
}

// A browser on a profile kept in `folder`, as a player's own browser keeps
// its storage from one start to the next; closing the context closes it.
export function launchPersistent(folder) {
    return chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), args,
                                                      viewport: { width: 1000, height: 620 } });
}

// Waits until the game itself runs and reads keys: the first screen the
// page shows at once is the build's recording of it.
export async function ready(page) {
    await page.waitForFunction(() => document.getElementById('screen').dataset.ready);
}

// Opens a game page and waits for the game to run on its first screen.
export async function open(context, url) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', error => errors.push(error.message));
    page.errors = errors;
    await page.goto(url);
    await ready(page);
    return page;
}

// Each cell of the screen as drawn: its character, colour and background,
// and whether the cursor is on it.
export function cells(page) {
    return page.$$eval('#screen > div', all => all.map(row => [...row.children].flatMap(span => {
        const style = getComputedStyle(span);
        const cursor = span.classList.contains('cursor');
        return [...span.textContent].map(ch => ({ ch, colour: style.color, background: style.backgroundColor, cursor }));
    })));
}

export function frames(page) {
    return page.$eval('#screen', screen => Number(screen.dataset.frames || 0));
}

// The 21 rows as the page holds them, each exactly as its text content reads.
export function rows(page) {
    return page.$$eval('#screen > div', all => all.map(row => row.textContent));
}

export function trimmed(screenRows) {
    return screenRows.map(row => row.replace(/ +$/, ''));
}

// Waits until the page has presented more frames than `before`.
export async function framed(page, before) {
    await page.waitForFunction(count => Number(document.getElementById('screen').dataset.frames) > count,
                               before, { polling: 'raf', timeout: 10000 });
}

// The reply row of the screen now.
export async function reply(page) {
    return (await rows(page))[1].trimEnd();
}

// Types a command key by key and presses Enter; answers once its screen is drawn.
export async function command(page, text) {
    await page.keyboard.type(text);
    const before = await frames(page);
    await page.keyboard.press('Enter');
    await framed(page, before);
}
