#!/bin/sh
# SPDX-License-Identifier: MIT
# Continuous integration of the Windows build: cross-builds the core, digitcon,
# digitgen and the tests with
# mingw-w64 (the windows preset), runs clang-tidy on the Windows-only
# sources of the core, the window and the driver (make tidy-windows), runs the core's
# and digitgen's tests and
# digitcon's end-to-end cases and the window form's behaviour tests under
# Wine, in a Wine prefix of the build's own, then packs the downloads,
# digit-<version>-win64.zip and .msi (scripts/package-windows.sh), signed
# with a throwaway certificate made for the run, checks the signatures, and
# plays bundled puzzles with the digitcon.exe unpacked from the ZIP, whose
# output must match the Linux digitcon's byte for byte. Then the unpacked digitwin.exe runs under Wine on a private X server
# and tests/wine/digitwin_driver.exe plays it from outside through the Win32
# API; a screenshot of its window is compared with one of the Linux window
# (tests/wine/layout_compare.cpp). Last the MSI is installed silently in a
# new prefix, its files, shortcuts, uninstall entry and programs are checked
# there, and it is removed again. Installs the cross compiler, Wine, the X
# server, msitools' wixl, osslsigncode and icoutils from Debian when missing.
set -eu
cd "$(dirname "$0")/.."
repo=$(pwd)

scripts/install-deps.sh cmake ninja-build g++ googletest g++-mingw-w64-x86-64-posix wine64 util-linux icoutils \
    wixl osslsigncode openssl xvfb x11-utils x11-apps make clang-tidy

fail() {
    echo "ci-windows.sh: FAILED: $*" >&2
    exit 1
}

cmake --preset windows
cmake --build --preset windows
# clang-tidy on the Windows-only sources, from this build's compile database.
make tidy-windows

# The prefix and the settings of scripts/wine-run.sh, which runs every
# program of this script and of the tests under Wine.
WINEPREFIX="$(pwd)/build/windows/wine-prefix"
export WINEPREFIX
wineserver=/usr/lib/wine/wineserver
command -v wineserver >/dev/null 2>&1 && wineserver=$(command -v wineserver)

# One wineserver for the whole run, ended with it: one that a test starts
# would outlive it and keep each later test waiting for it to go. Exit code
# 2: one runs already (from scripts/wine-run.sh by hand); it is ended too.
mkdir -p "$WINEPREFIX"  # the wineserver works in it, also before it is made
"$wineserver" -p || [ $? -eq 2 ]
trap '"$wineserver" -k 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
# Makes or updates the prefix and starts its services before any test runs.
scripts/wine-run.sh --prepare

# Now and then a program started under Wine, among many at once, ends at
# once with nothing written; the windows test preset runs a failed test up
# to three times, so only a test that fails every time fails the run.
ctest --preset windows -j "$(nproc 2>/dev/null || echo 2)"

# ---- The downloads, signed ----
# A throwaway self-signed code-signing certificate, made for this run alone:
# it proves the signing, not the publisher.
signing=build/windows/signing-check
rm -rf "$signing" && mkdir -p "$signing"
signing_password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -nodes -subj "/CN=digit CI test signing" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$signing/key.pem" -out "$signing/cert.pem" \
    >"$signing/openssl.log" 2>&1 || { cat "$signing/openssl.log" >&2; fail "openssl req"; }
printf '%s' "$signing_password" | openssl pkcs12 -export -in "$signing/cert.pem" \
    -inkey "$signing/key.pem" -passout stdin -out "$signing/test.pfx" ||
    fail "openssl pkcs12"
rm -f "$signing/key.pem"
rm -f build/windows/digit-*-win64.zip build/windows/digit-*-win64.msi
DIGIT_SIGNING_CERTIFICATE="$signing/test.pfx" DIGIT_SIGNING_PASSWORD="$signing_password" \
    scripts/package-windows.sh
set -- build/windows/digit-*-win64.msi
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one digit-*-win64.msi in build/windows"
msi=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
set -- build/windows/digit-*-win64.zip
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one digit-*-win64.zip in build/windows"
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
echo "Checking $(basename "$zip")"
unpacked=build/windows/zip-check
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
folder="$unpacked/$(basename "$zip" .zip)"

# Exactly the three programs, the two texts and every bundled puzzle.
expected=$(
    printf '%s\n' digitwin.exe digitcon.exe digitgen.exe README.txt LICENSE.txt
    for puzzle in puzzles/*.txt; do echo "$puzzle"; done
)
actual=$(cd "$folder" && find . -type f | sed 's|^\./||')
if [ "$(echo "$expected" | sort)" != "$(echo "$actual" | sort)" ]; then
    echo "$expected" | sort >build/windows/zip-expected
    echo "$actual" | sort | diff build/windows/zip-expected - >&2 || true
    fail "the ZIP holds other files than expected (< missing, > extra)"
fi
# Each program runs on its own, as it is unpacked: it imports DLLs of
# Windows only, none of the compiler's runtime (libstdc++, libgcc,
# libwinpthread), which would have to lie beside it.
for program in digitwin.exe digitcon.exe digitgen.exe; do
    runtime_dlls=$(x86_64-w64-mingw32-objdump -p "$folder/$program" |
        awk '/DLL Name:/ { print $3 }' | grep -i '^lib' || true)
    [ -z "$runtime_dlls" ] || fail "$program needs $(echo "$runtime_dlls" | tr '\n' ' ')beside it"
done
# Each program of the ZIP and the MSI carry a signature of the certificate.
for signed in "$folder/digitwin.exe" "$folder/digitcon.exe" "$folder/digitgen.exe" "$msi"; do
    osslsigncode verify -CAfile "$signing/cert.pem" -in "$signed" >"$signing/verify.log" 2>&1 ||
        { cat "$signing/verify.log" >&2; fail "$(basename "$signed") has no valid signature"; }
done
echo "ci-windows.sh: the programs and the MSI are signed"
# Older Notepads read README.txt's Russian captions as UTF-8 by its byte
# order mark.
[ "$(head -c 3 "$folder/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "README.txt does not start with UTF-8's byte order mark"
# Notepad and the console want CR LF: no line of the texts may end in LF alone.
for text in README.txt LICENSE.txt; do
    [ -z "$(awk '!/\r$/ { print FNR; exit }' "$folder/$text")" ] ||
        fail "$text has a line that does not end in CR LF"
done

# The packed game plays as the Linux game does: started in its folder, as
# from a command prompt there, with the puzzle's Windows path.
[ -x build/dev/console/digitcon ] || {
    cmake --preset dev >/dev/null && cmake --build --preset dev --target digitcon >/dev/null
}
play_both() { # puzzle, answers typed
    printf "$2" | build/dev/console/digitcon "puzzles/$1" >build/windows/zip-linux.out
    printf "$2" | (cd "$folder" && "$repo/scripts/wine-run.sh" digitcon.exe "puzzles\\$1") \
        >build/windows/zip-windows.out
    cmp build/windows/zip-linux.out build/windows/zip-windows.out ||
        fail "the packed digitcon.exe on $1 writes other output than digitcon on Linux"
}
play_both easy-01.txt '\r\n'                # the auto-fill wins alone
play_both cydokyp1.txt '5\r\n8\r\n2\r\n1\r\n1\r\n0\r\n\r\n'   # a move, then leave
echo "ci-windows.sh: the ZIP's digitcon.exe plays as digitcon on Linux"

# ---- The worksheet: the same PDF as on Linux ----
# digitgen.exe finds Tahoma through GDI in the prefix's Fonts folder, where
# scripts/wine-run.sh --prepare put the files of fonts-wine, which the Linux
# digitgen embeds.
[ -x build/dev/digitgen/digitgen ] || cmake --build --preset dev --target digitgen >/dev/null
sheet_both() { # the sheet's arguments but its output
    build/dev/digitgen/digitgen sheet "$@" --out build/windows/sheet-linux.pdf ||
        fail "digitgen sheet $* on Linux"
    scripts/wine-run.sh "$folder/digitgen.exe" sheet "$@" --out build/windows/sheet-windows.pdf ||
        fail "the packed digitgen.exe sheet $*"
    cmp build/windows/sheet-linux.pdf build/windows/sheet-windows.pdf ||
        fail "the packed digitgen.exe sheet $* writes another PDF than digitgen on Linux"
}
sheet_both puzzles/medium-01.txt puzzles/hard-01.txt --answers --steps \
    --title "Урок 3 — Élève" --date 2027-01-02
sheet_both puzzles/easy-0*.txt --per-page 6 --paper letter --answers-only
echo "ci-windows.sh: the ZIP's digitgen.exe writes the worksheet that digitgen writes on Linux"

# ---- The window, played from outside ----
[ -x build/dev/window/digitwin ] || cmake --build --preset dev --target digitwin >/dev/null
work=build/windows/window-check
rm -rf "$work" && mkdir -p "$work"

# A private X server: -displayfd takes the first free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
qt_window=""
# The window's own prefix, made with the display at hand (the tests' prefix
# has none), with its own wineserver.
window_prefix="$(pwd)/build/windows/wine-window-prefix"
tests_prefix=$WINEPREFIX
end_window_check() {
    [ -z "$qt_window" ] || kill "$qt_window" 2>/dev/null || true
    WINEPREFIX="$window_prefix" "$wineserver" -k 2>/dev/null || true
    WINEPREFIX="$window_prefix-144" "$wineserver" -k 2>/dev/null || true
    WINEPREFIX="$window_prefix-msi" "$wineserver" -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    WINEPREFIX="$tests_prefix" "$wineserver" -k 2>/dev/null || true
}
trap end_window_check EXIT
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# The Linux window at start, as the layout's reference: Qt's window is the
# only one on the display with digitwin's class; it centres itself, and its
# client area lies below its menu bar, at the bottom of the window.
runtime=$(mktemp -d)
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" build/dev/window/digitwin >"$work/qt.log" 2>&1 &
qt_window=$!
i=0
qt_id=""
while [ -z "$qt_id" ] && [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
    qt_line=$(xwininfo -root -tree | grep '("digitwin" "digitwin")' | grep -v ' 1x1+' || true)
    qt_id=$(echo "$qt_line" | awk '{ print $1 }')
done
[ -n "$qt_id" ] || { cat "$work/qt.log" >&2; fail "the Linux digitwin showed no window"; }
sleep 1.5  # the separators come with the first timer tick
xwd -id "$qt_id" -silent >"$work/linux.xwd"
qt_height=$(echo "$qt_line" | sed 's/.* \([0-9]*\)x\([0-9]*\)+.*/\2/')
{ kill "$qt_window" && wait "$qt_window"; } 2>/dev/null || true
qt_window=""
rm -rf "$runtime"

# The driver plays the unpacked digitwin.exe; at start it holds still until
# the screen has been dumped.
WINEPREFIX="$window_prefix"
export WINEPREFIX
mkdir -p "$WINEPREFIX"
"$wineserver" -p || [ $? -eq 2 ]
scripts/wine-run.sh --prepare
scripts/wine-run.sh build/windows/tests/wine/digitwin_driver.exe "$folder" "$work/shot" \
    >"$work/driver.log" 2>&1 &
driver=$!
i=0
while [ ! -s "$work/shot" ] && kill -0 "$driver" 2>/dev/null && [ $i -lt 600 ]; do
    sleep 0.1
    i=$((i + 1))
done
shot_ok=false
if [ -s "$work/shot" ]; then
    xwd -root -silent >"$work/windows.xwd"
    touch "$work/shot.done"
    shot_ok=true
fi
driver_ok=true
wait "$driver" || driver_ok=false
cat "$work/driver.log"
$driver_ok || fail "the driver found faults in digitwin.exe (see above)"
$shot_ok || fail "the driver gave no place for the screenshot"

c++ -std=c++20 -O2 -I window/form -o "$work/layout_compare" tests/wine/layout_compare.cpp
# shellcheck disable=SC2046 # x and y of the client area
"$work/layout_compare" "$work/linux.xwd" 0 $((qt_height - 399)) \
    "$work/windows.xwd" $(awk '{ print $1, $2 }' "$work/shot") ||
    fail "the Windows window's layout differs from the Linux window's"
echo "ci-windows.sh: digitwin.exe plays from outside and has the Linux window's layout"

# The Win32 view's own tests make windows, so they run here, where the
# prefix has a display (ctest, earlier, skips them).
scripts/wine-run.sh build/windows/window/win32/tests/digit_win32_view_tests.exe \
    >"$work/view-tests.log" 2>&1 || { cat "$work/view-tests.log" >&2; fail "the Win32 view's tests"; }
echo "ci-windows.sh: the Win32 view's tests pass on the display"
# So do the console's (ctest, earlier, skips them too): exit code 77 would
# say that no console could be had even here.
scripts/wine-run.sh build/windows/core/tests/digit_console_text_tests.exe \
    >"$work/console-tests.log" 2>&1 || { cat "$work/console-tests.log" >&2; fail "the console's tests"; }
echo "ci-windows.sh: the console's tests pass on a real console"

# `digitwin.exe FILE`, as Explorer starts it for a puzzle dropped onto it:
# a bundled puzzle starts loaded, a missing one with its box.
for puzzle in 'puzzles\medium-01.txt' 'no-such-puzzle.txt'; do
    scripts/wine-run.sh build/windows/tests/wine/digitwin_driver.exe "$folder" --open "$puzzle" \
        >"$work/open.log" 2>&1 || { cat "$work/open.log" >&2; fail "digitwin.exe $puzzle"; }
done
echo "ci-windows.sh: digitwin.exe FILE starts with the file loaded"

# The same game at 144 dpi, in a prefix whose screen has that density: every
# place and size of the layout is scaled by 1.5.
WINEPREFIX="$window_prefix-144"
mkdir -p "$WINEPREFIX"
"$wineserver" -p || [ $? -eq 2 ]
scripts/wine-run.sh --prepare
scripts/wine-run.sh reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    >"$work/dpi.log" 2>&1 || { cat "$work/dpi.log" >&2; fail "could not set 144 dpi"; }
# The density is taken when the prefix's desktop starts: a new wineserver.
"$wineserver" -k && "$wineserver" -w
"$wineserver" -p
scripts/wine-run.sh --prepare
driver_ok=true
scripts/wine-run.sh build/windows/tests/wine/digitwin_driver.exe "$folder" \
    >"$work/driver-144.log" 2>&1 || driver_ok=false
cat "$work/driver-144.log"
tr -d '\r' <"$work/driver-144.log" | grep -qx 'ok the screen has 144 dpi' ||
    fail "the prefix for 144 dpi has another density"
$driver_ok || fail "the driver found faults in digitwin.exe at 144 dpi (see above)"
echo "ci-windows.sh: digitwin.exe plays from outside at 144 dpi too"

# ---- The MSI, installed silently in a new prefix, as on a school's PC ----
WINEPREFIX="$window_prefix-msi"
rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX"
# Wine would copy the Start menu's shortcuts and the file associations into
# the desktop of the user who runs this; its menu builder stays off.
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDLLOVERRIDES
"$wineserver" -p || [ $? -eq 2 ]
scripts/wine-run.sh --prepare
reg_query() { # key [reg options]: the key's values, or nothing when it is missing
    # Wine's reg says on standard output that a key is missing.
    if query_output=$(scripts/wine-run.sh reg query "$@" 2>/dev/null); then
        printf '%s\n' "$query_output" | tr -d '\r'
    fi
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
open_with_key='HKLM\Software\Classes\Applications\digitwin.exe'
# The default program of .txt files: the key's default value, if it has one.
txt_default() {
    reg_query 'HKLM\Software\Classes\.txt' /ve | sed -n 's/^ *(Default) *REG_SZ *//p' |
        grep -vx '(value not set)' || true
}
txt_before=$(txt_default)
scripts/wine-run.sh msiexec /i "$msi" /qn || fail "msiexec /i $(basename "$msi") /qn"
installed="$WINEPREFIX/drive_c/Program Files/digit"
installed_windows='C:\Program Files\digit'

# The ZIP's files, in Program Files.
actual=$(cd "$installed" 2>/dev/null && find . -type f | sed 's|^\./||')
if [ "$(echo "$expected" | sort)" != "$(echo "$actual" | sort)" ]; then
    echo "$expected" | sort >build/windows/msi-expected
    echo "$actual" | sort | diff build/windows/msi-expected - >&2 || true
    fail "the MSI installed other files than the ZIP's (< missing, > extra)"
fi
cmp "$installed/digitwin.exe" "$folder/digitwin.exe" || fail "the MSI's digitwin.exe is not the ZIP's"
# The Start menu's folder (Wine puts an all-users shortcut in the user's menu).
for shortcut in Digit Puzzles "How to play in the console"; do
    [ -n "$(find "$WINEPREFIX/drive_c" -path "*/Start Menu/Programs/digit/$shortcut.lnk")" ] ||
        fail "no Start menu shortcut \"$shortcut\""
done
# The uninstall entry: name, version, publisher; its icon is the product's.
reg_query "$uninstall_key" /s >"$work/uninstall.txt"
version=$(sed -n 's/^project(digit VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
for entry in "DisplayName    REG_SZ    digit" "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The digit team"; do
    grep -q "^ *$entry\$" "$work/uninstall.txt" || fail "the uninstall entry has no \"$entry\""
done
[ "$(grep -c '^ *DisplayName    REG_SZ    digit$' "$work/uninstall.txt")" -eq 1 ] ||
    fail "more than one uninstall entry"
product_icon=$(reg_query 'HKLM\Software\Classes\Installer\Products' /s |
    sed -n 's/^ *ProductIcon    REG_SZ    //p')
icon_file=$(scripts/wine-run.sh winepath -u "$product_icon" 2>/dev/null | tr -d '\r')
[ -n "$product_icon" ] && [ -f "$icon_file" ] || fail "the uninstall entry has no icon"
# "Open with" offers the game; the default program of .txt files stays.
reg_query "$open_with_key\\shell\\open\\command" /ve |
    grep -qF "\"$installed_windows\\digitwin.exe\" \"%1\"" || fail "no \"Open with\" for the game"
[ "$(txt_default)" = "$txt_before" ] ||
    fail "the MSI changed the default program of .txt files"

# The installed game: the dialog's proposal loads with Enter, a puzzle
# named on the command line starts loaded, and digitgen grades a wildcard
# that cmd leaves to it.
scripts/wine-run.sh build/windows/tests/wine/digitwin_driver.exe "$installed_windows" \
    >"$work/msi-driver.log" 2>&1 || { cat "$work/msi-driver.log" >&2; fail "the installed digitwin.exe"; }
scripts/wine-run.sh build/windows/tests/wine/digitwin_driver.exe "$installed_windows" \
    --open 'puzzles\medium-01.txt' >"$work/msi-open.log" 2>&1 ||
    { cat "$work/msi-open.log" >&2; fail "the installed digitwin.exe puzzles\\medium-01.txt"; }
scripts/wine-run.sh cmd /c "cd /d $installed_windows && digitgen.exe grade puzzles\\medium-0*.txt" \
    >"$work/msi-grade.out" 2>&1 || { cat "$work/msi-grade.out" >&2; fail "digitgen.exe grade"; }
graded=$(tr -d '\r' <"$work/msi-grade.out" |
    grep -c '^puzzles\\medium-0[1-9]\.txt: empty .*, grade medium, ' || true)
[ "$graded" -eq 9 ] || { cat "$work/msi-grade.out" >&2; fail "digitgen.exe graded $graded of the nine"; }
echo "ci-windows.sh: the MSI installs silently, and its programs run"

# A newer package replaces this one (the same files, one version higher).
newer_version=$(echo "$version" | awk -F. '{ printf "%d.%d.%d", $1, $2, $3 + 1 }')
(cd build/windows/package && wixl --arch x64 -D "Version=$newer_version" \
    -D "SourceDir=digit-$version-win64" -D IconFile=digitwin.ico -o newer.msi digit.wxs) \
    >"$work/wixl-newer.log" 2>&1 || { cat "$work/wixl-newer.log" >&2; fail "wixl, a newer MSI"; }
scripts/wine-run.sh msiexec /i build/windows/package/newer.msi /qn || fail "msiexec /i newer.msi /qn"
reg_query "$uninstall_key" /s >"$work/uninstall.txt"
[ "$(grep -c '^ *DisplayName    REG_SZ    digit$' "$work/uninstall.txt")" -eq 1 ] &&
    grep -q "^ *DisplayVersion    REG_SZ    $newer_version\$" "$work/uninstall.txt" ||
    fail "the newer MSI did not replace the older one"

# Uninstalling leaves none of our files, shortcuts or registry keys.
scripts/wine-run.sh msiexec /x build/windows/package/newer.msi /qn || fail "msiexec /x ... /qn"
[ ! -e "$installed" ] || fail "uninstalling left $(cd "$installed" && find . | head -5 | tr '\n' ' ')"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/digit*')" ] ||
    fail "uninstalling left the Start menu's shortcuts"
[ -z "$(find "$WINEPREFIX/drive_c" -iname '*digit*')" ] || fail "uninstalling left files of ours"
! reg_query "$uninstall_key" /s | grep -q 'DisplayName    REG_SZ    digit$' ||
    fail "uninstalling left the uninstall entry"
[ -z "$(reg_query "$open_with_key")" ] || fail "uninstalling left \"Open with\""
[ -z "$(reg_query 'HKLM\Software\Classes\.txt\OpenWithList\digitwin.exe')" ] ||
    fail "uninstalling left the game in the .txt files' \"Open with\" list"
[ -z "$(reg_query 'HKLM\Software\digit')" ] || fail "uninstalling left HKLM\\Software\\digit"
echo "ci-windows.sh: a newer MSI replaces the older one, and uninstalling leaves nothing of ours"
