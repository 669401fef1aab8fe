// SPDX-License-Identifier: MIT
#include "spoken.h"

#include <vector>

namespace digitwin {

namespace {

// The path separators of the platform: a backslash is one only on Windows.
#ifdef _WIN32
constexpr std::string_view PathSeparators = "/\\";
#else
// Elsewhere a backslash can be part of a file name, so LoadAnnouncement must not cut the path
// there.
constexpr std::string_view PathSeparators = "/";
#endif

// How many cells a brief announcement names before it says how many more.
constexpr std::size_t BriefCells = 3;

std::string Number(int n) {
    return std::to_string(n);
}

std::string Place(int row, int column) {
    return RowHeaderName(row) + ", " + ColumnHeaderName(column);
}

// A given digit is marked, as in "5, дано"; Empty leaves the switch for the last return.
std::string SayContent(const CellContent& content) {
    switch (content.kind) {
        case CellKind::Digit:
            return Number(content.digit) + (content.given ? ", дано" : "");
        case CellKind::DeadEnd:
            return "тупик";
        case CellKind::Candidates:
            // The text is split after its first character, so "27" is said as "варианты 2 и 7". It
            // must not be empty here: substr(1) would throw std::out_of_range.
            if (content.candidates.size() == 1) {
                return "один вариант " + content.candidates;
            }
            return "варианты " + content.candidates.substr(0, 1) + " и " +
                   content.candidates.substr(1);
        case CellKind::Empty:
            break;
    }
    return "пусто";
}

// items joined by commas: all of them in full; the first BriefCells in
// brief, then how many more there are.
Announcement Listed(const std::string& head, const std::vector<std::string>& items) {
    // With five items, full names all five, while brief names the first three and ends in ", и ещё
    // 2". With no items both are just head.
    Announcement said{head, head};
    for (std::size_t i = 0; i < items.size(); ++i) {
        said.full += ", " + items[i];
        if (i < BriefCells) {
            said.brief += ", " + items[i];
        }
    }
    if (items.size() > BriefCells) {
        said.brief += ", и ещё " + Number(static_cast<int>(items.size() - BriefCells));
    }
    return said;
}

}  // namespace

std::string RowHeaderName(int row) {
    return "строка " + Number(row);
}

std::string ColumnHeaderName(int column) {
    return "столбец " + Number(column);
}

std::string CellName(int row, int column, const CellContent& content) {
    return Place(row, column) + ", " + SayContent(content);
}

// Word for word what CellName gives for a digit that was not given, so NamesCell can find a cell's
// new name in the announcement of the move that filled it. Change the two together.
std::string MoveAnnouncement(int row, int column, int value) {
    return Place(row, column) + ", " + Number(value);
}

// Expects a move that MoveAllowed has refused, and the game as it was then. The first reason that
// applies is the one said.
std::string RefusalAnnouncement(const digit::GameState& game, int row, int column, int value) {
    const std::string refused = "ход невозможен, ";
    // Must come first, as the lookups below index the board and the sets with row and column.
    if (row < 1 || row > 9 || column < 1 || column > 9) {
        return refused + "нет такой клетки";
    }
    // Asked before the sets, so that a filled cell is the reason given even when its row holds
    // value too.
    if (!digit::IsEmpty(game.board()[digit::CellIndex(row, column)])) {
        return refused + "клетка уже заполнена";
    }
    const std::string digit = " уже есть " + Number(value);
    if (digit::Contains(game.rowSets()[row - 1], value)) {
        return refused + "в строке " + Number(row) + digit;
    }
    if (digit::Contains(game.columnSets()[column - 1], value)) {
        return refused + "в столбце " + Number(column) + digit;
    }
    // Reached by elimination: the box sets are not looked at, since a refused move with no other
    // reason must clash in its box.
    return refused + "в квадрате" + digit;
}

// Compares the two boards, so before has to be a copy taken ahead of the filling. Cells are listed
// row by row, not in the order they were filled.
Announcement AutoMoveAnnouncement(const digit::Board& before, const digit::Board& after) {
    std::vector<std::string> cells;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const int index = digit::CellIndex(row, column);
            if (digit::IsEmpty(before[index]) && !digit::IsEmpty(after[index])) {
                cells.push_back(MoveAnnouncement(row, column, after[index]));
            }
        }
    }
    return Listed("заполнено клеток " + Number(static_cast<int>(cells.size())), cells);
}

// Counts empty cells that have a hint: one candidate makes a single, more make a pair, none counts
// as neither. The pairs are said even when 0, the singles only when there are some.
std::string HintAnnouncement(const digit::HintBoard& hints) {
    int pairs = 0;
    int singles = 0;
    for (const digit::CellHint& hint : hints) {
        if (!digit::IsEmpty(hint.cell) || hint.hintClass == digit::HintClass::NoHint) {
            continue;
        }
        if (hint.candidates.length == 1) {
            ++singles;
        } else if (hint.candidates.length > 1) {
            ++pairs;
        }
    }
    std::string said = "клеток с двумя вариантами " + Number(pairs);
    if (singles > 0) {
        said += ", с одним " + Number(singles);
    }
    return said;
}

Announcement DeadEndAnnouncement(const digit::HintBoard& hints) {
    std::vector<std::string> cells;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const digit::CellHint& hint = hints[digit::CellIndex(row, column)];
            if (digit::IsEmpty(hint.cell) && hint.hintClass == digit::HintClass::DeadEnd) {
                cells.push_back(Place(row, column));
            }
        }
    }
    // A lone cell is named without a count: "тупик, строка 4, столбец 2".
    if (cells.size() == 1) {
        return Listed("тупик", cells);
    }
    return Listed("тупик, клеток без вариантов " + Number(static_cast<int>(cells.size())), cells);
}

// An empty command, as when no move was placed, leaves the bare outcome without a trailing space.
Announcement WonAnnouncement(const Announcement& command) {
    const std::string won = "Вы выиграли!";
    const auto after = [&won](const std::string& said) {
        return said.empty() ? won : won + " " + said;
    };
    return {after(command.brief), after(command.full)};
}

std::string LoadAnnouncement(std::string_view path, int emptyCount) {
    const auto separator = path.find_last_of(PathSeparators);
    // A path without a separator is already the name; "games/a.txt" gives "a.txt".
    const std::string_view name =
        separator == std::string_view::npos ? path : path.substr(separator + 1);
    return "загружено " + std::string(name) + ", пустых клеток " + Number(emptyCount);
}

// True only where name stands as whole items of the list, bounded by ", " or an end of the
// announcement. After "Вы выиграли! " it does not count, as only a space precedes it.
bool NamesCell(std::string_view announcement, std::string_view name) {
    constexpr std::string_view comma = ", ";
    // An occurrence with wrong bounds does not end the search; it goes on one byte further, as a
    // later one may fit.
    for (std::size_t at = announcement.find(name); at != std::string_view::npos;
         at = announcement.find(name, at + 1)) {
        const std::string_view before = announcement.substr(0, at);
        const std::string_view after = announcement.substr(at + name.size());
        if ((before.empty() || before.ends_with(comma)) &&
            (after.empty() || after.starts_with(comma))) {
            return true;
        }
    }
    return false;
}

}  // namespace digitwin
