#!/bin/sh
# SPDX-License-Identifier: MIT
# Plays the window as a blind student does and checks what the screen reader
# says. Everything runs here, in a scratch folder of its own: a virtual X
# server with a window manager, a session bus with the AT-SPI bus on it,
# speech-dispatcher speaking through espeak-ng into an ALSA file that no sound
# card plays, and Orca, whose debug file records every utterance. The window
# is driven with keys alone, typed on the X server's keyboard: F10 and an Alt
# letter for the menus, the file dialog, the arrow keys, Tab, F2, F3, Enter
# and the message boxes. Neither the user's screen reader nor their settings
# take part.
#   orca_speech_check.sh AT-SPI-BUS-LAUNCHER DIGITWIN PUZZLE-FILE
# Where it may (as root), it runs in a process namespace of its own: Orca
# starts only once for a user and would refuse to run beside another test's
# or the user's own, and every process left there ends with the test. Without
# one it exits 77 (a skip) when another Orca runs for this user.
set -eu
if [ -z "${ORCA_SPEECH_CHECK_ALONE-}" ] &&
    unshare --pid --fork --kill-child --mount-proc true 2>/dev/null; then
    ORCA_SPEECH_CHECK_ALONE=1 exec unshare --pid --fork --kill-child --mount-proc "$0" "$@"
fi
launcher=$1
# Absolute, since the window starts in the scratch folder.
program=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
puzzle=$3

# Far longer than any step takes, even under the sanitizers on a loaded
# machine; only a step that never comes waits so long.
bound=60  # s

scratch=$(mktemp -d)
pids=""
running() {  # PID: not ended, nor ended and waiting to be reaped
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c 1)
    [ -n "$state" ] && [ "$state" != Z ]
}
cleanup() {
    status=$?
    trap - EXIT INT TERM
    # One at a time, the last started first: the window before its screen
    # reader, which ends quickly only while its buses and the X server are
    # still there. One that does not end within 5 s is killed.
    for pid in $pids; do
        kill "$pid" 2>/dev/null || continue
        tries=0
        while running "$pid" && [ "$tries" -lt 50 ]; do
            tries=$((tries + 1))
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
started() {  # PID: ended by cleanup, before those started earlier
    pids="$1 $pids"
}

# What Orca spoke, one utterance a line, in order. The record goes on with
# the voice Orca used; the lines of a text of several lines are joined.
spoken() {
    awk -v q="'" '
        function said(text) {
            sub(/ *\{.*\}$/, "", text)
            sub(/ voice=[a-z]*$/, "", text)
            sub(q "$", "", text)
            print text
        }
        /^[0-9][0-9:.]* - / {
            if (open) said(text)
            open = 0
        }
        open {
            sub(/^ +/, "")
            text = text " " $0
            next
        }
        $0 ~ "^[0-9][0-9:.]* - SPEECH OUTPUT: " q {
            text = $0
            sub("^[0-9][0-9:.]* - SPEECH OUTPUT: " q, "", text)
            open = 1
        }
        END { if (open) said(text) }' "$scratch/orca.debug" 2>/dev/null
}

fail() {
    echo "orca_speech_check: FAILED: $*" >&2
    echo "--- the last words Orca spoke:" >&2
    spoken | tail -n 15 >&2
    for log in orca.log speech-dispatcher/speech-dispatcher.log digitwin.log xvfb.log; do
        if [ -s "$scratch/$log" ]; then
            echo "--- the end of $log:" >&2
            grep -v 'LINE here:' "$scratch/$log" | tail -n 8 >&2
        fi
    done
    exit 1
}

# Polls every 0.1 s until command succeeds or the bound has passed.
wait_until() {  # WHAT COMMAND [ARGUMENT...]
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -lt $((bound * 10)) ] || fail "expected $what within $bound s"
        sleep 0.1
    done
}

if [ -z "${ORCA_SPEECH_CHECK_ALONE-}" ] && pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    echo "SKIP: another Orca runs for this user, and Orca starts only once"
    exit 77
fi

# A home, settings and a runtime folder of the test's own: speech-dispatcher's
# socket is found through XDG_RUNTIME_DIR, and ALSA reads ~/.asoundrc.
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" \
    "$scratch/runtime" "$scratch/speech-dispatcher/modules" "$scratch/orca"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
# English for Orca's own words, whatever the user's language.
export GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

# The default sound device writes what it is given to a file and plays
# nothing, so espeak-ng speaks for real without a sound card.
cat >"$HOME/.asoundrc" <<EOF
pcm.!default { type file slave.pcm "null" file "$scratch/speech.raw" format "raw" }
EOF
cat >"$scratch/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$scratch/speech-dispatcher"
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
EOF
: >"$scratch/speech-dispatcher/modules/espeak-ng.conf"
# Orca's defaults, as a student who has just switched it on has them, except
# braille, since no braille display is attached.
cat >"$scratch/orca/user-settings.conf" <<EOF
{
  "general": {"enableSpeech": true, "speechServerFactory": "speechdispatcherfactory",
              "enableBraille": false, "enableBrailleMonitor": false},
  "profiles": {"default": {"profile": ["Default", "default"],
                           "pronunciations": {}, "keybindings": {}}},
  "pronunciations": {},
  "keybindings": {}
}
EOF
# Orca's own hook for a user's code, run as it starts: its debug record is
# written line by line, so each utterance can be read as soon as it is spoken.
cat >"$scratch/orca/orca-customizations.py" <<EOF
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
EOF

# The X server picks a free display itself and writes its number once it
# accepts clients; the session bus writes its address once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
started $!
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" >"$scratch/bus.log" 2>&1 &
started $!
has_line() { grep -q . "$1"; }
wait_until "virtual X server" has_line "$scratch/display"
wait_until "session bus" has_line "$scratch/bus"
DISPLAY=:$(cat "$scratch/display")
DBUS_SESSION_BUS_ADDRESS=$(cat "$scratch/bus")
export DISPLAY DBUS_SESSION_BUS_ADDRESS

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
started $!
wait_until "window manager" wmctrl -m >/dev/null 2>&1

"$launcher" --launch-immediately >"$scratch/at-spi.log" 2>&1 &
started $!
speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/speech-dispatcher" \
    >"$scratch/speech-dispatcher.log" 2>&1 &
started $!
orca --user-prefs "$scratch/orca" --debug-file "$scratch/orca.debug" >"$scratch/orca.log" 2>&1 &
orca=$!
started $orca

# What Orca says in answer to a key comes after the utterances spoken before
# it; within that answer the order of the window's events is left open.
before=0  # utterances spoken before the last key
# Orca may name the row's or the column's header before a cell, or read the
# cell's whole row instead, as the keys and its events happen to meet.
said() {  # TEXT: spoken since the last key, alone or after a header, with or without a full stop
    spoken | tail -n +$((before + 1)) | awk -v text="$1" '
        function ends(line, t) {
            return line == t || substr(line, length(line) - length(t) - 7) == " header " t
        }
        ends($0, text) || ends($0, text ".") { found = 1 }
        END { exit !found }'
}
expect() {  # WHAT TEXT
    wait_until "Orca to say \"$2\" ($1)" said_while_orca_runs "$2"
    echo "ok $1: $2"
}
said_while_orca_runs() {  # TEXT
    kill -0 "$orca" 2>/dev/null || fail "Orca ended: $(cat "$scratch/orca.log")"
    said "$1"
}
key() {  # KEY...: typed on the keyboard, to the window that has the focus
    before=$(spoken | wc -l)
    xdotool key --delay 100 "$@"
}

expect "Orca's greeting" "Screen reader on"

# The window starts where the puzzle is, so its file dialog proposes it.
cp "$puzzle" "$scratch/cydokyp1.txt"
(cd "$scratch" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$scratch/digitwin.log" 2>&1 &
started $!
expect "the window" "Судоку frame"
expect "the grid with the focus" "Матрица игры:"

key F10
expect "the menu by F10" "Файл"
key Down
expect "the menu's first item" "Загрузить из файла..."
key Return
expect "the file dialog" "Открыть файл с матрицей игры dialog"
key Return
expect "the load" "notification загружено cydokyp1.txt, пустых клеток 53"
# Entering the grid, Orca reads the current cell's whole row.
expect "the current cell after the load" "строка 1, столбец 1: пусто"
expect "the end of its row" "строка 1, столбец 9: пусто"
key Right
expect "a cell after Right" "строка 1, столбец 2: пусто"
key Right
expect "a given after Right" "строка 1, столбец 3: 1, дано"

key F2
expect "the hints" "notification клеток с двумя вариантами: 6, с одним: 1"
key Left Left
expect "a cell's two candidates" "строка 1, столбец 1: варианты 3 и 7"
key Down Down Down Down Down Down Down Down
expect "the last row, to its end" "строка 9, столбец 9: пусто"
key Right Right Right Right Right Right Right
expect "a cell's one candidate" "строка 9, столбец 8: один вариант, 7"

key F3
expect "the auto-move" "notification заполнено клеток: 1; строка 9, столбец 8: 7"

# The move 3 at row 1, column 1, from the keyboard: each up-down from its
# lowest up, then Enter. A key is sent to the control that has the focus when
# it arrives, and Qt holds it back while the screen reader looks at it, so
# the keys after a Tab wait until Orca has followed the focus.
key Tab
expect "the row's edit" "Строка 5 spin button"
key Down Down Down Down Down Down Down Down
key Tab
expect "the row's up-down" "Строка 1 spin button"
key Tab
expect "the column's edit" "Столбец 5 spin button"
key Down Down Down Down Down Down Down Down
key Tab
expect "the column's up-down" "Столбец 1 spin button"
key Tab
expect "the value's edit" "Значение 5 spin button"
key Down Down Down Down Down Down Down Down Up Up
key Return
expect "the move" "notification строка 1, столбец 1: 3"

# A refused move: the message box is read, and closing it by Enter gives the
# focus back.
key Return
expect "the refusal" "It's impossible! Try again..."
expect "the box's button" "OK push button"
key Return
expect "the value's edit after the box" "Значение 3 spin button"

# The menu by its Alt letter in the Latin layout: Alt+G for Alt+П.
key alt+g
expect "the help menu by Alt+G" "Помощь"
key Up
expect "the help menu's last item" "О программе..."
key Return
expect "the about box" "Специально для лекции по ПЯВУ Расставьте цифры от 1 до 9 так, чтобы они не повторялись в строке, столбце, квадрате..."
expect "the box's button" "OK push button"
key Return
expect "the value's edit after the box" "Значение 3 spin button"
