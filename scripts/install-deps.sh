#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, whatever the build and the tests need and
# this machine lacks; installs nothing when everything is there.
#   scripts/install-deps.sh              the packages of the build and the tests
#   scripts/install-deps.sh PACKAGE...   just these (the other scripts' tools)
set -eu

packages="cmake ninja-build g++ make libgtest-dev libbenchmark-dev util-linux dpkg-dev
qt6-base-dev qt6-translations-l10n fonts-wine desktop-file-utils appstream man-db groff-base
clang-format clang-tidy shellcheck git xvfb xauth x11-utils openbox wmctrl xdotool poppler-utils qpdf
dbus-daemon at-spi2-core libglib2.0-bin orca speech-dispatcher speech-dispatcher-espeak-ng"
[ $# -eq 0 ] || packages="$*"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "Missing packages:$missing; run this script as root or install sudo." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another package manager (an automatic update, another script) may hold the
# lock: wait for it, up to lock_wait seconds. apt-get install waits by
# itself with DPkg::Lock::Timeout; apt-get update (apt 2.6) ignores that
# option for the lock of its package lists, so it is tried again here.
lock_wait=600
waited=0
errors=$(mktemp)
while ! $as_root apt-get -o DPkg::Lock::Timeout=$lock_wait update -q 2>"$errors"; do
    if ! grep -q "Could not get lock" "$errors" || [ "$waited" -ge "$lock_wait" ]; then
        cat "$errors" >&2
        rm -f "$errors"
        exit 1
    fi
    [ "$waited" -eq 0 ] && echo "Waiting for another package manager to release its lock..."
    sleep 5
    waited=$((waited + 5))
done
cat "$errors" >&2
rm -f "$errors"
# shellcheck disable=SC2086 # one word a package
$as_root apt-get -o DPkg::Lock::Timeout=$lock_wait install -y -q --no-install-recommends $missing
