// Seams between the engine and the front end.
#pragma once

// Shows the help screen and returns once the player has pressed a key. Filled by
// the front end; while null, "help" only answers with its reply.
extern void (*help_screen)();
