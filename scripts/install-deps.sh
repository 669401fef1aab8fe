#!/bin/sh
# Installs, from Debian's packages, whatever the build and the tests need and
# this machine lacks; installs nothing when everything is there.
#   scripts/install-deps.sh              the packages of the build and the tests
#   scripts/install-deps.sh PACKAGE...   just these (the other scripts' tools)
set -eu

packages="cmake ninja-build g++ make libgtest-dev libbenchmark-dev util-linux dpkg-dev
qt6-base-dev fonts-wine desktop-file-utils man-db groff-base poppler-utils"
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
$as_root apt-get update -q
# shellcheck disable=SC2086 # one word a package
$as_root apt-get install -y -q --no-install-recommends $missing
