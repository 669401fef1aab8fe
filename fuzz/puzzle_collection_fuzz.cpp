// SPDX-License-Identifier: MIT
// Arbitrary bytes as a puzzle collection, the reader of digitgen's convert,
// grade and sheet. The first byte chooses a piece size: read whole and in
// pieces of that size, the bytes must give the same puzzles and problems; a
// puzzle's cells are digits 1..9 or empty; puzzles and problems come in the
// order of their lines, each within the lines there are.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "puzzle_collection.h"

namespace {

using digit::fuzz::Require;
using digitgen::CollectedPuzzle;
using digitgen::CollectionReader;
using digitgen::LineNumber;

struct Event {
    LineNumber line = 0;
    std::string what;  // the board and name of a puzzle, or a problem's message
    bool operator==(const Event&) const = default;
};

std::vector<Event> Read(std::string_view text, std::size_t pieceSize) {
    std::vector<Event> events;
    CollectionReader reader(
        [&](const CollectedPuzzle& puzzle) {
            for (const digit::Cell cell : puzzle.board) {
                Require(digit::IsEmpty(cell) || (cell >= 1 && cell <= 9));
            }
            Require(puzzle.rowLines.front() == puzzle.line);
            Require(std::is_sorted(puzzle.rowLines.begin(), puzzle.rowLines.end()));
            events.push_back(
                {puzzle.line, std::string(puzzle.board.begin(), puzzle.board.end()) + puzzle.name});
        },
        [&](LineNumber line, const std::string& message) {
            Require(!message.empty());
            events.push_back({line, "problem: " + message});
        });
    for (std::size_t at = 0; at < text.size(); at += pieceSize) {
        reader.Feed(text.substr(at, pieceSize));
    }
    reader.Finish();
    return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t pieceSize = 1 + data[0] % 97;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<Event> whole = Read(text, std::max<std::size_t>(text.size(), 1));
    Require(Read(text, pieceSize) == whole);
    const auto lines = static_cast<LineNumber>(std::count(text.begin(), text.end(), '\n') + 1);
    for (const Event& event : whole) {
        Require(event.line >= 1 && event.line <= lines);
    }
    return 0;
}
