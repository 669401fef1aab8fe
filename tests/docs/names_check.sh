#!/bin/bash
# SPDX-License-Identifier: MIT
# Holds the build's documents to what they name:
#   tests/docs/names_check.sh SOURCE-DIR CMAKE
# - every preset named in README.md, CONTRIBUTING.md or docs/*.md (as
#   `--preset NAME`, as "the `NAME` preset", or in a list of presets) is a
#   configure preset of CMakePresets.json, and every list of presets names
#   them all; CONTRIBUTING.md holds such a list;
# - the fuzz targets that CONTRIBUTING.md names are those scripts/fuzz.sh
#   runs, and a count of them in words is their number.
# A paragraph is a list of presets when it speaks of presets and names at
# least three of them in backquotes.
set -eu
source_dir=$1
cmake=$2
cd "$source_dir"

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# One paragraph of a Markdown file a line, its lines joined by blanks.
paragraphs() {
    awk 'BEGIN { RS = "" } { gsub(/\n/, " "); print }' "$1"
}

mapfile -t presets < <("$cmake" --list-presets 2>/dev/null | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[ "${#presets[@]}" -gt 0 ] || { echo "FAILED: cmake --list-presets named no preset" >&2; exit 1; }
is_preset() {
    local name
    for name in "${presets[@]}"; do
        [ "$name" = "$1" ] && return 0
    done
    return 1
}

documents=(README.md CONTRIBUTING.md docs/*.md)
contributing_lists=0
for document in "${documents[@]}"; do
    while IFS= read -r name; do
        is_preset "$name" || fail "$document names the preset \"$name\", which CMakePresets.json lacks"
    done < <(grep -o -E -- '--preset[ =][a-z][a-z0-9-]*|`[a-z][a-z0-9-]*` preset' "$document" |
        sed -E 's/^--preset[ =]//; s/^`([^`]*)` preset$/\1/' | sort -u)

    while IFS= read -r paragraph; do
        case $paragraph in *[Pp]reset*) ;; *) continue ;; esac
        named=$(grep -o -E '`[a-z][a-z0-9-]*`' <<<"$paragraph" | tr -d '`' | sort -u)
        count=0
        for name in $named; do
            is_preset "$name" && count=$((count + 1))
        done
        [ "$count" -ge 3 ] || continue
        [ "$document" = CONTRIBUTING.md ] && contributing_lists=$((contributing_lists + 1))
        for name in "${presets[@]}"; do
            grep -q -F "\`$name\`" <<<"$paragraph" ||
                fail "$document lists presets without \"$name\": ${paragraph:0:100}..."
        done
        # A name with its description after it, "`name` (...)", is a preset
        # of the list too.
        while IFS= read -r name; do
            is_preset "$name" || fail "$document lists \"$name\" among the presets, which CMakePresets.json lacks"
        done < <(grep -o -E '`[a-z][a-z0-9-]*` \(' <<<"$paragraph" | sed -E 's/^`([^`]*)` \($/\1/')
    done < <(paragraphs "$document")
done
[ "$contributing_lists" -gt 0 ] || fail "CONTRIBUTING.md has no list of the presets"

# ---- The fuzz targets ----
read -r -a targets < <(sed -n 's/^for target in \(.*\); do$/\1/p' scripts/fuzz.sh)
[ "${#targets[@]}" -gt 0 ] || fail "found no 'for target in ...; do' line in scripts/fuzz.sh"
expected=$(printf '%s\n' "${targets[@]}" | sort)
numbers=(zero one two three four five six seven eight nine ten)
while IFS= read -r paragraph; do
    case $paragraph in *fuzz*target*) ;; *) continue ;; esac
    named=$(grep -o -E '`[a-z]+(_[a-z]+)+`' <<<"$paragraph" | tr -d '`' | sort -u || true)
    if [ -n "$named" ] && [ "$named" != "$expected" ]; then
        fail "CONTRIBUTING.md names the fuzz targets $(echo $named), scripts/fuzz.sh runs ${targets[*]}"
    fi
    while IFS= read -r word; do
        [ "$word" = "${numbers[${#targets[@]}]}" ] ||
            fail "CONTRIBUTING.md speaks of $word fuzz targets, scripts/fuzz.sh runs ${#targets[@]}"
    done < <(grep -o -i -E '\b(zero|one|two|three|four|five|six|seven|eight|nine|ten) targets' <<<"$paragraph" |
        awk '{ print tolower($1) }')
done < <(paragraphs CONTRIBUTING.md)

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "presets: ${presets[*]}; fuzz targets: ${targets[*]}"
