# The Linux program's screens as the Windows program shows them: the help
# screen's two lines about the platform differ, and nothing else.
s/^ To quit, press Ctrl-C or close the terminal; anything unsaved is lost\.$/ Recommend launching game through a shortcut, don't launch through cmd.exe./
s/^ Started from a shell, Ctrl-Z suspends the game and fg returns to it\.$/ To change font, click top-left icon : properties : font, Consolas >= 26 best./
