// Storage: the saves, kept in IndexedDB (in the records the browser build
// has always used, so saves made by earlier pages still resume) and in the
// page's memory. Every question the game asks is answered within a few
// seconds however the browser's storage behaves: a save counts as stored
// only once the browser has confirmed it; one it could not store is kept
// until the page closes, and the game's reply says so. The connection is let
// go when another page deletes or upgrades the database, or the site's
// storage is cleared, and opened again for the next save. A file offered as
// the save is judged by the game's own checks before anything is replaced.

const Database = '/save', Version = 21, Store = 'FILE_DATA';
const Open_Limit = 2500, Save_Limit = 4000; // ms
const Load_Limit = 1 << 16; // the game refuses any save bigger than this

const saveName = document.body.dataset.save;
const saves = new Map(); // name: { bytes, time, stored }
let database = null;
let noStorage = false;

function record(name) {
    return Database + '/' + name;
}

function storageFactory() {
    try {
        return window.indexedDB || null;
    } catch (e) {
        return null; // a sandboxed frame may not even ask
    }
}

function withoutStorage() {
    if (noStorage)
        return;
    noStorage = true;
    tell('This browser keeps no saved games here: a save lasts until the page closes (Download save keeps a copy).');
}

function letGo(connection) {
    if (database === connection)
        database = null;
}

// The open database, or null when there is none within the limit.
function openDatabase() {
    if (database)
        return Promise.resolve(database);
    const factory = storageFactory();
    if (!factory) {
        withoutStorage();
        return Promise.resolve(null);
    }
    return new Promise(resolve => {
        let request;
        try {
            request = factory.open(Database, Version);
        } catch (e) {
            withoutStorage();
            resolve(null);
            return;
        }
        const timer = setTimeout(() => resolve(null), Open_Limit);
        request.onupgradeneeded = () => {
            const made = request.result;
            if (!made.objectStoreNames.contains(Store))
                made.createObjectStore(Store).createIndex('timestamp', 'timestamp', { unique: false });
        };
        request.onsuccess = () => {
            clearTimeout(timer);
            const connection = request.result;
            connection.onversionchange = () => {
                connection.close();
                letGo(connection);
            };
            connection.onclose = () => letGo(connection);
            database = connection;
            resolve(connection);
        };
        request.onerror = () => {
            clearTimeout(timer);
            resolve(null);
        };
    });
}

// One request in a transaction of its own: answers what it gave once the
// transaction is complete, `undefined` for nothing stored; 'closed' when the
// connection had gone, false on any failure or past the limit (the
// transaction aborted then, so that nothing changes later).
function transact(connection, mode, ask, limit) {
    return new Promise(resolve => {
        let transaction, request;
        try {
            transaction = connection.transaction([Store], mode, { durability: 'strict' });
            request = ask(transaction.objectStore(Store));
        } catch (e) {
            resolve(e && e.name === 'InvalidStateError' ? 'closed' : false);
            return;
        }
        const timer = setTimeout(() => {
            try {
                transaction.abort();
            } catch (e) { /* already over */ }
            resolve(false);
        }, limit);
        transaction.oncomplete = () => {
            clearTimeout(timer);
            resolve(request.result === undefined ? undefined : request.result);
        };
        transaction.onerror = transaction.onabort = () => {
            clearTimeout(timer);
            resolve(false);
        };
    });
}

// Runs a request, opening the database again once if it had been let go.
async function inDatabase(mode, ask, limit) {
    for (let tries = 0; tries < 2; ++tries) {
        const connection = await openDatabase();
        if (!connection)
            return false;
        const answer = await transact(connection, mode, ask, limit);
        if (answer !== 'closed')
            return answer;
        letGo(connection);
    }
    return false;
}

// The page's reads and writes of the saves run one after another.
let storageWork = Promise.resolve();
function inTurn(task) {
    const done = storageWork.then(task);
    storageWork = done.catch(() => {});
    return done;
}

// Reads this game's stored save into memory. The newer of the stored one
// and the one in memory wins, so the last save made in any tab is the one
// resume finds; a stored save that is gone (deleted elsewhere) goes.
let firstRead = true;
function readStored() {
    return inTurn(async () => {
        const entry = await inDatabase('readonly', store => store.get(record(saveName)), Open_Limit);
        const mine = saves.get(saveName);
        if (entry && entry.contents) {
            const time = entry.timestamp ? +entry.timestamp : 0;
            if (!mine || time >= mine.time)
                saves.set(saveName, { bytes: new Uint8Array(entry.contents), time, stored: true });
        } else if (entry === undefined && mine && mine.stored) {
            saves.delete(saveName);
        } else if (entry === false && firstRead && !noStorage) {
            tell('Saved games could not be read in this browser.');
        }
        firstRead = false;
    });
}

function readSave(name) {
    return inTurn(() => {
        const kept = saves.get(name);
        return kept ? kept.bytes : null;
    });
}

// Answers true once the browser has stored the bytes. Past the limit the
// answer is no, and the save is kept in memory either way.
function writeSave(name, bytes) {
    return inTurn(async () => {
        const time = Date.now();
        const entry = { timestamp: new Date(time), mode: 0o100666, contents: bytes };
        const stored = await Promise.race([
            inDatabase('readwrite', store => store.put(entry, record(name)), Save_Limit),
            new Promise(resolve => setTimeout(() => resolve(false), Save_Limit)),
        ]);
        saves.set(name, { bytes, time, stored: stored !== false });
        return stored !== false;
    });
}

readStored();

// Another tab of the same game may have saved since this one read the save:
// when the page comes back into view or focus, it is read again.
function readAgain() {
    if (!document.hidden && !finished)
        readStored();
}
document.addEventListener('visibilitychange', readAgain);
window.addEventListener('focus', readAgain);

document.getElementById('download').addEventListener('click', async () => {
    const bytes = await readSave(saveName);
    if (!bytes) {
        tell('There is no saved game yet: type save first.');
        return;
    }
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = saveName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    tell('Downloaded ' + saveName + '.');
});

// Whether the game would resume these bytes: asked of the game itself, which
// changes nothing in answering.
function saveFits(bytes) {
    if (bytes.length > Load_Limit)
        return false;
    const at = Module._malloc(Math.max(1, bytes.length));
    try {
        HEAPU8.set(bytes, at);
        return Module._web_save_fits(at, bytes.length) === 1;
    } finally {
        Module._free(at);
    }
}

// A chosen or dropped file replaces the save only once the game has found it
// a save of its own.
async function loadSave(file) {
    let bytes;
    try {
        bytes = new Uint8Array(await file.slice(0, Load_Limit + 1).arrayBuffer());
    } catch (e) {
        tell('The file could not be read.');
        return;
    }
    await gameRunning;
    if (finished)
        return;
    if (!saveFits(bytes)) {
        tell(file.name + ' is not a saved game of this adventure: the saved game is as it was.');
        return;
    }
    const stored = await writeSave(saveName, bytes);
    tell(stored ? 'Loaded ' + file.name + ' as the saved game: type resume to play it.'
                : 'Loaded ' + file.name + ' until the page closes: this browser did not store it.');
    focusField();
}

const chooser = document.getElementById('load-file');
document.getElementById('load').addEventListener('click', () => chooser.click());
chooser.addEventListener('change', () => {
    const file = chooser.files && chooser.files[0];
    chooser.value = '';
    if (file)
        loadSave(file);
});

// A file dropped on the page is loaded the same way, and the browser does
// not leave the game to show it.
document.addEventListener('dragover', event => event.preventDefault());
document.addEventListener('drop', event => {
    event.preventDefault();
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file && !finished)
        loadSave(file);
});
