// Drawing: the cells the web console hands over, shown either as the 80 x 21
// grid of real text or, where the grid would be too small to read, as a
// reading column made from the same cells: the screen's rows joined back
// into its paragraphs, each run of cells in its own colours, the menu bar as
// buttons, the status panel in a few short lines. Nothing here knows a rule
// of the game; the column knows only where the screen keeps what.

const Width = 80, Height = 21;
const Prompt_Row = 15, Prompt_Column = 4;
const Readable = 12; // CSS px: a grid below this is shown as the column
const Bar = ' New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help ';
const Exit_Labels = ['N', 'S', 'E', 'W', 'NE', 'NW', 'SE', 'SW', 'U', 'D'];
const Exit_Names = ['north', 'south', 'east', 'west', 'north-east', 'north-west', 'south-east', 'south-west',
                    'up', 'down'];

const play = document.getElementById('play');
const screen = document.getElementById('screen');
const column = document.getElementById('column');
const story = document.getElementById('story-text');
const status = document.getElementById('status');
const replyText = document.getElementById('reply');
const barButtons = document.getElementById('bar');

const rows = [];
const shown = []; // what each row element shows, as its cells and cursor
for (let y = 0; y < Height; ++y) {
    const row = document.createElement('div');
    row.textContent = ' '.repeat(Width);
    // The text is read out through the live region; only the bar is a control.
    if (y > 0)
        row.setAttribute('aria-hidden', 'true');
    screen.append(row);
    rows.push(row);
    shown.push('');
}

// The last screen presented: its cells (a copy: the module's memory moves
// on), the cursor and whether it waits for any key.
const current = { cells: new Uint16Array(Width * Height), x: 0, y: 0, notice: false, main: false };

function attrOf(cell) {
    return cell >> 8;
}

function charOf(cell) {
    return String.fromCharCode(cell & 255 || 32);
}

function colours(attr) {
    return 'f' + (attr & 15) + ' b' + (attr >> 4);
}

// The bar's labels, each with its columns.
const labels = [...Bar.matchAll(/[A-Za-z]+/g)].map(m => ({ text: m[0], from: m.index, to: m.index + m[0].length }));

function labelName(label, lit) {
    const exit = Exit_Labels.indexOf(label.text);
    if (exit < 0)
        return label.text;
    return 'Go ' + Exit_Names[exit] + (lit ? ', a way out here' : '');
}

// A row of the grid is a run of spans, one per stretch of cells in the same
// colours; the cursor's cell is a span of its own. On the top row each label
// of the bar is a span of its own, exposed as a button.
function drawRow(cells, y, cursor) {
    const spans = [];
    let run = '';
    let attr = -1;
    let label = null;
    const close = extra => {
        if (run) {
            const span = document.createElement('span');
            span.className = colours(attr) + extra;
            span.textContent = run;
            if (label) {
                span.setAttribute('role', 'button');
                span.setAttribute('aria-label', labelName(label, attr === Attr_Lit_Exit));
                span.dataset.column = String(label.from);
            } else if (y === 0) {
                span.setAttribute('aria-hidden', 'true');
            }
            spans.push(span);
        }
        run = '';
    };
    for (let x = 0; x < Width; ++x) {
        const cell = cells[y * Width + x];
        const a = attrOf(cell);
        const starts = y === 0 && labels.find(l => l.from === x || l.to === x);
        if (a !== attr || x === cursor || starts) {
            close('');
            attr = a;
            label = y === 0 ? labels.find(l => l.from === x) || null : null;
        }
        run += charOf(cell);
        if (x === cursor) {
            close(' cursor');
            attr = -1;
        }
    }
    close('');
    rows[y].replaceChildren(...spans);
}

function drawGrid(force) {
    for (let y = 0; y < Height; ++y) {
        const cursor = y === current.y && !finished ? current.x : -1;
        const now = current.cells.subarray(y * Width, (y + 1) * Width).join(',') + ';' + cursor;
        if (force || now !== shown[y]) {
            shown[y] = now;
            drawRow(current.cells, y, cursor);
        }
    }
}

// The command being typed, as the screen shows it after the prompt.
function gameLine() {
    if (!current.main || current.y !== Prompt_Row || finished)
        return '';
    let line = '';
    for (let x = Prompt_Column; x < current.x && x < Width; ++x)
        line += charOf(current.cells[Prompt_Row * Width + x]);
    return line;
}

// The column

// Cells [from, to) of a row as coloured pieces, trailing spaces dropped.
function pieces(y, from = 0, to = Width) {
    let end = to;
    while (end > from && charOf(current.cells[y * Width + end - 1]) === ' ')
        --end;
    const out = [];
    for (let x = from; x < end; ++x) {
        const cell = current.cells[y * Width + x];
        const last = out[out.length - 1];
        if (last && last.attr === attrOf(cell))
            last.text += charOf(cell);
        else
            out.push({ attr: attrOf(cell), text: charOf(cell) });
    }
    return out;
}

function textOf(parts) {
    return parts.map(p => p.text).join('');
}

function element(tag, parts, className) {
    const node = document.createElement(tag);
    if (className)
        node.className = className;
    for (const part of parts) {
        const span = document.createElement('span');
        span.className = colours(part.attr);
        span.textContent = part.text;
        node.append(span);
    }
    return node;
}

// The screen's rows [from, to) as paragraphs. Blank rows part them; within
// one, a row that the screen's word wrap broke (the next row's first word
// would not have fitted on it) is joined to the next, and any other row end
// is the text's own line break.
function paragraphs(from, to) {
    const found = [];
    let lines = [];
    const flush = () => {
        if (lines.length)
            found.push(lines);
        lines = [];
    };
    for (let y = from; y < to; ++y) {
        const row = pieces(y);
        const text = textOf(row);
        if (!text.trim()) {
            flush();
            continue;
        }
        const last = lines[lines.length - 1];
        if (last && last.length + (text.match(/^ *[^ ]*/)[0].length) > Width - 1 && text.startsWith(' ')) {
            last.parts.push(...row);
            last.length = text.length; // the joined row's own length decides the next join
        } else {
            lines.push({ parts: row, length: text.length });
        }
    }
    flush();
    // Each line without the screen's indent.
    return found.map(block => block.map(line => {
        const parts = line.parts.map(p => ({ ...p }));
        while (parts.length && !parts[0].text.trimStart()) parts.shift();
        if (parts.length)
            parts[0].text = parts[0].text.trimStart();
        return parts;
    }));
}

function paragraphElement(block, className) {
    const node = document.createElement('p');
    if (className)
        node.className = className;
    block.forEach((line, i) => {
        if (i)
            node.append(document.createElement('br'));
        node.append(...element('span', line).childNodes);
    });
    return node;
}

// The bar's labels as buttons that wrap, made once; a frame only marks which
// exits are lit.
const barLabels = labels.map(label => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label.text;
    button.dataset.column = String(label.from);
    barButtons.append(button);
    return button;
});

function drawBar() {
    labels.forEach((label, i) => {
        const lit = attrOf(current.cells[label.from]) === Attr_Lit_Exit;
        barLabels[i].classList.toggle('lit', lit);
        barLabels[i].setAttribute('aria-label', labelName(label, lit));
    });
}

// The status panel's fixed places: weight and relics on the first row, the
// inventory in two columns of three rows, the unlocked areas in three
// columns of four.
function drawStatus() {
    const lines = [];
    const counts = textOf(pieces(Prompt_Row + 2, 0, 50)).trim().split(/\s{2,}/).join(' · ');
    lines.push([{ attr: Attr_Light, text: counts }]);
    const carried = [];
    for (const [from, to] of [[1, 25], [25, 50]])
        for (let y = 18; y <= 20; ++y) {
            const entry = pieces(y, from, to);
            if (textOf(entry).trim())
                carried.push(entry);
        }
    const areas = [];
    for (const from of [50, 60, 70])
        for (let y = 17; y <= 20; ++y) {
            const area = textOf(pieces(y, from, from + 10)).trim();
            if (area)
                areas.push(area);
        }
    status.replaceChildren(element('p', lines[0], 'counts'));
    if (carried.length) {
        const list = document.createElement('p');
        list.className = 'carried';
        carried.forEach((entry, i) => {
            if (i)
                list.append(document.createTextNode(', '));
            const trimmed = entry.map(p => ({ ...p }));
            trimmed[0].text = trimmed[0].text.trimStart();
            trimmed[trimmed.length - 1].text = trimmed[trimmed.length - 1].text.trimEnd();
            list.append(...element('span', trimmed).childNodes);
        });
        status.append(list);
    }
    if (areas.length)
        status.append(element('p', [{ attr: Attr_Grey, text: 'Fast travel: ' + areas.join(', ') }], 'areas'));
}

function drawColumn() {
    column.classList.toggle('notice', !current.main);
    if (!current.main) {
        story.replaceChildren(...paragraphs(0, Height).map(block => paragraphElement(block)));
        replyText.replaceChildren();
        status.replaceChildren();
        return;
    }
    drawBar();
    const blocks = [];
    // The reply stands from row 1 to the first blank row; the room follows.
    let y = 1;
    while (y < Prompt_Row && textOf(pieces(y)).trim())
        ++y;
    const reply = paragraphs(1, y);
    const room = paragraphs(y, Prompt_Row);
    replyText.replaceChildren(...reply.map(block => paragraphElement(block)));
    room.forEach((block, i) => {
        if (i === 0) {
            blocks.push(paragraphElement([block[0]], 'room'));
            if (block.length > 1)
                blocks.push(paragraphElement(block.slice(1)));
        } else {
            blocks.push(paragraphElement(block, 'items'));
        }
    });
    story.replaceChildren(...blocks);
    drawStatus();
}

// Layout: the largest whole-pixel font whose 80 x 21 cells fit the visible
// area above the controls; below a readable size, the column instead. The
// visible area is the visual viewport where there is one: it shrinks when an
// on-screen keyboard opens.
let cellRatio = 0;
let columnView = false;

function visibleSize() {
    const view = window.visualViewport;
    return { width: view ? view.width : window.innerWidth, height: view ? view.height : window.innerHeight };
}

function fit() {
    if (!cellRatio) {
        const probe = document.createElement('span');
        probe.style.cssText = 'position:absolute;visibility:hidden;font-size:100px;white-space:pre';
        probe.textContent = 'M'.repeat(Width);
        screen.append(probe);
        cellRatio = probe.getBoundingClientRect().width / Width / 100 || 0.6;
        probe.remove();
    }
    const { width: viewWidth, height: viewHeight } = visibleSize();
    document.body.style.height = viewHeight + 'px';
    const controls = document.getElementById('controls');
    const controlsHeight = controls.getBoundingClientRect().height + 24;
    const width = viewWidth - 16;
    const height = viewHeight - controlsHeight - 16 - (fault.hidden ? 0 : fault.offsetHeight);
    const size = Math.floor(Math.min(width / (Width * cellRatio), height / (Height * 1.25)));
    const wasColumn = columnView;
    columnView = size < Readable;
    document.documentElement.classList.toggle('column-view', columnView);
    screen.hidden = columnView;
    column.hidden = !columnView;
    if (!columnView) {
        const cell = Math.max(6, size);
        const line = Math.round(cell * 1.25);
        screen.style.fontSize = cell + 'px';
        screen.style.lineHeight = line + 'px';
        for (const row of rows)
            row.style.height = line + 'px';
        // The command field lies over the prompt row, where the typed text shows.
        prompt.style.top = Prompt_Row * line + 'px';
        prompt.style.left = Prompt_Column * cell * cellRatio + 'px';
        prompt.style.height = line + 'px';
        prompt.style.width = (Width - Prompt_Column) * cell * cellRatio + 'px';
        controls.style.fontSize = Math.max(14, Math.round(cell * 0.55)) + 'px';
    } else {
        for (const property of ['top', 'left', 'height', 'width'])
            prompt.style[property] = '';
        controls.style.fontSize = '';
    }
    if (columnView && !wasColumn)
        drawColumn();
    if (!columnView && wasColumn)
        drawGrid(true);
    keepPromptInView();
}

// With the keyboard open, the prompt and the latest reply stay above it.
function keepPromptInView() {
    if (document.activeElement === field)
        prompt.scrollIntoView({ block: 'nearest' });
}

window.addEventListener('resize', fit);
if (window.visualViewport)
    window.visualViewport.addEventListener('resize', fit);

// A presented frame: the grid always (it is cheap and keeps the cursor's
// place), the column when it is the view.
function show(cells, x, y, complete, notice) {
    current.cells.set(cells);
    current.x = x;
    current.y = y;
    if (complete) {
        current.notice = notice;
        current.main = !notice;
    }
    drawGrid(false);
    if (columnView && complete)
        drawColumn();
    syncField();
}
