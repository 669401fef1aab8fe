// SPDX-License-Identifier: MIT
#include "puzzle_collection.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "puzzle_text.h"

namespace digitgen {

namespace {

// The start of a line that is kept: more than any puzzle line needs, with
// room for a name; a longer line is judged by its start and its length.
constexpr std::size_t LineKept = 1024;
// The most bytes of the text after a one-line puzzle that go into its name; the rest is left out
// without a problem.
constexpr std::size_t NameKept = 200;

bool IsSpaceTabOrCr(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

digit::Cell CellOf(char c) {
    return c >= '1' && c <= '9' ? static_cast<digit::Cell>(c - '0') : digit::EmptyCell;
}

// The tokens are views into text, so they are valid only as long as its characters are.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSpaceTabOrCr(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !IsSpaceTabOrCr(text[at])) {
            ++at;
        }
        if (at > start) {
            tokens.push_back(text.substr(start, at - start));
        }
    }
    return tokens;
}

bool AllCells(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsCellCharacter);
}

// The line without its blanks and '|'.
std::string Compacted(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (!IsSpaceTabOrCr(c) && c != '|') {
            compact += c;
        }
    }
    return compact;
}

// A line that only draws: '-', '+', '=' and '|' with blanks, with a '+' or
// '=' or a run of dashes, as "------+-------+------" or "|=====|".
bool IsRuleLine(std::string_view text) {
    bool drawn = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        // A lone dash can be an empty cell, so dashes count as drawing only in a run: "- - -" is
        // no rule line, "---" is one.
        if (c == '+' || c == '=' || (c == '-' && k + 1 < text.size() && text[k + 1] == '-')) {
            drawn = true;
        } else if (c != '-' && c != '|' && !IsSpaceTabOrCr(c)) {
            return false;
        }
    }
    return drawn;
}

// A decimal whole number, as the games' files hold them.
bool IsWholeNumber(std::string_view token) {
    // One sign may lead, but a digit must follow: "-1" passes, "-" does not.
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        token.remove_prefix(1);
    }
    return !token.empty() &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsCellCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '*' || c == 'x';
}

namespace {

// A line as the reader judges it: without a byte order mark at the start
// of the source, and without the blanks around it.
struct LineText {
    std::string_view text;
    std::size_t length = 0;  // of the whole line, also the part not kept
    bool whole = false;      // all of it was kept
    std::size_t column = 1;  // of text's first character
};

LineText Trimmed(std::string_view kept, std::size_t length, bool startOfSource) {
    LineText line{kept, length};
    if (startOfSource && line.text.starts_with("\xEF\xBB\xBF")) {
        line.text.remove_prefix(3);
        line.length -= 3;
    }
    line.whole = line.text.size() == line.length;
    if (line.whole) {
        while (!line.text.empty() && IsSpaceTabOrCr(line.text.back())) {
            line.text.remove_suffix(1);
        }
    }
    while (!line.text.empty() && IsSpaceTabOrCr(line.text.front())) {
        line.text.remove_prefix(1);
        ++line.column;
    }
    return line;
}

// The puzzle of a line whose first token is 81 cells, with the rest of the
// line as its name.
CollectedPuzzle OneLinePuzzle(std::string_view text, std::string_view cells, LineNumber number) {
    CollectedPuzzle found;
    for (std::size_t k = 0; k < 81; ++k) {
        found.board[k] = CellOf(cells[k]);
    }
    found.line = number;
    found.rowLines.fill(number);
    std::string_view name = text.substr(cells.size());
    while (!name.empty() && IsSpaceTabOrCr(name.front())) {
        name.remove_prefix(1);
    }
    found.name = std::string(name.substr(0, NameKept));
    return found;
}

// The nine cells of a grid's row: nine cell characters with any blanks and
// '|' between them, or a line of the games' files, nine whole numbers first.
std::optional<std::array<digit::Cell, 9>> GridRowOf(std::string_view text,
                                                    const std::vector<std::string_view>& tokens) {
    std::array<digit::Cell, 9> cells{};
    const std::string compact = Compacted(text);
    if (compact.size() == 9 && AllCells(compact)) {
        std::transform(compact.begin(), compact.end(), cells.begin(), CellOf);
        return cells;
    }
    if (tokens.size() >= 9 && std::all_of(tokens.begin(), tokens.begin() + 9, IsWholeNumber)) {
        for (std::size_t k = 0; k < 9; ++k) {
            cells[k] = tokens[k].size() == 1 ? CellOf(tokens[k].front()) : digit::EmptyCell;
        }
        return cells;
    }
    return std::nullopt;
}

// What is wrong with a whole line that is neither a puzzle, a row, a rule
// line nor a comment: every such line is named.
std::string WhyNoRow(const LineText& line, const std::vector<std::string_view>& tokens) {
    const std::string_view first = tokens.front();
    if (tokens.size() == 1 && AllCells(first) && first.size() > 9) {
        return "wrong length: " + std::to_string(first.size()) +
               " characters, expected 81 (a one-line puzzle) or 9 (a row of a grid)";
    }
    const std::string compact = Compacted(line.text);
    if (AllCells(compact)) {
        return "a row of " + std::to_string(compact.size()) +
               (compact.size() == 1 ? " cell" : " cells") + ", expected 9";
    }
    for (std::size_t k = 0; k < line.text.size(); ++k) {
        const char c = line.text[k];
        if (!IsCellCharacter(c) && !IsSpaceTabOrCr(c) && c != '|') {
            return "bad character " + Printable(c) + " at column " +
                   std::to_string(line.column + k) +
                   ", expected 1-9 or one of . 0 - * x for an empty cell" +
                   (k == 0 ? " (a comment line starts with '#')" : "");
        }
    }
    // Only '|' and blanks are left: the frame of a row whose cells are
    // missing, or were written as blanks, which do not stand for a cell.
    return "a row of no cells, expected 9 (an empty cell is one of . 0 - * x)";
}

}  // namespace

CollectionReader::CollectionReader(PuzzleAction puzzle, ProblemAction problem)
    : puzzle_(std::move(puzzle)), problem_(std::move(problem)) {}

void CollectionReader::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // Only the first LineKept bytes are stored while lineLength_ counts them all, so a huge
        // line costs little memory. A line split over several calls goes on growing here until its
        // line end arrives.
        if (line_.size() < LineKept) {
            line_.append(piece.substr(0, LineKept - line_.size()));
        }
        lineLength_ += piece.size();
        if (end == std::string_view::npos) {
            return;
        }
        TakeLine();
        bytes.remove_prefix(end + 1);
    }
}

void CollectionReader::Finish() {
    // The last line may lack a line end. It is taken before EndGrid, since it may be the ninth
    // row.
    if (lineLength_ > 0) {
        TakeLine();
    }
    EndGrid();
}

void CollectionReader::TakeLine() {
    ++lineNumber_;
    const std::string kept = std::exchange(line_, std::string());
    const LineText line =
        Trimmed(kept, std::exchange(lineLength_, 0), std::exchange(startOfSource_, false));
    auto problem = [&](const std::string& message) {
        problem_(lineNumber_, message);
        if (gridRows_ > 0) {  // the line stands in the grid for a row
            TakeRow(Row{});
        }
    };
    if (line.text.find('\r') != std::string_view::npos) {
        // CR inside a line: lines that end in CR alone, which the games do
        // not take for line ends either (they read the first row only).
        problem("lines that end in CR alone: save the file with LF or CR LF line ends");
        return;
    }
    if (line.text.empty()) {
        if (line.whole) {
            EndGrid();
        } else {
            problem("a line of " + std::to_string(line.length) + " characters is no puzzle");
        }
        return;
    }
    if (line.text.starts_with('#') || IsRuleLine(line.text)) {
        return;
    }
    const std::vector<std::string_view> tokens = Tokens(line.text);
    const std::string_view first = tokens.front();
    if (first.size() == 81 && AllCells(first)) {
        EndGrid();
        puzzle_(OneLinePuzzle(line.text, first, lineNumber_));
        return;
    }
    if (!line.whole) {
        problem("a line of " + std::to_string(line.length) + " characters is no puzzle");
        return;
    }
    if (const auto cells = GridRowOf(line.text, tokens)) {
        TakeRow(Row{*cells, true});
        return;
    }
    problem(WhyNoRow(line, tokens));
}

void CollectionReader::TakeRow(const Row& row) {
    // The first row starts a fresh grid, clearing the cells and the broken mark of the one before.
    if (gridRows_ == 0) {
        grid_ = CollectedPuzzle{};
        grid_.line = lineNumber_;
        gridBroken_ = false;
    }
    // Row 2, counted from 0, fills cells 18 to 26. gridRows_ stays below 9 here because the ninth
    // row sets it back to 0.
    std::copy(row.cells.begin(), row.cells.end(), grid_.board.begin() + gridRows_ * 9);
    grid_.rowLines[static_cast<std::size_t>(gridRows_)] = lineNumber_;
    gridBroken_ = gridBroken_ || !row.valid;
    if (++gridRows_ == 9) {
        gridRows_ = 0;
        // A broken grid ends without a word here, as its bad line was reported when it was read.
        if (!gridBroken_) {
            puzzle_(grid_);
        }
    }
}

void CollectionReader::EndGrid() {
    // Does nothing when no grid is open. A short grid with a bad row is dropped without a second
    // message.
    if (gridRows_ > 0 && !gridBroken_) {
        const LineNumber last = grid_.rowLines[static_cast<std::size_t>(gridRows_ - 1)];
        problem_(grid_.line, "a grid of " + std::to_string(gridRows_) +
                                 (gridRows_ == 1 ? " row" : " rows") + " (lines " +
                                 std::to_string(grid_.line) + " to " + std::to_string(last) +
                                 "), expected 9");
    }
    gridRows_ = 0;
}

}  // namespace digitgen
