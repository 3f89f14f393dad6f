# The resources of both Windows programs, read back from the .exe files with
# icoutils: an icon of three sizes (16, 32 and 48 pixels at 32-bit colour),
# different for the two games, the asInvoker manifest, and version
# information under the game's title. Also: each program is one .exe that
# needs no DLL beside it (it imports system DLLs only), and the PNG files the
# icon generator writes for desktop themes are valid pictures.
# Usage: bash resources.sh <windows build dir>
set -u
build=$(realpath "$1")

# The scratch folder (made current) and failure counting of the plain-mode scripts.
. "$(dirname "$(realpath "$0")")/../e2e/plain.bash"

titles=("Skarnwick 1: Duskmere - 1.0" "Skarnwick 2: Stonevein - 1.0")
for n in 1 2; do
    exe="$build/skarnwick$n.exe"
    if [ ! -f "$exe" ]; then
        fail "no $exe"
        continue
    fi

    mkdir -p "$work/$n"
    wrestool -x -t 14 -o "$work/$n" "$exe" 2>/dev/null
    icon=$(find "$work/$n" -name '*.ico' | head -n 1)
    if [ -z "$icon" ]; then
        fail "skarnwick$n.exe has no icon"
        continue
    fi
    cp "$icon" "$work/icon$n.ico"
    sizes=$(icotool -l "$icon" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' | sort -n | tr '\n' ' ')
    [ "$sizes" = "16x16x32 32x32x32 48x48x32 " ] || fail "skarnwick$n.exe icon sizes: $sizes"
    # The images decode, and are the ones the icon generator drew.
    mkdir -p "$work/$n/png" "$work/$n/drawn"
    icotool -x -o "$work/$n/png" "$icon" || fail "skarnwick$n.exe: icon images do not decode"
    icotool -x -o "$work/$n/drawn" "$build/resources/skarnwick$n.ico"
    for image in "$work/$n/drawn"/*.png; do
        cmp -s "$image" "$work/$n/png/$(basename "$image" | sed "s/^skarnwick$n/$(basename "$icon" .ico)/")" ||
            fail "skarnwick$n.exe: icon image $(basename "$image") is not the drawn one"
    done

    manifest=$(wrestool -x --raw -t 24 "$exe")
    grep -q 'requestedExecutionLevel level="asInvoker"' <<< "$manifest" ||
        fail "skarnwick$n.exe: no asInvoker manifest"

    version=$(wrestool -x --raw -t 16 "$exe" | tr -d '\0')
    for field in FileDescription ProductName; do
        grep -qF "$field${titles[$((n - 1))]}" <<< "$version" ||
            fail "skarnwick$n.exe: version information lacks $field '${titles[$((n - 1))]}'"
    done
    grep -qF "LegalCopyrightCopyright (c) 2026 The Skarnwick authors. MIT licence." <<< "$version" ||
        fail "skarnwick$n.exe: version information names no copyright and licence"

    imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
    for dll in $imports; do
        case "$dll" in
        kernel32.dll | user32.dll | msvcrt.dll | advapi32.dll) ;;
        *) fail "skarnwick$n.exe needs $dll" ;;
        esac
    done

    # The theme PNGs: icotool reads them only if they are valid PNG files.
    pngs=()
    for size in 16 32 48; do
        pngs+=("$build/resources/skarnwick$n-$size.png")
    done
    icotool -c -o "$work/from-png$n.ico" "${pngs[@]}" 2>"$work/png-errors" ||
        fail "skarnwick$n PNG files: $(cat "$work/png-errors")"
done

if [ -f "$work/icon1.ico" ] && [ -f "$work/icon2.ico" ] && cmp -s "$work/icon1.ico" "$work/icon2.ico"; then
    fail "both games have the same icon"
fi

if [ "$failures" -eq 0 ]; then
    echo "Windows resources: all checks passed"
    exit 0
fi
exit 1
