# The Linux program's text as the Windows program shows it: the help screen's
# two lines about the platform differ (indented on the screen, not in the
# screen-reader mode), and nothing else.
s/^\( \?\)To quit, press Ctrl-C or close the terminal; anything unsaved is lost\.$/\1Recommend launching game through a shortcut, don't launch through cmd.exe./
s/^\( \?\)Started from a shell, Ctrl-Z suspends the game and fg returns to it\.$/\1To change font, click top-left icon : properties : font, Consolas >= 26 best./
