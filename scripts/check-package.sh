#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of digit, checks it with lintian, installs it with
# apt-get (so that its dependencies come from Debian), checks that the
# installed games work, and removes the package again, together with any
# package that its installation pulled in, so that the machine is left as it
# was.
#
# Usage: scripts/check-package.sh   (as root, or with sudo; no input needed)
# Needs: cmake, a compiler, qt6-base-dev, dpkg-dev (dpkg-shlibdeps),
# desktop-file-utils, man-db, lintian, appstream; installs lintian and
# appstream when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

export CI=true DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
# The games live in /usr/games, which a user's PATH holds and root's lacks.
export PATH="$PATH:/usr/games"
build=build/package
started=$SECONDS

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}
step() {
    echo "==> $*"
}

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo -n --preserve-env=DEBIAN_FRONTEND)
else
    fail "run as root or install sudo"
fi
apt_get=("${as_root[@]}" apt-get -q -y -o DPkg::Lock::Timeout=600)

scripts/install-deps.sh lintian appstream
for tool in cmake cpack dpkg-shlibdeps desktop-file-validate man readelf lintian appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "$tool not found (scripts/install-deps.sh installs what is needed)"
done
if dpkg-query -W -f='${Status}' digit 2>/dev/null | grep -q "ok installed"; then
    fail "the package digit is installed already; remove it first (apt-get remove digit)"
fi

# ---- Build the package ----
step "Building the package in $build"
# Warnings are errors here, not in the preset: the package is built as it
# ships, at -O3 with fortified calls, whose warnings the dev build never
# sees, while a packager's newer compiler must not fail on a new warning.
cmake --preset package --log-level=WARNING -DDIGIT_WARNINGS_AS_ERRORS=ON
cmake --build --preset package --parallel "$(nproc 2>/dev/null || echo 2)"
rm -f "$build"/digit_*.deb
cpack --preset package >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; fail "cpack"; }
debs=("$build"/digit_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one digit_*.deb in $build"
deb=${debs[0]}
dpkg-deb --field "$deb" Package Version Section Depends Recommends

# ---- Contents: exactly the games, their man pages, entry, metainfo, icons and puzzles ----
step "Checking the contents of $(basename "$deb")"
metainfo_name=org.example.digit.digitwin.metainfo.xml
expected=$(
    printf '%s\n' /usr/games/digitcon /usr/games/digitwin /usr/games/digitgen \
        /usr/share/man/man6/digitcon.6.gz /usr/share/man/man6/digitwin.6.gz \
        /usr/share/man/man6/digitgen.6.gz /usr/share/bash-completion/completions/digitgen \
        /usr/share/doc/digit/copyright /usr/share/doc/digit/changelog.gz \
        /usr/share/lintian/overrides/digit \
        /usr/share/applications/digitwin.desktop \
        "/usr/share/metainfo/$metainfo_name" \
        /usr/share/icons/hicolor/scalable/apps/digitwin.svg \
        /usr/share/icons/hicolor/48x48/apps/digitwin.png \
        /usr/share/digit/puzzles/README.md
    for puzzle in puzzles/*.txt; do echo "/usr/share/digit/$puzzle"; done
)
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|')
if [ "$(sort <<<"$expected")" != "$(sort <<<"$actual")" ]; then
    diff <(sort <<<"$expected") <(sort <<<"$actual") >&2 || true
    fail "the package holds other files than expected (< missing, > extra)"
fi

# ---- Debian's checks: no error or warning but those overridden with a reason ----
step "lintian --pedantic on $(basename "$deb")"
overrides=packaging/digit.lintian-overrides
# Each override follows a comment that gives its reason; lintian shows that
# comment with the tag it overrides.
unexplained=$(awk '/^[[:space:]]*$/ { reason = 0; next }
                   /^#/ { reason = 1; next }
                   !reason { print FILENAME ":" FNR ": " $0 }' "$overrides")
[ -z "$unexplained" ] || { echo "$unexplained" >&2; fail "an override without a reason above it"; }
lintian_log=$build/lintian.log
lintian --pedantic --display-info --show-overrides --fail-on none "$deb" >"$lintian_log" 2>&1 ||
    { cat "$lintian_log" >&2; fail "lintian did not run"; }
grep -E '^[EWIPX]: ' "$lintian_log" || true
echo "lintian: $(grep -c '^O: ' "$lintian_log" || true) tags overridden, each with its reason"
if grep -q '^[EW]: ' "$lintian_log"; then
    fail "lintian reports errors or warnings (E:, W:) above; mend them, or override one with its reason in $overrides"
fi

# ---- Install, and remove again on every way out ----
new_packages=()
cleanup() {
    local status=$?
    trap - EXIT
    step "Removing the package"
    "${apt_get[@]}" remove digit >/dev/null || status=1
    # What the installation pulled in and nothing else has come to need.
    local leftovers=()
    for package in "${new_packages[@]}"; do
        if [ "$package" != digit ] && apt-mark showauto "$package" | grep -qx "$package"; then
            leftovers+=("$package")
        fi
    done
    if [ "${#leftovers[@]}" -gt 0 ]; then
        echo "Removing what the installation pulled in: ${leftovers[*]}"
        "${apt_get[@]}" remove "${leftovers[@]}" >/dev/null || status=1
    fi
    if dpkg-query -W -f='${Status}' digit 2>/dev/null | grep -q "ok installed"; then
        echo "check-package: the package digit is still installed" >&2
        status=1
    fi
    echo "check-package: $([ "$status" -eq 0 ] && echo OK || echo FAILED) in $((SECONDS - started)) s"
    exit "$status"
}
trap cleanup EXIT

step "Installing $(basename "$deb") with apt-get"
# apt's download user must be able to read the file.
staged=$(mktemp -d /tmp/digit-package.XXXXXX)
chmod 755 "$staged"
cp "$deb" "$staged/" && chmod 644 "$staged/$(basename "$deb")"
install_log=$staged/apt-install.log
if ! LC_ALL=C "${apt_get[@]}" install "$staged/$(basename "$deb")" >"$install_log" 2>&1; then
    echo "Installation failed; updating the package lists and trying again"
    "${apt_get[@]}" update >/dev/null
    LC_ALL=C "${apt_get[@]}" install "$staged/$(basename "$deb")" >"$install_log" 2>&1 ||
        { cat "$install_log" >&2; fail "apt-get install"; }
fi
mapfile -t new_packages < <(awk '/^The following NEW packages will be installed:/ { inside = 1; next }
                                 inside && /^  / { for (i = 1; i <= NF; i++) print $i; next }
                                 { inside = 0 }' "$install_log")
echo "Newly installed: ${new_packages[*]}"
rm -rf "$staged"

# ---- The installed files work ----
step "Checking that each shared library the games load is in Depends"
depends=$(dpkg-query -W -f='${Depends}' digit | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for program in /usr/games/digitcon /usr/games/digitwin /usr/games/digitgen; do
    if ldd "$program" 2>&1 | grep -q "not found"; then
        ldd "$program" >&2
        fail "$program misses shared libraries"
    fi
    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldd "$program" | awk -v lib="$library" '$1 == lib { print $3 }')
        owner=""
        for candidate in "$path" "/usr$path" "$(readlink -f "$path")"; do
            owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
        done
        [ -n "$owner" ] || fail "no package owns $path, needed by $program"
        grep -qx "$owner" <<<"$depends" ||
            fail "$program needs $library from $owner, which Depends does not name"
    done
done

step "digitcon plays an easy bundled puzzle to the end"
[ "$(command -v digitcon)" = /usr/games/digitcon ] || fail "digitcon is not /usr/games/digitcon on PATH"
output=$(printf '\r\n' | timeout 10 digitcon /usr/share/digit/puzzles/easy-01.txt) ||
    fail "digitcon exited with $?"
grep -qF "The end... You win! :)" <<<"$output" || { echo "$output" >&2; fail "digitcon did not win"; }
grep -qF "Press ENTER..." <<<"$output" || fail "digitcon did not end with its closing prompt"

step "digitwin starts on the offscreen platform and paints its window"
runtime_dir=$(mktemp -d /tmp/digitwin-runtime.XXXXXX)
chmod 700 "$runtime_dir"
status=0
# digitwin_first_paint is digitwin quitting after its first paint, from the
# same build; it runs with the libraries the package's installation brought.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime_dir \
    timeout 20 "$build/window/digitwin_first_paint" </dev/null >"$runtime_dir/log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    cat "$runtime_dir/log" >&2
    fail "digitwin exited with $status"
fi
# The installed program itself: it starts, and runs until it is ended.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime_dir \
    /usr/games/digitwin </dev/null >"$runtime_dir/installed.log" 2>&1 &
installed=$!
sleep 3
if ! kill -0 "$installed" 2>/dev/null; then
    cat "$runtime_dir/installed.log" >&2
    fail "the installed digitwin ended by itself"
fi
kill "$installed"
wait "$installed" 2>/dev/null || true
rm -rf "$runtime_dir"

step "digitgen makes, grades and prints a puzzle"
gen_dir=$(mktemp -d /tmp/digitgen-check.XXXXXX)
timeout 20 digitgen make --grade easy --count 2 --seed 1 --out "$gen_dir" ||
    fail "digitgen make exited with $?"
cmp -s "$gen_dir/easy-01.txt" /usr/share/digit/puzzles/easy-01.txt ||
    fail "digitgen made another easy-01.txt than the bundled one"
grep -qF "solutions 1, grade easy" <(digitgen grade "$gen_dir/easy-02.txt") || fail "digitgen grade"
XDG_RUNTIME_DIR=$gen_dir timeout 20 digitgen sheet "$gen_dir"/easy-0*.txt --answers \
    --out "$gen_dir/sheet.pdf" </dev/null || fail "digitgen sheet exited with $?"
[ "$(head -c 5 "$gen_dir/sheet.pdf")" = "%PDF-" ] || fail "digitgen sheet wrote no PDF"
rm -rf "$gen_dir"

step "The desktop entry is valid and its icon is installed"
desktop-file-validate /usr/share/applications/digitwin.desktop ||
    fail "desktop-file-validate"
grep -qx "Icon=digitwin" /usr/share/applications/digitwin.desktop || fail "the entry names another icon"
[ -s /usr/share/icons/hicolor/scalable/apps/digitwin.svg ] || fail "no scalable icon"

step "The AppStream metainfo is valid and launches the desktop entry"
# --no-net: the screenshot's and home page's addresses are checked for their
# form; this machine need not reach them.
appstreamcli validate --no-net --pedantic "/usr/share/metainfo/$metainfo_name" ||
    fail "appstreamcli validate"
grep -qF '<launchable type="desktop-id">digitwin.desktop</launchable>' \
    "/usr/share/metainfo/$metainfo_name" || fail "the metainfo launches another desktop entry"

step "man finds and renders every page"
for page in digitcon digitwin digitgen; do
    [ "$(man -w "$page")" = "/usr/share/man/man6/$page.6.gz" ] || fail "man -w $page"
    warnings=$(MANWIDTH=80 man "$page" 2>&1 >/dev/null) || fail "man $page"
    [ -z "$warnings" ] || { echo "$warnings" >&2; fail "man $page warns"; }
done
