// Start and end: the WebAssembly unpacked and compiled while the recorded
// first screen is shown, the module's script started once that screen is
// painted, the web console's side of the module (Module.page), the live
// region, the end of the game and a fault's report.
// The first screen comes up before the module has even compiled: the build
// ran the game to its first key and recorded what it handed over; the page
// draws that recording and takes the same frames from the module as already
// shown.

// The WebAssembly is written into the page gzipped, as base64, in an element
// of its own (the build packs it there). The browser's own decoder makes it
// bytes at once where it has one and its own decompressor unpacks them as
// soon as the page has been read; it compiles while the first screen is
// painted and the module's script is compiled and run, and the module
// instantiates it once it has its imports ready.
let compiled = null;
function compileWasm() {
    const text = document.getElementById('wasm').textContent;
    const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
                                        : Uint8Array.from(atob(text), c => c.charCodeAt(0));
    const unpack = new DecompressionStream('gzip');
    const writer = unpack.writable.getWriter();
    writer.write(bytes).catch(() => {});
    writer.close().catch(() => {});
    return new Response(unpack.readable).arrayBuffer().then(code => WebAssembly.compile(code));
}
function startWasm() {
    if (compiled)
        return;
    compiled = compileWasm();
    compiled.catch(() => {}); // reported when the module instantiates it
}
document.addEventListener('DOMContentLoaded', startWasm);
Module.instantiateWasm = (imports, receive) => {
    compiled.then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
        .catch(error => showFault(error));
    return {};
};

// The module's script is in the page as a template's, so that it neither
// compiles nor runs before the first screen is painted. The WebAssembly and
// the module's script come after this script in the page: a frame or the
// timer can come while the parser is still reading them, and then the module
// starts once the page has been read.
let moduleStarted = false;
function startModule() {
    if (moduleStarted)
        return;
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', startModule, { once: true });
        return;
    }
    moduleStarted = true;
    startWasm();
    const script = document.createElement('script');
    script.textContent = document.getElementById('game').content.textContent;
    // In a task of its own, after the unpacking has started.
    setTimeout(() => document.body.append(script));
}

// The game over or stopped: the old screen waits for nothing any more, and
// the page says so with Play again on the screen.
function stop(why) {
    finished = true;
    queue.length = 0;
    field.blur();
    document.documentElement.classList.add('over');
    document.getElementById('over-text').textContent = why;
    over.hidden = false;
    drawGrid(true);
    fit();
    again.focus();
}
again.addEventListener('click', () => location.reload());
over.addEventListener('click', event => {
    if (event.target !== again)
        location.reload();
});

// A fault of the program: its report on the page, not a blank screen. The
// report as the program wrote it, then what the browser adds, less the
// build tools' advice to their own users.
const reports = [];
function showFault(what) {
    tell('');
    fault.hidden = false;
    const lines = reports.concat(what ? [String(what).replace(/ Build with -s ASSERTIONS=1 for more info\.$/, '')] : []);
    fault.textContent = 'The game stopped because of a fault in the program.\n' +
        lines.filter((line, i) => lines.indexOf(line) === i).join('\n');
    stop('The game has stopped.');
}
Module.print = () => {};
Module.printErr = text => {
    reports.push(text);
    if (reports.length > 20)
        reports.shift();
};
Module.onAbort = what => showFault(what);
window.addEventListener('error', event => showFault(event.message));
window.addEventListener('unhandledrejection', event => showFault(event.reason));

// The live region says what the game narrates. The same words again are
// still news: the region is made to change.
let spoken = '';
function narrate(text) {
    if (text === spoken)
        text += '\u00a0';
    spoken = text;
    announcer.textContent = text;
}

// Resolved once the game runs and reads keys: its world is built.
let gameStarted;
const gameRunning = new Promise(resolve => { gameStarted = resolve; });

// The web console's side.
let shownLook = '';
let expected = [];
let handingOver = false;
Module.page = {
    setup(title, palette) {
        const look = title + '\n' + palette.join(',');
        if (look === shownLook)
            return;
        shownLook = look;
        document.title = title;
        fit();
        let css = '';
        for (let i = 0; i < palette.length / 3; ++i) {
            const rgb = 'rgb(' + palette[3 * i] + ', ' + palette[3 * i + 1] + ', ' + palette[3 * i + 2] + ')';
            css += '.f' + i + ' { color: ' + rgb + '; }\n.b' + i + ' { background: ' + rgb + '; }\n';
            if (i === 0)
                document.body.style.background = rgb;
        }
        const sheet = document.createElement('style');
        sheet.textContent = css;
        document.head.append(sheet);
    },
    present(cells, x, y, complete, notice = false) {
        if (expected.length) {
            const next = expected.shift();
            if (next.x === x && next.y === y && next.complete === complete &&
                next.cells.length === cells.length && next.cells.every((cell, i) => cell === cells[i]))
                return;
            expected.length = 0;
            handingOver = false;
        }
        show(cells, x, y, complete, notice);
        // When the first screen was painted, for the benchmark.
        if (complete && !screen.dataset.firstFrame)
            requestAnimationFrame(() => { screen.dataset.firstFrame = performance.now().toFixed(1); });
        screen.dataset.frames = String(Number(screen.dataset.frames || 0) + 1);
    },
    narrate,
    take() {
        if (!screen.dataset.ready) {
            // The game has drawn its first screen and reads keys: the
            // ones queued since the recording was shown are its own.
            expected.length = 0;
            handingOver = false;
            screen.dataset.ready = performance.now().toFixed(1);
            gameStarted();
        }
        const event = queue.shift();
        if (!queue.length)
            setTimeout(syncField);
        return event;
    },
    wait() {
        return new Promise(resolve => {
            waiter = resolve;
            wakeGame();
        });
    },
    discard() {
        // Keys typed at the recorded first screen were typed at a drawn
        // screen: the game's dropping of keys pressed while it drew its
        // first one leaves them.
        if (!handingOver)
            queue.length = 0;
    },
    ended() {
        if (!finished)
            stop('The game is over.');
    },
    readSave,
    writeSave,
};

// The first screen from the recording, through the same drawing as the
// module's frames; the module's own first frames, while they match it, are
// then taken as shown.
try {
    const first = JSON.parse(document.getElementById('first-screen').textContent);
    Module.page.setup(first.title, first.palette);
    for (const frame of first.frames)
        Module.page.present(Uint16Array.from(frame.cells), frame.x, frame.y, frame.complete);
    expected = first.frames;
    handingOver = true;
} catch (e) {
    expected = [];
}
// After the frame that paints it; a page opened out of sight paints no
// frame until it is shown, and starts the module anyway.
requestAnimationFrame(() => setTimeout(startModule));
setTimeout(startModule, 500);
