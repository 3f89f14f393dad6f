// Run by the build on each linked page: the WebAssembly the linker wrote into
// the page as base64 is gzipped before it is written back as base64, so the
// page is about half as long and the browser has that much less to read
// before it shows the first screen. The page's script unpacks it with the
// browser's own decompressor.
//   node pack-wasm.js page.html
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const file = process.argv[2];
const page = fs.readFileSync(file, 'latin1');
// The data URL with its base64 (the module's script also names the prefix alone).
const found = [...page.matchAll(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/g)];
if (found.length !== 1)
    throw new Error(`${file}: not exactly one WebAssembly written in as base64`);
const from = found[0].index + found[0][0].length - found[0][1].length;
const to = from + found[0][1].length;
const wasm = Buffer.from(found[0][1], 'base64');
if (wasm.readUInt32LE(0) !== 0x6d736100)
    throw new Error(`${file}: the base64 in the page is no WebAssembly`);
const packed = zlib.gzipSync(wasm, { level: 9 }).toString('base64');
fs.writeFileSync(file, page.slice(0, from) + packed + page.slice(to), 'latin1');
