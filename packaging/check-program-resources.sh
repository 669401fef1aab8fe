#!/bin/sh
# SPDX-License-Identifier: MIT
# Reads back the resources of a built Windows program, as Explorer shows
# them: the icon group must hold the game's picture at the sizes Windows
# uses (16, 24, 32, 48 and 256 pixels), and the version information must
# name the product, the program, its description, the version and the
# copyright.
#   packaging/check-program-resources.sh PROGRAM.exe NAME DESCRIPTION VERSION COPYRIGHT
# Exit status 77 (skipped) when icoutils' wrestool and icotool are missing.
set -eu
[ $# -eq 5 ] || { echo "usage: $0 PROGRAM.exe NAME DESCRIPTION VERSION COPYRIGHT" >&2; exit 2; }
program=$1 name=$2 description=$3 version=$4 copyright=$5
for tool in wrestool icotool strings; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not found (Debian packages icoutils, binutils)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "$program: $*" >&2
    failed=1
}

# The sizes of the icon group, as "WIDTHxHEIGHT" lines in the group's order.
wrestool -x --type=group_icon "$program" >"$work/icon.ico" || fail "no icon group"
sizes=$(icotool -l "$work/icon.ico" 2>/dev/null |
    sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | sort -n -t x -k 1 | tr '\n' ' ')
[ "$sizes" = "16x16 24x24 32x32 48x48 256x256 " ] || fail "icon sizes are '$sizes'"

# The version information: its strings are UTF-16, each name followed by
# its value.
wrestool -x --raw --type=version "$program" | strings -el >"$work/version" ||
    fail "no version information"
value_of() {
    awk -v key="$1" 'found { print; exit } $0 == key { found = 1 }' "$work/version"
}
check() { # key, expected value
    actual=$(value_of "$1")
    [ "$actual" = "$2" ] || fail "$1 is '$actual', not '$2'"
}
check ProductName digit
check CompanyName "The digit team"
check FileDescription "$description"
check InternalName "$name"
check OriginalFilename "$name.exe"
check FileVersion "$version"
check ProductVersion "$version"
check LegalCopyright "$copyright"
[ "$failed" -eq 0 ] && echo "$program: icon and version information as expected"
exit "$failed"
