# The resources of every Windows program, read back from the .exe files with
# icoutils: an icon of three sizes (16, 32 and 48 pixels at 32-bit colour),
# different for every game, the asInvoker manifest, and version
# information under the game's title. Also: each program is one .exe that
# needs no DLL beside it (it imports system DLLs only), and the PNG files the
# icon generator writes for desktop themes are valid pictures.
# Usage: bash resources.sh <windows build dir>
set -u
build=$(realpath "$1")

# The scratch folder (made current) and failure counting of the plain-mode scripts.
. "$(dirname "$(realpath "$0")")/../e2e/plain.bash"

. "$(dirname "$(realpath "$0")")/../../scripts/games.sh"
mapfile -t programs < <(game_programs "$build")
for program in "${programs[@]}"; do
    title=$(game_field "$build" "$program" title)
    exe="$build/$program.exe"
    if [ ! -f "$exe" ]; then
        fail "no $exe"
        continue
    fi

    mkdir -p "$work/$program"
    wrestool -x -t 14 -o "$work/$program" "$exe" 2>/dev/null
    icon=$(find "$work/$program" -name '*.ico' | head -n 1)
    if [ -z "$icon" ]; then
        fail "$program.exe has no icon"
        continue
    fi
    cp "$icon" "$work/icon-$program.ico"
    sizes=$(icotool -l "$icon" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' | sort -n | tr '\n' ' ')
    [ "$sizes" = "16x16x32 32x32x32 48x48x32 " ] || fail "$program.exe icon sizes: $sizes"
    # The images decode, and are the ones the icon generator drew.
    mkdir -p "$work/$program/png" "$work/$program/drawn"
    icotool -x -o "$work/$program/png" "$icon" || fail "$program.exe: icon images do not decode"
    icotool -x -o "$work/$program/drawn" "$build/resources/$program.ico"
    for image in "$work/$program/drawn"/*.png; do
        cmp -s "$image" "$work/$program/png/$(basename "$image" | sed "s/^$program/$(basename "$icon" .ico)/")" ||
            fail "$program.exe: icon image $(basename "$image") is not the drawn one"
    done

    manifest=$(wrestool -x --raw -t 24 "$exe")
    grep -q 'requestedExecutionLevel level="asInvoker"' <<< "$manifest" ||
        fail "$program.exe: no asInvoker manifest"

    version=$(wrestool -x --raw -t 16 "$exe" | tr -d '\0')
    for field in FileDescription ProductName; do
        grep -qF "$field$title" <<< "$version" ||
            fail "$program.exe: version information lacks $field '$title'"
    done
    grep -qF "LegalCopyrightCopyright (c) 2026 The Skarnwick authors. MIT licence." <<< "$version" ||
        fail "$program.exe: version information names no copyright and licence"

    imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
    for dll in $imports; do
        case "$dll" in
        kernel32.dll | user32.dll | msvcrt.dll | advapi32.dll) ;;
        *) fail "$program.exe needs $dll" ;;
        esac
    done

    # The theme PNGs: icotool reads them only if they are valid PNG files.
    pngs=()
    for size in 16 32 48; do
        pngs+=("$build/resources/$program-$size.png")
    done
    icotool -c -o "$work/from-png-$program.ico" "${pngs[@]}" 2>"$work/png-errors" ||
        fail "$program PNG files: $(cat "$work/png-errors")"
done

# Games with pictures of their own (games/<folder>/Icon.cpp) have icons of
# their own; a copied game keeps the picture it was copied with.
games="$(dirname "$(realpath "$0")")/../../games"
picture() { echo "$games/$(game_field "$build" "$1" folder)/Icon.cpp"; }
for one in "${programs[@]}"; do
    for other in "${programs[@]}"; do
        [[ "$one" < "$other" ]] && [ -f "$work/icon-$one.ico" ] && [ -f "$work/icon-$other.ico" ] &&
            ! cmp -s "$(picture "$one")" "$(picture "$other")" &&
            cmp -s "$work/icon-$one.ico" "$work/icon-$other.ico" && fail "$one and $other have the same icon"
    done
done

if [ "$failures" -eq 0 ]; then
    echo "Windows resources: all checks passed"
    exit 0
fi
exit 1
