# Skarnwick 1: what the build, the packages and the pages say of this game,
# each said once here (docs/writing-a-game.md tells every field). The counts
# the code is compiled with are in GameConfig.h.
set(GAME_PROGRAM skarnwick1)
set(GAME_TITLE "Skarnwick 1")
set(GAME_SUBTITLE "Duskmere")
set(GAME_VERSION "1.0")
set(GAME_TAGLINE "Explore the countryside of an abandoned land lying in ruin.")
set(GAME_SAVE_FILE save.sk1)
# The web index's line after the title.
set(GAME_SUMMARY "the countryside of an abandoned land lying in ruin")
# The manual page's and the software centre's description of the world.
set(GAME_WORLD "It is set in the countryside of an abandoned land: a cemetery, a farm
with an extinct volcano, a forest, a fort, a garden, a hamlet, hills, an
inn, snow-capped peaks and a necromancer's tower.")
set(GAME_START_ROOM Shed)
set(GAME_ROOMS 60)
set(GAME_RELICS five)
set(GAME_AREAS cemetery farm forest fort garden hamlet hills inn peaks start tower)
