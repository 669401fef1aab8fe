#!/bin/bash
# SPDX-License-Identifier: MIT
# Checks digitgen's bash completion against the built program's own help:
# every command its --help lists, every option each command's --help lists,
# and the values of the options that take a word.
#   completion_test.sh COMPLETION-FILE DIGITGEN
set -eu
# shellcheck source=/dev/null
source "$1"
digitgen=$2

complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _comp_digitgen
    echo "${COMPREPLY[*]}"
}

failures=0
expect() {
    local want=$1
    shift
    local got
    got=$(complete_words "$@")
    if [[ $got != "$want" ]]; then
        echo "digitgen $*: completed to '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

# The commands as the help lists them: two spaces, the name, its summary.
commands=$("$digitgen" --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z]*\)  .*/\1/p' | xargs)
[[ -n $commands ]] || { echo "no commands in digitgen --help"; exit 1; }
expect "$commands --help --version" "$digitgen" ""
for command in $commands; do
    expect "$command" "$digitgen" "$command"
    # Each option that the command's help describes on a line of its own.
    for option in $("$digitgen" "$command" --help | sed -n 's/^ *\(-., \)\{0,1\}\(--[a-z-]*\).*/\2/p'); do
        got=$(complete_words "$digitgen" "$command" "--")
        if [[ " $got " != *" $option "* ]]; then
            echo "digitgen $command --: '$option' missing from '$got'"
            failures=$((failures + 1))
        fi
    done
    expect "--help" "$digitgen" "$command" --hel
done

expect "easy medium hard" "$digitgen" make --grade ""
expect "hard" "$digitgen" make --grade h
expect "--symmetric --symmetry" "$digitgen" make --sy
expect "mirror-left-right mirror-up-down" "$digitgen" make --symmetry mi
expect "hidden-single,x-wing hidden-single,xy-wing hidden-single,xyz-wing hidden-single,x-chain" \
    "$digitgen" make \
    --techniques hidden-single,x
expect "--to-line" "$digitgen" convert --to
expect "1 2 4 6" "$digitgen" sheet a.txt --per-page ""
expect "letter" "$digitgen" sheet --paper l
expect "" "$digitgen" sheet --title ""
expect "--answers --answers-only" "$digitgen" sheet --an
expect "" "$digitgen" sheet --date ""
expect "" "$digitgen" make --count ""
expect "" "$digitgen" make --min-moves ""
expect "x-wing xy-wing xyz-wing x-chain" "$digitgen" make --needs x
# Every technique that --needs completes is one that make's help names.
make_help=$("$digitgen" make --help | tr -s ' \n,' '   ')
for technique in $(complete_words "$digitgen" make --needs ""); do
    if [[ " $make_help " != *" $technique "* ]]; then
        echo "digitgen make --needs: '$technique' is not in make --help"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
