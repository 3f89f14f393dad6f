// The recorder the build runs the game through under node to write down the
// page's first screen: the same main, engine and web console as the page, with
// the page's side replaced by one that keeps the title, the palette and every
// frame the console hands over. When the game first asks for a key its first
// screen is complete: the recording goes to the file named by
// SKARNWICK_FIRST_SCREEN as JSON, and the program ends there.
Module.page = (function () {
    'use strict';
    const fs = require('fs');
    const recording = {title: '', palette: [], frames: []};
    return {
        setup(title, palette) {
            recording.title = title;
            recording.palette = Array.from(palette);
        },
        present(cells, x, y, complete) {
            recording.frames.push({cells: Array.from(cells), x, y, complete});
        },
        take() {
            // '<' written as an escape, so the JSON cannot end the page's script element.
            const text = JSON.stringify(recording).replace(/</g, '\\u003c');
            fs.writeFileSync(process.env.SKARNWICK_FIRST_SCREEN, text + '\n');
            process.exit(0);
        },
        wait() {
            return new Promise(() => {});
        },
        discard() {},
        narrate() {},
        ended() {},
    };
})();
