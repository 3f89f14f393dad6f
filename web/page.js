// The page around one game, run before the game's module starts: it draws
// the cells the web console hands over as rows of real text, queues keys and
// clicks for the console to read, keeps the save folder in IndexedDB, offers
// the save as a download and a file as the save, and shows a fault's report.
// It knows the screen only as cells: every rule of the game is in the module.
// The first screen comes up before the module has even compiled: the build ran
// the game to its first key and recorded what it handed over; the page draws
// that recording, starts the module once it is painted, and takes the same
// frames from the module as already shown.
var Module = {};
(function () {
    'use strict';
    const Width = 80, Height = 21;
    const Paste_Limit = 1000;     // far more than a command line holds
    const Load_Limit = 1 << 17;   // more than any save; the game refuses what is bigger
    const Queue_Limit = 4096;
    const folder = '/save';

    const screen = document.getElementById('screen');
    const note = document.getElementById('note');
    const announcer = document.getElementById('announce');
    const fault = document.getElementById('fault');
    const again = document.getElementById('again');
    const saveName = document.body.dataset.save;

    const rows = [];
    const shown = [];  // what each row element shows, as its cells and cursor
    for (let y = 0; y < Height; ++y) {
        const row = document.createElement('div');
        row.textContent = ' '.repeat(Width);
        screen.append(row);
        rows.push(row);
        shown.push('');
    }

    const queue = [];
    let waiter = null;
    let finished = false;
    let spoken = '';
    // The game draws its first screen while the save folder is still being
    // read in from IndexedDB; it is handed no event while the folder is being
    // read, so no command sees it half read.
    let folderRead = false;

    function wakeGame() {
        if (waiter && folderRead && queue.length) {
            const wake = waiter;
            waiter = null;
            wake();
        }
    }

    function push(event) {
        if (finished || queue.length >= Queue_Limit)
            return;
        queue.push(event);
        wakeGame();
    }

    function key(ch) {
        push({type: 0, value: ch, row: 0, buttons: 0});
    }

    function tell(text) {
        note.textContent = text;
    }

    // Drawing

    // A row is a run of spans, one per stretch of cells in the same colours;
    // the cursor's cell is a span of its own.
    function drawRow(cells, y, cursor) {
        const spans = [];
        let run = '';
        let attr = -1;
        const close = extra => {
            if (run) {
                const span = document.createElement('span');
                span.className = 'f' + (attr & 15) + ' b' + (attr >> 4) + extra;
                span.textContent = run;
                spans.push(span);
            }
            run = '';
        };
        for (let x = 0; x < Width; ++x) {
            const cell = cells[y * Width + x];
            const a = cell >> 8;
            if (a !== attr || x === cursor) {
                close('');
                attr = a;
            }
            run += String.fromCharCode(cell & 255 || 32);
            if (x === cursor) {
                close(' cursor');
                attr = -1;
            }
        }
        close('');
        rows[y].replaceChildren(...spans);
    }

    function rowText(y) {
        return rows[y].textContent;
    }

    // After each whole screen the live region reads what changed for the
    // player: on the main screen (its top row is the lit menu bar) the rows
    // between the bar and the prompt, where the cursor waits; on the help and
    // ending screens every row. Wrapped lines are joined back into sentences.
    function announce(cells, cursorRow) {
        const main = (cells[0] >> 12) !== 0;
        const from = main ? 1 : 0;
        const to = main ? Math.min(cursorRow, Height) : Height;
        const paragraphs = [];
        let current = [];
        for (let y = from; y < to; ++y) {
            const line = rowText(y).trim();
            if (line) {
                current.push(line);
                // The room line is read on its own, apart from the description below it.
                if (main && paragraphs.length === 1 && current.length === 1) {
                    paragraphs.push(line);
                    current = [];
                }
            } else if (current.length) {
                paragraphs.push(current.join(' '));
                current = [];
            }
        }
        if (current.length)
            paragraphs.push(current.join(' '));
        let text = paragraphs.join('\n');
        // The same words again are still news: make the region change.
        if (text === spoken)
            text += '\u00a0';
        spoken = text;
        announcer.textContent = text;
    }

    // Scaling: the largest whole-pixel font whose 80 x 21 cells fit the window
    // above the controls.
    let cellRatio = 0;
    function fit() {
        if (!cellRatio) {
            const probe = document.createElement('span');
            probe.style.cssText = 'position:absolute;visibility:hidden;font-size:100px;white-space:pre';
            probe.textContent = 'M'.repeat(Width);
            screen.append(probe);
            cellRatio = probe.getBoundingClientRect().width / Width / 100 || 0.6;
            probe.remove();
        }
        const controls = document.getElementById('controls').getBoundingClientRect().height + 24;
        const width = window.innerWidth - 16;
        const height = window.innerHeight - controls - 16 - (fault.hidden ? 0 : fault.offsetHeight);
        const size = Math.max(6, Math.floor(Math.min(width / (Width * cellRatio), height / (Height * 1.25))));
        screen.style.fontSize = size + 'px';
        screen.style.lineHeight = Math.round(size * 1.25) + 'px';
        for (const row of rows)
            row.style.height = Math.round(size * 1.25) + 'px';
    }
    window.addEventListener('resize', fit);

    // Keys: printable characters, Enter and Backspace as the game reads them;
    // every other key is a key without a character. Shortcuts with Ctrl, Alt
    // or Meta stay the browser's, and so do Tab (it reaches the controls) and
    // the function keys. On a control, the keys that work it are its own.
    function onControl(target) {
        return target && target !== screen && target.closest &&
            target.closest('button, input, select, textarea, a[href]');
    }

    document.addEventListener('keydown', event => {
        if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing)
            return;
        const control = onControl(event.target);
        if (control && ['Enter', ' ', 'Tab', 'Escape'].includes(event.key))
            return;
        let ch = 0;
        if (event.key === 'Enter')
            ch = 13;
        else if (event.key === 'Backspace')
            ch = 8;
        else if (event.key.length === 1 && event.key.charCodeAt(0) >= 32 && event.key.charCodeAt(0) < 127)
            ch = event.key.charCodeAt(0);
        if (event.key !== 'Tab' && !/^F[0-9]+$/.test(event.key))
            event.preventDefault();
        if (control)
            screen.focus();
        key(ch);
    });

    // A paste types its text: a line break is Enter, and anything the
    // keyboard could not type is a key without a character.
    document.addEventListener('paste', event => {
        if (onControl(event.target))
            return;
        event.preventDefault();
        const text = (event.clipboardData && event.clipboardData.getData('text/plain')) || '';
        const typed = text.slice(0, Paste_Limit).replace(/\r\n?/g, '\n');
        for (const c of typed) {
            const code = c.charCodeAt(0);
            key(c === '\n' ? 13 : c.length === 1 && code >= 32 && code < 127 ? code : 0);
        }
    });

    // The mouse: a left press, and each new cell passed with the left button
    // held, as a terminal reports them. Other buttons and modified clicks are
    // not the game's.
    let lastCell = '';
    function cellAt(event) {
        const box = screen.getBoundingClientRect();
        const x = Math.floor((event.clientX - box.left) / (box.width / Width));
        const y = Math.floor((event.clientY - box.top) / (box.height / Height));
        return x >= 0 && x < Width && y >= 0 && y < Height ? {x, y} : null;
    }
    function plainLeft(event, held) {
        return held === 1 && !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
    }
    screen.addEventListener('mousedown', event => {
        screen.focus({preventScroll: true});
        const cell = cellAt(event);
        if (!cell || event.button !== 0 || !plainLeft(event, 1))
            return;
        if (cell.y === 0)
            event.preventDefault(); // a drag along the bar selects no text
        lastCell = cell.x + ',' + cell.y;
        push({type: 1, value: cell.x, row: cell.y, buttons: 1});
    });
    screen.addEventListener('mousemove', event => {
        const cell = cellAt(event);
        if (!cell || !plainLeft(event, event.buttons))
            return;
        const at = cell.x + ',' + cell.y;
        if (at === lastCell)
            return;
        lastCell = at;
        push({type: 1, value: cell.x, row: cell.y, buttons: 1});
    });

    // Storage: the save folder is IndexedDB's, read in while the game starts.
    // Answers true once IndexedDB and the folder agree, false when IndexedDB
    // refused, null when it gave no answer in time.
    function sync(populate, limit) {
        return new Promise(resolve => {
            const timer = setTimeout(() => resolve(null), limit);
            try {
                FS.syncfs(populate, failed => {
                    clearTimeout(timer);
                    resolve(!failed);
                });
            } catch (e) {
                clearTimeout(timer);
                resolve(false);
            }
        });
    }

    // The page's own reads and writes of the folder run one after another:
    // a read in the middle of a write could bring back the file the write
    // replaces.
    let folderWork = Promise.resolve();
    function inFolder(task) {
        const done = folderWork.then(task);
        folderWork = done.catch(() => {});
        return done;
    }

    function readFolder(first) {
        folderRead = false;
        inFolder(() => sync(true, 5000)).then(read => {
            if (first && read === false)
                tell('This browser keeps no saved games here: save answers its write error.');
            else if (first && read === null)
                tell('Saved games could not be read in this browser.');
            folderRead = true;
            wakeGame();
        });
    }

    Module.preInit = [function () {
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        FS.chdir(folder);
        readFolder(true);
    }];

    // Another tab of the same game may have saved since this one read the
    // folder in: when the page comes back into view or focus while the game
    // waits for a key, the folder is read in again before the next key.
    function readAgain() {
        if (!document.hidden && waiter && folderRead && !finished)
            readFolder(false);
    }
    document.addEventListener('visibilitychange', readAgain);
    window.addEventListener('focus', readAgain);

    document.getElementById('download').addEventListener('click', async () => {
        let bytes;
        try {
            bytes = await inFolder(() => FS.readFile(folder + '/' + saveName));
        } catch (e) {
            tell('There is no saved game yet: type save first.');
            return;
        }
        const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
        const link = document.createElement('a');
        link.href = url;
        link.download = saveName;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
        tell('Downloaded ' + saveName + '.');
    });

    // A chosen file goes in place as the save, cut at a size no save reaches;
    // the game's own checks judge it at resume.
    async function loadSave(file) {
        try {
            const bytes = new Uint8Array(await file.slice(0, Load_Limit).arrayBuffer());
            const kept = await inFolder(() => {
                FS.writeFile(folder + '/' + saveName, bytes);
                return sync(false, 10000);
            });
            tell(kept ? 'Loaded ' + file.name + ' as the saved game: type resume to play it.'
                      : 'The file is in place for resume, but this browser could not keep it.');
        } catch (e) {
            tell('The file could not be read.');
        }
        screen.focus();
    }

    const chooser = document.getElementById('load-file');
    document.getElementById('load').addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', () => {
        const file = chooser.files && chooser.files[0];
        chooser.value = '';
        if (file)
            loadSave(file);
    });

    // A file dropped on the page is loaded the same way, and the browser
    // does not leave the game to show it.
    document.addEventListener('dragover', event => event.preventDefault());
    document.addEventListener('drop', event => {
        event.preventDefault();
        const file = event.dataTransfer && event.dataTransfer.files[0];
        if (file && !finished)
            loadSave(file);
    });

    // The WebAssembly is written into the page gzipped, as base64, in an
    // element of its own (the build packs it there). The browser's own
    // decoder makes it bytes at once where it has one and its own
    // decompressor unpacks them as soon as the page has been read; it
    // compiles while the first screen is painted and the module's script is
    // compiled and run, and the module instantiates it once it has its
    // imports ready.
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

    again.addEventListener('click', () => location.reload());

    // The module's script is in the page as a template's, so that it neither
    // compiles nor runs before the first screen is painted.
    // The WebAssembly and the module's script come after this script in the
    // page: a frame or the timer can come while the parser is still reading
    // them, and then the module starts once the page has been read.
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

    function stop() {
        finished = true;
        queue.length = 0;
        again.hidden = false;
    }

    // A fault of the program: its report on the page, not a blank screen.
    const reports = [];
    // The report as the program wrote it, then what the browser adds, less
    // the build tools' advice to their own users.
    function showFault(what) {
        stop();
        tell('');
        fault.hidden = false;
        const lines = reports.concat(what ? [String(what).replace(/ Build with -s ASSERTIONS=1 for more info\.$/, '')] : []);
        fault.textContent = 'The game stopped because of a fault in the program.\n' +
            lines.filter((line, i) => lines.indexOf(line) === i).join('\n');
        fit();
        again.focus();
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

    // The web console's side.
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
                css += '#screen .f' + i + ' { color: ' + rgb + '; }\n#screen .b' + i + ' { background: ' + rgb + '; }\n';
                if (i === 0)
                    document.body.style.background = rgb;
            }
            const sheet = document.createElement('style');
            sheet.textContent = css;
            document.head.append(sheet);
        },
        present(cells, x, y, complete) {
            if (expected.length) {
                const next = expected.shift();
                if (next.x === x && next.y === y && next.complete === complete &&
                    next.cells.length === cells.length && next.cells.every((cell, i) => cell === cells[i]))
                    return;
                expected.length = 0;
                handingOver = false;
            }
            for (let row = 0; row < Height; ++row) {
                const cursor = row === y ? x : -1;
                const now = cells.subarray(row * Width, (row + 1) * Width).join(',') + ';' + cursor;
                if (now !== shown[row]) {
                    shown[row] = now;
                    drawRow(cells, row, cursor);
                }
            }
            if (complete) {
                announce(cells, y);
                // When the first screen was painted, for the benchmark.
                if (!screen.dataset.firstFrame)
                    requestAnimationFrame(() => { screen.dataset.firstFrame = performance.now().toFixed(1); });
            }
            screen.dataset.frames = String(Number(screen.dataset.frames || 0) + 1);
        },
        take() {
            if (!screen.dataset.ready) {
                // The game has drawn its first screen and reads keys: the
                // ones queued since the recording was shown are its own.
                expected.length = 0;
                handingOver = false;
                screen.dataset.ready = performance.now().toFixed(1);
            }
            return folderRead ? queue.shift() : undefined;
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
            if (finished)
                return;
            stop();
            tell('The game has ended.');
            again.focus();
        },
    };

    // The first screen from the recording, through the same drawing as the
    // module's frames; the module's own first frames, while they match it,
    // are then taken as shown.
    let shownLook = '';
    let expected = [];
    let handingOver = false;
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
})();
