// The page around one game, run before the game's module starts. The build
// joins the files of web/page into this one script, in the order: common,
// screen, input, storage, start. It knows the screen only as cells: every
// rule of the game is in the module.

const note = document.getElementById('note');
const fault = document.getElementById('fault');
const over = document.getElementById('over');
const again = document.getElementById('again');
const announcer = document.getElementById('announce');

// The numbers the page shares with the game's module: the types of the
// events it queues (Source/Console/Web/WebConsole.cpp reads them), and the
// attributes of the cells it picks out (con::Attr in Source/Console/Console.h).
const Event_Key = 0;
const Event_Click = 1;
const Attr_Grey = 2;
const Attr_Light = 3;
const Attr_Lit_Exit = 35; // light grey on the grey bar

// Once the game has ended or stopped, it takes no more keys.
let finished = false;

function tell(text) {
    note.textContent = text;
}
