// The page around one game, run before the game's module starts. The build
// joins the files of web/page into this one script, in the order: common,
// screen, input, storage, start. It knows the screen only as cells: every
// rule of the game is in the module.

const note = document.getElementById('note');
const fault = document.getElementById('fault');
const over = document.getElementById('over');
const again = document.getElementById('again');
const announcer = document.getElementById('announce');

// Once the game has ended or stopped, it takes no more keys.
let finished = false;

function tell(text) {
    note.textContent = text;
}
