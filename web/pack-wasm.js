// Run by the build on each linked page: the WebAssembly the linker wrote into
// the module's script as a base64 data URL is taken out of the script, gzipped
// and written back as base64 in an element of its own before the script's
// template. The page is about 40% shorter for the browser to read before it
// shows the first screen, the script is that much shorter to compile, and the
// page's script unpacks and compiles the WebAssembly while the module's script
// is compiled and run. The data URL stays, empty, so the module looks for no
// file of its own.
//   node pack-wasm.js page.html
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const file = process.argv[2];
let page = fs.readFileSync(file, 'latin1');
function fail(why) {
    throw new Error(`${file}: ${why}`);
}
// The data URL with its base64 (the module's script also names the prefix alone).
const found = [...page.matchAll(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/g)];
if (found.length !== 1)
    fail('not exactly one WebAssembly written in as base64');
const wasm = Buffer.from(found[0][1], 'base64');
if (wasm.readUInt32LE(0) !== 0x6d736100)
    fail('the base64 in the page is no WebAssembly');
const end = found[0].index + found[0][0].length;
page = page.slice(0, end - found[0][1].length) + page.slice(end);
const template = '<template id="game">';
if (page.split(template).length !== 2)
    fail('not exactly one template for the module\'s script');
const packed = zlib.gzipSync(wasm, { level: 9 }).toString('base64');
page = page.replace(template, `<script type="application/gzip" id="wasm">${packed}</script>\n${template}`);
fs.writeFileSync(file, page, 'latin1');
