#!/bin/sh
# SPDX-License-Identifier: MIT
# Plays the window as a blind student does and checks what the screen reader
# says. Everything runs here, in a scratch folder of its own: a virtual X
# server with a window manager, a session bus with the AT-SPI bus on it,
# speech-dispatcher speaking through espeak-ng into an ALSA file that no sound
# card plays, and Orca, whose debug file records every utterance. The window
# is driven with keys alone, typed on the X server's keyboard: F10 and an Alt
# letter for the menus, the file dialog, the arrow keys, a digit, Tab, F2,
# F3, F5, Enter and the message boxes; Orca keeps its default settings.
# Only one button is pressed otherwise, over the AT-SPI bus, so that no key
# comes between a long reading and the dead end that is to stop it.
# Neither the user's screen reader nor their settings take part.
#   orca_speech_check.sh AT-SPI-BUS-LAUNCHER DIGITWIN PUZZLE-FILE
# With ORCA_SPEECH_CHECK_KEEP=DIR the scratch folder, with every record of
# Orca and of speech-dispatcher, is copied to DIR at the end.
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
    if [ -n "${ORCA_SPEECH_CHECK_KEEP-}" ]; then
        rm -rf "$ORCA_SPEECH_CHECK_KEEP" && cp -r "$scratch" "$ORCA_SPEECH_CHECK_KEEP"
    fi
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
# Its log at level 5 records each message as it hands it to the
# synthesizer, which tells a message spoken from one only queued.
cat >"$scratch/speech-dispatcher/speechd.conf" <<EOF
LogLevel 5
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
# An utterance matches a text alone, or after a header of Orca's own.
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
# The first cell Orca named since the last key, as "строка R, столбец C".
first_cell() {
    spoken | tail -n +$((before + 1)) |
        grep -o 'строка [1-9], столбец [1-9]' | head -n 1
}
# A cell after a key: named with no other cell before it and no header,
# since the name says its row and column. How soon Orca names it depends on
# the machine's load, so it is waited for as any other utterance.
expect_cell_alone() {  # WHAT TEXT
    wait_until "Orca to say \"$2\" ($1)" said_while_orca_runs "$2"
    place=$(echo "$2" | grep -o 'строка [1-9], столбец [1-9]')
    [ "$(first_cell)" = "$place" ] || fail "$1: \"$(first_cell)\" was said before \"$2\""
    headers=$(spoken | tail -n +$((before + 1)) | grep ' header ' || true)
    [ -z "$headers" ] || fail "$1: a header was said: $headers"
    echo "ok $1: $2"
}
# What speech-dispatcher gave the synthesizer: the text of each message it
# began to speak, which a key pressed later cannot take back.
# Its record marks each word of a message, so PATTERN is matched word by
# word: "notification <mark[^>]*>тупик".
begun() {  # PATTERN: a message that matches it was handed to the synthesizer
    tail -n +"$begun_since" "$scratch/speech-dispatcher/speech-dispatcher.log" |
        grep -q "MSG before index marking: .*$1"
}
begun_since=1  # the first line of the record that begun looks at
# A puzzle of the solved grid, with each ROW COLUMN DIGIT written over it;
# the digit 0 makes the cell empty.
puzzle_file() {  # NAME [ROW COLUMN DIGIT]...
    file=$scratch/$1
    shift
    printf '%s\n' "1 2 3 4 5 6 7 8 9" "4 5 6 7 8 9 1 2 3" "7 8 9 1 2 3 4 5 6" \
        "2 3 4 5 6 7 8 9 1" "5 6 7 8 9 1 2 3 4" "8 9 1 2 3 4 5 6 7" \
        "3 4 5 6 7 8 9 1 2" "6 7 8 9 1 2 3 4 5" "9 1 2 3 4 5 6 7 8" >"$file"
    while [ "$#" -ge 3 ]; do
        sed -i "$1s/[0-9]/$3/$2" "$file"
        shift 3
    done
}

expect "Orca's greeting" "Screen reader on"

# The window starts where the puzzle is, so its file dialog proposes it.
cp "$puzzle" "$scratch/cydokyp1.txt"
(cd "$scratch" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$scratch/digitwin.log" 2>&1 &
started $!
# Orca names the window ("Судоку frame") as it becomes active, unless on a
# busy machine it has followed the focus into the grid first: it then takes
# the window for the one it reads already. The grid's cell is said either way.
expect "the grid's current cell with the focus" "строка 1, столбец 1, пусто"

key F10
expect "the menu's first item by F10" "Загрузить из файла..."
key Return
expect "the file dialog" "Открыть файл с матрицей игры dialog"
key Return
expect "the load" "notification загружено cydokyp1.txt, пустых клеток 53"
expect "the current cell after the load" "строка 1, столбец 1, пусто"
key Right
expect_cell_alone "a cell after Right" "строка 1, столбец 2, пусто"
key Right
expect_cell_alone "a given after Right" "строка 1, столбец 3, 1, дано"
key Down
expect_cell_alone "a given after Down" "строка 2, столбец 3, 9, дано"
key Up
expect_cell_alone "a given after Up" "строка 1, столбец 3, 1, дано"

key F2
expect "the hints" "notification клеток с двумя вариантами 6, с одним 1"
key Left Left
expect "a cell's two candidates" "строка 1, столбец 1, варианты 3 и 7"
key Down
expect_cell_alone "a cell after Down" "строка 2, столбец 1, пусто"
key Down Down Down Down Down Down Down
expect "the last row" "строка 9, столбец 1, пусто"
key Right Right Right Right Right Right Right
expect "a cell's one candidate" "строка 9, столбец 8, один вариант 7"

key F3
expect "the auto-move" "notification заполнено клеток 1, строка 9, столбец 8, 7"

# The move 3 at row 1, column 1, from the keyboard: each field from its
# lowest up, then Enter. A key is sent to the control that has the focus when
# it arrives, and Qt holds it back while the screen reader looks at it, so
# the keys after a Tab wait until Orca has followed the focus.
key Tab
expect "the row's field" "Строка 5 spin button"
key Down Down Down Down Down Down Down Down
key Tab
expect "the column's field, the next stop" "Столбец 5 spin button"
key Down Down Down Down Down Down Down Down
key Tab
expect "the value's field" "Значение 5 spin button"
key Down Down Down Down Down Down Down Down Up Up
key Return
expect "the move" "notification строка 1, столбец 1, 3"

# A refused move: its reason in Russian, then the message box; closing it by
# Enter gives the focus back.
key Return
expect "the refusal's reason" "notification ход невозможен, клетка уже заполнена"
expect "the refusal" "It's impossible! Try again..."
expect "the box's button" "OK push button"
key Return
expect "the value's field after the box" "Значение 3 spin button"

# The menu by its Alt letter in the Latin layout: Alt+G for Alt+П.
key alt+g
expect "the help menu's first item by Alt+G" "Разделители"
key Up
expect "the help menu's last item" "О программе..."
key Return
expect "the about box" "Специально для лекции по ПЯВУ Расставьте цифры от 1 до 9 так, чтобы они не повторялись в строке, столбце, квадрате..."
expect "the box's button" "OK push button"
key Return
expect "the value's field after the box" "Значение 3 spin button"

# A move by an arrow and a digit on the grid: (1, 2) takes 2.
key shift+Tab shift+Tab shift+Tab
expect "the grid again" "строка 9, столбец 8, 7"
key Up Up Up Up Up Up Up Up Left Left Left Left Left Left
expect "the cell of the move" "строка 1, столбец 2, пусто"
key 2
expect "the move by a digit" "notification строка 1, столбец 2, 2"

# A game won by F3: the win is spoken, not only queued, although a key
# comes 0.5 s after the command.
load() {  # FILE: typed into the file dialog
    key F10
    expect "the menu's first item" "Загрузить из файла..."
    key Return
    expect "the file dialog" "Открыть файл с матрицей игры dialog"
    # The dialog is in the scratch folder: the name alone, typed over the
    # last path, which is selected. Few keys, so Orca's queue of events
    # never floods and drops the announcement of the load.
    key ctrl+a
    xdotool type --delay 100 "$1"
    sleep 1
    key Return
}
puzzle_file win.txt 1 1 0 2 5 0 3 9 0 4 2 0 5 6 0 6 4 0 7 7 0 8 3 0 9 8 0
load win.txt
expect "the winnable load" "notification загружено win.txt, пустых клеток 9"
expect "the current cell after the load" "строка 1, столбец 2, 2, дано"
key F3
sleep 0.5
xdotool key shift
expect "the win first" "notification Вы выиграли! заполнено клеток 9, строка 1, столбец 1, 1, строка 2, столбец 5, 8, строка 3, столбец 9, 6, и ещё 6"
wait_until "the win to be spoken" begun "Вы <mark[^>]*>выиграли!"
echo "ok the win was spoken"
expect "the win's box" "Вы выиграли!"
key Return
key F5
expect "the whole list again by F5" "notification Вы выиграли! заполнено клеток 9, строка 1, столбец 1, 1, строка 2, столбец 5, 8, строка 3, столбец 9, 6, строка 4, столбец 2, 3, строка 5, столбец 6, 1, строка 6, столбец 4, 2, строка 7, столбец 7, 9, строка 8, столбец 3, 8, строка 9, столбец 8, 7"

# A dead end, likewise: (1, 1) lacks only 1, which column 1 holds in row 6,
# where the 1 of (6, 3) moved; (6, 3) lacks only 8, which column 3 holds.
puzzle_file deadend.txt 1 1 0 6 1 1 6 3 0
load deadend.txt
expect "the dead end's load" "notification загружено deadend.txt, пустых клеток 2"
expect "the current cell after the load" "строка 1, столбец 2, 2, дано"
key F2
sleep 0.5
xdotool key shift
expect "the dead end first" "notification тупик, клеток без вариантов 2, строка 1, столбец 1, строка 6, столбец 3"
wait_until "the dead end to be spoken" begun "notification <mark[^>]*>тупик"
echo "ok the dead end was spoken"
key Return

# A dead end that interrupts a long reading. Orca stops speaking for each
# key or click, so the reading is started by F5 and the hints are asked for
# by no key: through the screen reader's bus, as an assistive tool does,
# by a helper that has found the button before and waits for a line.
# Twenty-four singles around the dead end of before: F3 fills them, F5
# says all of them, over a minute and a half of speech. Each filled cell
# also tells its new name, which Orca drops for a table cell before it
# queues the event: however many cells change, they bring it no nearer
# its flood limit, over 50 events waiting, where it drops what shows.
puzzle_file interrupt.txt 1 1 0 6 1 1 6 3 0 \
    2 2 0 2 4 0 2 5 0 2 6 0 2 7 0 2 8 0 2 9 0 3 2 0 3 4 0 3 5 0 3 6 0 3 7 0 3 9 0 \
    4 4 0 4 5 0 4 6 0 4 7 0 4 8 0 4 9 0 5 4 0 5 5 0 5 6 0 5 7 0 5 8 0
load interrupt.txt
expect "the long list's load" "notification загружено interrupt.txt, пустых клеток 26"
expect "the current cell after the load" "строка 1, столбец 2, 2, дано"
key F3
expect "the singles" "notification заполнено клеток 24, строка 2, столбец 2, 5, строка 2, столбец 4, 7, строка 2, столбец 5, 8, и ещё 21"
# The Python Orca runs on has the AT-SPI bindings.
python=$(sed -n '1s/^#! *//p' "$(command -v orca)")
cat >"$scratch/press.py" <<'PYTHON'
import sys
import pyatspi

name = sys.argv[1]
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "digitwin":
        button = pyatspi.findDescendant(
            app, lambda o: o is not None and o.name == name
            and o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        if button is not None:
            break
else:
    sys.exit("no button " + name)
action = button.queryAction()
press = [action.getName(i) for i in range(action.nActions)].index("Press")
print("ready", flush=True)
sys.stdin.readline()
action.doAction(press)
PYTHON
mkfifo "$scratch/press"
"$python" "$scratch/press.py" Подсказка <"$scratch/press" >"$scratch/press.out" 2>&1 &
started $!
exec 4>"$scratch/press"
wait_until "the helper to find the hint button" has_line "$scratch/press.out"
grep -qx ready "$scratch/press.out" || fail "the helper: $(cat "$scratch/press.out")"
log=$scratch/speech-dispatcher/speech-dispatcher.log
begun_since=$(($(wc -l <"$log") + 1))
all_cells="клеток <mark[^>]*>24, .*строка <mark[^>]*>5, <mark[^>]*>столбец <mark[^>]*>8,"
key F5
wait_until "the long list to be spoken" begun "$all_cells"
echo >&4
wait_until "the dead end to be spoken" begun "notification <mark[^>]*>тупик"
# The engine's next word after the long list is its stop, not its end.
after=$(tail -n +"$begun_since" "$log" | sed -n "/MSG before index marking: .*$all_cells/,\$p" |
    grep -m 1 -o 'Event from output module while speaking: |70[23] [A-Z]*' || true)
[ "$after" = "Event from output module while speaking: |703 STOP" ] ||
    fail "the long list was not interrupted: \"$after\""
echo "ok the dead end interrupted the long list"
expect "the dead end after the list" "notification тупик, клеток без вариантов 2, строка 1, столбец 1, строка 6, столбец 3"
key Return

# A command that changes the focused cell says it after its announcement,
# since Orca says nothing when a table cell's name changes. Four singles,
# filled in reading order, and the dead ends of before: the focused (9, 9)
# is the fourth, not among the cells the announcement names.
puzzle_file focused.txt 1 1 0 6 1 1 6 3 0 2 5 0 3 9 0 4 2 0 9 9 0
load focused.txt
expect "the focused cell's load" "notification загружено focused.txt, пустых клеток 6"
expect "the current cell after the load" "строка 1, столбец 2, 2, дано"
key Down Down Down Down Down Down Down Down Right Right Right Right Right Right Right
expect "the cell to be filled" "строка 9, столбец 9, пусто"
begun_since=$(($(wc -l <"$log") + 1))
key F3
filled="заполнено клеток 4, строка 2, столбец 5, 8, строка 3, столбец 9, 6, строка 4, столбец 2, 3, и ещё 1"
expect "the auto-move" "notification $filled"
expect "the focused cell after it" "notification строка 9, столбец 9, 8"
order=$(spoken | tail -n +$((before + 1)) | grep -e "$filled" -e "строка 9, столбец 9, 8" | head -n 1)
case $order in
*"$filled"*) echo "ok the auto-move was said first" ;;
*) fail "the focused cell was said before the auto-move: $order" ;;
esac
# Queued, not in its place: the auto-move is spoken to its end first.
wait_until "the focused cell to be spoken" \
    begun "notification <mark[^>]*>строка <mark[^>]*>9, <mark[^>]*>столбец <mark[^>]*>9, <mark[^>]*>8\.<"
after=$(tail -n +"$begun_since" "$log" |
    sed -n '/MSG before index marking: .*заполнено <mark[^>]*>клеток <mark[^>]*>4,/,$p' |
    grep -m 1 -o 'Event from output module while speaking: |70[23] [A-Z]*' || true)
[ "$after" = "Event from output module while speaking: |702 END" ] ||
    fail "the auto-move was not spoken to its end: \"$after\""
echo "ok the auto-move was spoken to its end before the focused cell"

# Nothing the window says is punctuation read out as a word; the file
# dialog is Qt's own, with its own texts ("Имя файла:").
punctuated=$(spoken | grep -n '[:;]' | grep -v -e 'Открыть файл' -e '^[0-9]*:Имя файла: ' || true)
[ -z "$punctuated" ] || fail "spoken with a colon or a semicolon: $punctuated"
echo "ok no colon or semicolon was spoken"
