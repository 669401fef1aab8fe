// SPDX-License-Identifier: MIT
#include "expected_board.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace digitwin_driver {

// Holds a 9 by 9 board where 0 marks an empty cell, loaded from a text file by Read. Candidates
// works out a cell's free digits from the current cells on every call, and the move check, the
// filling, the hint text and the dead-end test all build on it. Nothing is cached, so a placed
// digit counts in the very next query.
std::optional<ExpectedBoard> ExpectedBoard::Read(const std::wstring& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(_wfopen(path.c_str(), L"rb"), fclose);
    if (!file) {
        return std::nullopt;
    }
    ExpectedBoard board;
    for (int& cell : board.cells_) {
        int value = 0;
        // %d skips spaces and line breaks alike; fewer than 81 numbers, or a token that is no
        // number, fails the whole read.
        if (std::fscanf(file.get(), "%d", &value) != 1) {
            return std::nullopt;
        }
        // Keeps cells within 0..9, which Candidates relies on to index its array.
        cell = (value >= 1 && value <= 9) ? value : 0;
    }
    return board;
}

bool ExpectedBoard::Full() const {
    return std::ranges::all_of(cells_, [](int cell) { return cell != 0; });
}

std::wstring ExpectedBoard::Candidates(int row, int column) const {
    std::array<bool, 10> used{};
    // First row of the box: row 5 gives 4 / 3 * 3 + 1 = 4.
    const int boxRow = (row - 1) / 3 * 3 + 1;
    const int boxColumn = (column - 1) / 3 * 3 + 1;
    for (int n = 1; n <= 9; ++n) {
        // Empty cells mark used[0], which the loop below skips.
        used[static_cast<size_t>(Digit(row, n))] = true;
        used[static_cast<size_t>(Digit(n, column))] = true;
        used[static_cast<size_t>(Digit(boxRow + (n - 1) / 3, boxColumn + (n - 1) % 3))] = true;
    }
    std::wstring free;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!used[static_cast<size_t>(digit)]) {
            free += static_cast<wchar_t>(L'0' + digit);
        }
    }
    return free;
}

bool ExpectedBoard::Allowed(int row, int column, int value) const {
    return Empty(row, column) &&
           Candidates(row, column).find(static_cast<wchar_t>(L'0' + value)) != std::wstring::npos;
}

void ExpectedBoard::FillSingles() {
    bool filled = true;
    // A digit placed late in a pass can leave an earlier cell with one candidate, hence another
    // pass.
    while (filled) {
        filled = false;
        for (int row = 1; row <= 9; ++row) {
            for (int column = 1; column <= 9; ++column) {
                if (Empty(row, column)) {
                    const std::wstring free = Candidates(row, column);
                    if (free.size() == 1) {
                        Place(row, column, free[0] - L'0');
                        filled = true;
                    }
                }
            }
        }
    }
}

std::wstring ExpectedBoard::PlainText(int row, int column) const {
    return Empty(row, column) ? L" "
                              : std::wstring(1, static_cast<wchar_t>(L'0' + Digit(row, column)));
}

std::wstring ExpectedBoard::HintText(int row, int column) const {
    if (!Empty(row, column)) {
        return PlainText(row, column);
    }
    const std::wstring free = Candidates(row, column);
    return free.size() <= 2 ? L" <" + free + L"> " : L" ";
}

bool ExpectedBoard::HasDeadEnd() const {
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            // Filled cells are skipped: on a full, solved board they have no candidates either.
            if (Empty(row, column) && Candidates(row, column).empty()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace digitwin_driver
