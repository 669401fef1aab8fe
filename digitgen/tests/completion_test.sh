#!/bin/bash
# SPDX-License-Identifier: MIT
# Checks digitgen's bash completion: commands, options of a command, grades.
#   completion_test.sh COMPLETION-FILE
set -eu
# shellcheck source=/dev/null
source "$1"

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

expect "make" digitgen ma
expect "make grade convert sheet --help --version" digitgen ""
expect "easy medium hard" digitgen make --grade ""
expect "hard" digitgen make --grade h
expect "--symmetric" digitgen make --sy
expect "--to-line" digitgen convert --to
expect "2 4" digitgen sheet a.txt --per-page ""
expect "--answers" digitgen sheet --an
expect "" digitgen make --count ""
exit $((failures > 0))
