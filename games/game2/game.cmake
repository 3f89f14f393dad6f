# Skarnwick 2: what the build, the packages and the pages say of this game,
# each said once here (docs/writing-a-game.md tells every field). The counts
# the code is compiled with are in GameConfig.h.
set(GAME_PROGRAM skarnwick2)
set(GAME_TITLE "Skarnwick 2")
set(GAME_SUBTITLE "Stonevein")
set(GAME_VERSION "1.0")
set(GAME_TAGLINE "Explore a subterranean region deep beneath the surface of the earth.")
set(GAME_SAVE_FILE save.sk2)
# The web index's line after the title.
set(GAME_SUMMARY "a subterranean region deep beneath the earth")
# The manual page's and the software centre's description of the world.
set(GAME_WORLD "It is set in a subterranean region deep beneath the surface of the
earth: a quarry with stairs down to the main entrance, a guard barracks, a
domed central junction, an alchemist's laboratory, a mess with its kitchen,
a mine, a dammed stream with its caves, lost ruins beyond a maze of
catacombs, a sorcerer's sanctum behind a portal, a private archive and a
volcano.")
set(GAME_START_ROOM Crawl)
set(GAME_ROOMS 60)
set(GAME_RELICS five)
set(GAME_AREAS archive barracks core dam lab mess mine quarry ruins sanctum start volcano)
