# The screen-reader mode of both games on a pseudo-terminal (screen_reader.py).
# Usage: bash screen_reader.sh <skarnwick1> <skarnwick2> <tests-source-dir>
exec python3 "$3/e2e/screen_reader.py" "$@"
