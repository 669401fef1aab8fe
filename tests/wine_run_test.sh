#!/bin/sh
# SPDX-License-Identifier: MIT
# scripts/wine-run.sh against stand-ins for Wine's programs: a wineserver
# that fails as one does while a lingering server is ending (status 1, no
# word) is asked again, and the program runs; one that keeps failing ends
# the run with a message, never silently.
#   wine_run_test.sh SOURCE-DIR
set -eu
source_dir=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/digit-wine-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
# wineserver: fails with status 1 as many times as the file failures says,
# then says a server runs already (status 2).
cat >"$scratch/bin/wineserver" <<'STUB'
#!/bin/sh
left=$(cat "$STUB_DIR/failures")
if [ "$left" -gt 0 ]; then
    echo $((left - 1)) >"$STUB_DIR/failures"
    exit 1
fi
exit 2
STUB
cat >"$scratch/bin/wine64" <<'STUB'
#!/bin/sh
echo "ran: $*"
STUB
chmod +x "$scratch/bin/wineserver" "$scratch/bin/wine64"
mkdir "$scratch/prefix"
touch "$scratch/prefix/.digit-ready"
export STUB_DIR="$scratch" WINEPREFIX="$scratch/prefix"
PATH="$scratch/bin:$PATH"
export PATH

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for failures in 0 1 3; do
    echo "$failures" >"$scratch/failures"
    out=$("$source_dir/scripts/wine-run.sh" game.exe puzzle.txt 2>"$scratch/err") ||
        fail "after $failures failed wineserver starts the run failed: $(cat "$scratch/err")"
    [ "$out" = "ran: game.exe puzzle.txt" ] || fail "after $failures failures it printed '$out'"
done

echo 1000 >"$scratch/failures"
if "$source_dir/scripts/wine-run.sh" game.exe >"$scratch/out" 2>"$scratch/err"; then
    fail "a wineserver that never starts was taken for one that runs"
fi
grep -q "wineserver -p failed with status 1" "$scratch/err" ||
    fail "no message for a wineserver that never starts: $(cat "$scratch/err")"
[ ! -s "$scratch/out" ] || fail "the program ran without a wineserver"
echo "PASS"
