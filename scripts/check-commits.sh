#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the commit messages against the rules of CONTRIBUTING.md:
#   scripts/check-commits.sh [BASE [TIP]]     (default: the commits after
#                                              81941f0 up to HEAD)
# A subject of at most 72 characters, with no "Area:" prefix, no tracker
# number and no full stop at its end; a blank line between the subject and
# a body; every line of the body at most 72 characters. Merges are left out:
# a merge is read by whoever makes it. The history before BASE is not
# checked, since landed history is never rewritten. Each finding names the
# commit; the status is 1 when there is one.
#
# It needs the history from BASE on: in a shallow clone that lacks BASE, or
# outside a git work tree, it says so and checks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-81941f0}
tip=${2:-HEAD}

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-commits: not a git work tree, nothing checked"
    exit 0
fi
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
    if [ "$(git rev-parse --is-shallow-repository)" = true ]; then
        echo "check-commits: a shallow clone without $base, nothing checked"
        exit 0
    fi
    echo "check-commits: no commit $base in this repository" >&2
    exit 2
fi

findings=0
finding() {
    printf '%s %s: %s\n' "$(git rev-parse --short "$1")" "$2" "$3" >&2
    findings=$((findings + 1))
}

while IFS= read -r commit; do
    subject=$(git log -1 --format=%s "$commit")
    # Characters, not bytes: a subject may hold quoted Russian words.
    if [ "$(printf '%s' "$subject" | LC_ALL=C.UTF-8 wc -m)" -gt 72 ]; then
        finding "$commit" "subject longer than 72 characters" "$subject"
    fi
    if [[ $subject =~ ^[A-Za-z0-9_./+-]+(\ [A-Za-z0-9_./+-]+)?:\  ]]; then
        finding "$commit" "subject starts with a prefix tag" "$subject"
    fi
    if [[ $subject =~ (^|[^A-Za-z0-9])#[0-9]+ ]] || [[ $subject =~ \((i|issue\ )[0-9]+\) ]]; then
        finding "$commit" "subject names a tracker number" "$subject"
    fi
    if [[ $subject == *. ]]; then
        finding "$commit" "subject ends with a full stop" "$subject"
    fi
    message=$(git log -1 --format=%B "$commit")
    second=$(printf '%s\n' "$message" | sed -n 2p)
    if [ -n "$second" ]; then
        finding "$commit" "no blank line after the subject" "$second"
    fi
    line_number=0
    while IFS= read -r line; do
        line_number=$((line_number + 1))
        if [ "$line_number" -gt 2 ] &&
            [ "$(printf '%s' "$line" | LC_ALL=C.UTF-8 wc -m)" -gt 72 ]; then
            finding "$commit" "body line longer than 72 characters" "$line"
        fi
    done <<<"$message"
done < <(git rev-list --no-merges --reverse "$base..$tip")

if [ "$findings" -gt 0 ]; then
    echo "check-commits: $findings findings above" >&2
    exit 1
fi
echo "check-commits: the commits after $base keep the rules"
