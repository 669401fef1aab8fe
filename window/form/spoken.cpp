// SPDX-License-Identifier: MIT
#include "spoken.h"

namespace digitwin {

namespace {

// The path separators of the platform: a backslash is one only on Windows.
#ifdef _WIN32
constexpr std::string_view PathSeparators = "/\\";
#else
constexpr std::string_view PathSeparators = "/";
#endif

std::string Number(int n) {
    return std::to_string(n);
}

std::string Place(int row, int column) {
    return RowHeaderName(row) + ", " + ColumnHeaderName(column);
}

// What a hint text " <...> " says: its candidates, or nothing for a text
// that is not one.
std::string SayHint(std::string_view candidates) {
    // Each candidate is a one-byte digit, so the byte length is the number of candidates: "37" has
    // size 2 and is read as "варианты 3 и 7".
    switch (candidates.size()) {
        case 0:
            return "тупик";
        case 1:
            return "один вариант, " + std::string(candidates);
        case 2:
            return "варианты " + std::string(1, candidates[0]) + " и " +
                   std::string(1, candidates[1]);
        default:
            return "варианты " + std::string(candidates);
    }
}

// The order of the checks matters: the hint marks are matched with their outer spaces, so this
// comes before the trimming, which would turn " <5> " into "<5>".
std::string SayShown(std::string_view shown, CellOrigin origin) {
    constexpr std::string_view Open = " <";
    constexpr std::string_view Close = "> ";
    // The length check also keeps the unsigned subtraction below from wrapping. " <37> " leaves 6
    // - 2 - 2 = 2 characters, and " <> " leaves none, which SayHint says as a dead end.
    if (shown.size() >= Open.size() + Close.size() && shown.starts_with(Open) &&
        shown.ends_with(Close)) {
        return SayHint(shown.substr(Open.size(), shown.size() - Open.size() - Close.size()));
    }
    const auto first = shown.find_first_not_of(' ');
    // Reached both for a blank cell and for an empty string.
    if (first == std::string_view::npos) {
        return "пусто";
    }
    const auto last = shown.find_last_not_of(' ');
    std::string said(shown.substr(first, last - first + 1));
    // Hints and blank texts have returned by now, so the suffix only ever follows a shown digit or
    // other plain text, whatever origin was passed.
    if (origin == CellOrigin::Given) {
        said += ", дано";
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

std::string CellName(int row, int column, std::string_view shown, CellOrigin origin) {
    return Place(row, column) + ": " + SayShown(shown, origin);
}

std::string MoveAnnouncement(int row, int column, int value) {
    return Place(row, column) + ": " + Number(value);
}

std::string AutoMoveAnnouncement(const digit::Board& before, const digit::Board& after) {
    std::string cells;
    int filled = 0;
    for (int row = 1; row <= 9; ++row) {
        bool rowSaid = false;
        for (int column = 1; column <= 9; ++column) {
            const int index = digit::CellIndex(row, column);
            // Counts a cell only if it was empty before and holds a digit after; digits already on
            // the board are skipped.
            if (!digit::IsEmpty(before[index]) || digit::IsEmpty(after[index])) {
                continue;
            }
            ++filled;
            // The row's first filled cell opens a new group with the row name, later ones add only
            // a comma: "; строка 1, столбец 2: 5, столбец 7: 3".
            cells += rowSaid ? ", " : "; " + RowHeaderName(row) + ", ";
            rowSaid = true;
            cells += ColumnHeaderName(column) + ": " + Number(after[index]);
        }
    }
    // The list brings its own leading "; ", so with nothing filled the text ends cleanly after
    // "заполнено клеток: 0".
    return "заполнено клеток: " + Number(filled) + cells;
}

std::string HintAnnouncement(const digit::HintBoard& hints) {
    int pairs = 0;
    int singles = 0;
    int deadEnds = 0;
    std::string deadEndCells;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const digit::CellHint& hint = hints[digit::CellIndex(row, column)];
            if (!digit::IsEmpty(hint.cell) || hint.hintClass == digit::HintClass::NoHint) {
                continue;
            }
            switch (hint.candidates.length) {
                case 0:
                    ++deadEnds;
                    deadEndCells += "; " + Place(row, column);
                    break;
                case 1:
                    ++singles;
                    break;
                // Two or more candidates land here. Calling them pairs below is right only as long
                // as cells with longer lists carry NoHint and were skipped above.
                default:
                    ++pairs;
                    break;
            }
        }
    }
    // One dead end replaces the whole summary: the pairs and singles counted so far are not said.
    if (deadEnds > 0) {
        return "клеток без вариантов: " + Number(deadEnds) + deadEndCells;
    }
    std::string said = "клеток с двумя вариантами: " + Number(pairs);
    if (singles > 0) {
        said += ", с одним: " + Number(singles);
    }
    return said;
}

std::string LoadAnnouncement(std::string_view path, int emptyCount) {
    // "/puzzles/first.txt" gives "first.txt"; a path without a separator is said whole, and one
    // that ends in a separator gives an empty name.
    const auto separator = path.find_last_of(PathSeparators);
    const std::string_view name =
        separator == std::string_view::npos ? path : path.substr(separator + 1);
    return "загружено " + std::string(name) + ", пустых клеток " + Number(emptyCount);
}

}  // namespace digitwin
