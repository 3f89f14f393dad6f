// Input: keys, the command field, pastes, the mouse and taps, all queued for
// the web console as the keys and clicks a terminal would send. The command
// field is what an on-screen keyboard types into (and what assistive
// technology reads as the line being typed): whatever it receives, however
// the keyboard delivers it, becomes the keys that make the same change, and
// the game's own line, as the screen shows it, is what the field then shows.

const Paste_Limit = 1000; // far more than a command line holds
const Queue_Limit = 4096;
const Modifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'Super', 'Hyper', 'Fn', 'FnLock',
                           'CapsLock', 'NumLock', 'ScrollLock', 'Symbol', 'SymbolLock']);

const prompt = document.getElementById('prompt');
const field = document.getElementById('command');
const keyboardButton = document.getElementById('keyboard');

const queue = [];
let waiter = null;

function wakeGame() {
    if (waiter && queue.length) {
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
    push({ type: Event_Key, value: ch, row: 0, buttons: 0 });
}

function click(x) {
    push({ type: Event_Click, value: x, row: 0, buttons: 1 });
}

// A character as a desktop keyboard sends it: printable ASCII as itself, a
// line break as Enter, anything else as a key without a character.
function keyFor(c) {
    const code = c.codePointAt(0);
    return c === '\n' ? 13 : code >= 32 && code < 127 ? code : 0;
}

function typeText(text) {
    for (const c of text.slice(0, Paste_Limit).replace(/\r\n?/g, '\n'))
        key(keyFor(c));
}

// The field and the game's line

let fieldShows = ''; // what the field held after the last change it was told of
let composing = false;

// Once the game has taken every key sent, its line is the truth.
function syncField() {
    if (composing || queue.length)
        return;
    const line = gameLine();
    if (field.value !== line)
        field.value = line;
    fieldShows = line;
    if (document.activeElement === field)
        field.setSelectionRange(line.length, line.length);
}

// The keys that turn what the field showed into what it holds now: one
// Backspace for each character past the common beginning, then the rest.
function sendChange() {
    const now = field.value;
    let same = 0;
    while (same < now.length && same < fieldShows.length && now[same] === fieldShows[same])
        ++same;
    for (let i = same; i < fieldShows.length; ++i)
        key(8);
    typeText(now.slice(same));
    fieldShows = now;
}

field.addEventListener('input', sendChange);
field.addEventListener('compositionstart', () => { composing = true; });
field.addEventListener('compositionend', () => {
    composing = false;
    if (field.value !== fieldShows)
        sendChange();
    syncField();
});
// Enter where the keyboard sends no key for it.
prompt.addEventListener('submit', event => {
    event.preventDefault();
    key(13);
});
field.addEventListener('focus', () => document.documentElement.classList.add('typing'));
field.addEventListener('blur', () => document.documentElement.classList.remove('typing'));

// Keys: printable characters, Enter and Backspace as the game reads them;
// every other key is a key without a character. Modifier keys alone, Tab,
// the function keys and shortcuts with Ctrl, Alt or Meta stay the browser's.
// On a control, the keys that work it are its own. Keys an on-screen
// keyboard leaves unnamed come as the field's input instead.
function onControl(target) {
    return target && target !== field && target.closest &&
        target.closest('button, input, select, textarea, a[href]');
}

document.addEventListener('keydown', event => {
    if (event.ctrlKey || event.altKey || event.metaKey || Modifiers.has(event.key) || event.key === 'Tab')
        return;
    if (event.isComposing || event.key === 'Unidentified' || event.keyCode === 229)
        return;
    if (/^F[0-9]+$/.test(event.key))
        return;
    const control = onControl(event.target);
    if (control && ['Enter', ' ', 'Escape'].includes(event.key))
        return;
    let ch = 0;
    if (event.key === 'Enter')
        ch = 13;
    else if (event.key === 'Backspace')
        ch = 8;
    else if ([...event.key].length === 1)
        ch = keyFor(event.key);
    event.preventDefault();
    if (control || event.target !== field)
        focusField();
    key(ch);
});

// A paste types its text.
document.addEventListener('paste', event => {
    if (onControl(event.target))
        return;
    event.preventDefault();
    typeText((event.clipboardData && event.clipboardData.getData('text/plain')) || '');
});

function focusField() {
    if (!finished && document.activeElement !== field)
        field.focus({ preventScroll: true });
}

// The mouse and taps. A left press, and each new cell passed with the left
// button held, as a terminal reports them; other buttons and modified
// clicks are not the game's. A tap is a click once the finger has left
// without scrolling. Where the game waits for any key, a click or tap on
// the game is that key; once it has ended, it plays again.
let lastCell = '';

function cellAt(event) {
    const box = screen.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) / (box.width / Width));
    const y = Math.floor((event.clientY - box.top) / (box.height / Height));
    return x >= 0 && x < Width && y >= 0 && y < Height ? { x, y } : null;
}

function plainLeft(event, held) {
    return held === 1 && !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
}

// A press on the game at a cell of the grid, or null for one off the bar.
function pressed(cell) {
    if (finished) {
        location.reload();
        return;
    }
    if (current.notice) {
        key(0);
        return;
    }
    if (cell && cell.y === 0) {
        lastCell = cell.x + ',' + cell.y;
        click(cell.x);
        return;
    }
    focusField();
}

// The pointer that pressed last: a tap's compatibility mouse events follow it.
let lastPointer = '';
let pressedAt = null; // where the mouse went down, to tell a click from a drag
screen.addEventListener('pointerdown', event => {
    lastPointer = event.pointerType;
    pressedAt = { x: event.clientX, y: event.clientY };
    if (event.pointerType === 'touch' || event.button !== 0 || !plainLeft(event, 1))
        return;
    const cell = cellAt(event);
    if (!cell)
        return;
    // A drag along the bar selects no text; elsewhere the screen's text can
    // be selected and copied, and a plain click brings the keys back to the
    // field (below).
    if (cell.y === 0)
        event.preventDefault();
    if (cell.y === 0 || finished || current.notice)
        pressed(cell);
});
screen.addEventListener('pointermove', event => {
    if (event.pointerType === 'touch' || finished || current.notice)
        return;
    const cell = cellAt(event);
    if (!cell || !plainLeft(event, event.buttons) || cell.y !== 0)
        return;
    const at = cell.x + ',' + cell.y;
    if (at === lastCell)
        return;
    lastCell = at;
    click(cell.x);
});
screen.addEventListener('pointerup', () => { lastCell = ''; });
// Taps, clicks that assistive technology makes on the bar's labels, and a
// click on the text that selected nothing.
screen.addEventListener('click', event => {
    const label = event.target.closest && event.target.closest('[role=button]');
    if (event.pointerType === 'touch')
        pressed(cellAt(event));
    else if (event.detail === 0 && label)
        pressed({ x: Number(label.dataset.column), y: 0 });
    else if (event.detail === 1 && !finished && !current.notice && pressedAt &&
             Math.abs(event.clientX - pressedAt.x) + Math.abs(event.clientY - pressedAt.y) < 4)
        focusField();
});
// A press on the bar, and a tap's compatibility mouse events, leave the
// focus in the field; a press taken as a key leaves it where the game's
// answer put it (Play again, after an ending).
screen.addEventListener('mousedown', event => {
    const cell = cellAt(event);
    if (finished || current.notice ||
        (document.activeElement === field && (lastPointer === 'touch' || (cell && cell.y === 0))))
        event.preventDefault();
});

// The column: its bar's buttons are the labels; a tap elsewhere is a tap on
// the game.
barButtons.addEventListener('mousedown', event => event.preventDefault());
barButtons.addEventListener('click', event => {
    const button = event.target.closest('button');
    if (!button)
        return;
    if (finished || current.notice)
        pressed(null);
    else
        click(Number(button.dataset.column));
});
column.addEventListener('click', event => {
    if (!event.target.closest('button'))
        pressed(null);
});
column.addEventListener('mousedown', event => {
    if (document.activeElement === field && !event.target.closest('button'))
        event.preventDefault();
});

// The keyboard button opens and closes the on-screen keyboard.
keyboardButton.addEventListener('mousedown', event => event.preventDefault());
keyboardButton.addEventListener('click', () => {
    if (document.activeElement === field)
        field.blur();
    else
        focusField();
});
field.addEventListener('focus', () => keyboardButton.setAttribute('aria-pressed', 'true'));
field.addEventListener('blur', () => keyboardButton.setAttribute('aria-pressed', 'false'));

// Touch devices get the keyboard button.
function touchSeen() {
    document.documentElement.classList.add('touch');
    keyboardButton.hidden = false;
}
if (navigator.maxTouchPoints > 0 || (window.matchMedia && matchMedia('(pointer: coarse)').matches))
    touchSeen();
document.addEventListener('pointerdown', event => {
    if (event.pointerType === 'touch')
        touchSeen();
}, { passive: true });
