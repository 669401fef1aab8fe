#!/bin/sh
# SPDX-License-Identifier: MIT
# The two Windows downloads, from the windows build (build/windows, made by
# `cmake --preset windows && cmake --build --preset windows`):
#   build/windows/digit-VERSION-win64.zip  one folder to extract and start
#   build/windows/digit-VERSION-win64.msi  the Windows Installer package for
#                                          schools (packaging/digit.wxs.in)
#   scripts/package-windows.sh
# Both hold the same files, installed once from the build and stripped.
# With DIGIT_SIGNING_CERTIFICATE set, the three programs are signed before
# they are packed, and the package after it is made (scripts/sign-windows.sh
# says what the environment must hold). The package is built with msitools'
# wixl, which the script installs from Debian when missing.
set -eu
cd "$(dirname "$0")/.."

fail() {
    echo "package-windows.sh: $*" >&2
    exit 1
}
build=build/windows
if [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$build/packaging/digit.wxs" ]; then
    fail "no windows build: run cmake --preset windows && cmake --build --preset windows"
fi
scripts/install-deps.sh wixl

version=$(sed -n 's/^project(digit VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt"
name="digit-$version-win64"
work="$build/package"
rm -rf "$work" "$build/$name.zip" "$build/$name.msi"
mkdir -p "$work"

# The files of both, as a ZIP's folder.
cmake --install "$build" --strip --prefix "$work/$name" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
if [ -n "${DIGIT_SIGNING_CERTIFICATE-}" ]; then
    scripts/sign-windows.sh "$work/$name/digitwin.exe" "$work/$name/digitcon.exe" \
        "$work/$name/digitgen.exe"
fi

(cd "$work" && cmake -E tar cf "../$name.zip" --format=zip "$name")

# wixl takes the paths relative to the folder it runs in.
cp "$build/packaging/digit.wxs" packaging/digitwin.ico "$work/"
(cd "$work" && wixl --arch x64 -D "Version=$version" -D "SourceDir=$name" \
    -D IconFile=digitwin.ico -o "../$name.msi" digit.wxs) >"$work/wixl.log" 2>&1 ||
    { cat "$work/wixl.log" >&2; fail "wixl"; }
if [ -n "${DIGIT_SIGNING_CERTIFICATE-}" ]; then
    scripts/sign-windows.sh "$build/$name.msi"
fi
echo "package-windows.sh: $build/$name.zip and $build/$name.msi"
