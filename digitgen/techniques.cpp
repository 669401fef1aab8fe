// SPDX-License-Identifier: MIT
#include "techniques.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "candidates.h"
#include "cell_tables.h"
#include "digit_count.h"

namespace digitgen {

namespace {

using digit::DigitSet;
using Candidates = std::array<DigitSet, 81>;

// At most nine cells, digits or lines of one unit or one band of lines,
// kept without allocation: the subset searches make many.
class List {
  public:
    // The index is not checked, so a caller must keep to nine items. The nine cells, digits or
    // lines of a unit meet that limit.
    void push_back(int item) { items_[size_++] = item; }
    // The list must not be empty, as size_ is unsigned and would wrap round. Choose pairs each
    // call with an earlier push_back.
    void pop_back() { --size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int operator[](std::size_t k) const { return items_[k]; }
    const int* begin() const { return items_.data(); }
    const int* end() const { return items_.data() + size_; }

  private:
    std::array<int, 9> items_{};
    std::size_t size_ = 0;
};

// One row of the ladder: name goes into texts for the reader, and option is what the command line
// accepts.
struct Rung {
    Technique technique;
    const char* name;
    const char* option;
};

// The rows must stay in the order of the enum, because TechniqueName and TechniqueOption use the
// technique's value as the index. TechniqueFromOption searches by option instead, so the option
// names must differ from each other.
constexpr std::array<Rung, TechniqueCount> Rungs = {{
    {Technique::Singles, "singles", "singles"},
    {Technique::HiddenSingle, "hidden single", "hidden-single"},
    {Technique::LockedCandidates, "locked candidates", "locked-candidates"},
    {Technique::NakedPair, "naked pair", "naked-pair"},
    {Technique::NakedTriple, "naked triple", "naked-triple"},
    {Technique::HiddenPair, "hidden pair", "hidden-pair"},
    {Technique::HiddenTriple, "hidden triple", "hidden-triple"},
    {Technique::XWing, "X-wing", "x-wing"},
    {Technique::Swordfish, "swordfish", "swordfish"},
    {Technique::XYWing, "XY-wing", "xy-wing"},
    {Technique::XYZWing, "XYZ-wing", "xyz-wing"},
    {Technique::WWing, "W-wing", "w-wing"},
    {Technique::SimpleColouring, "simple colouring", "simple-colouring"},
    {Technique::XChain, "X-chain", "x-chain"},
    {Technique::UniqueRectangle, "unique rectangle", "unique-rectangle"},
    {Technique::TrialAndError, "trial and error", "trial-and-error"},
}};

// Digit d is bit d, so bit 0 stays unused: 3 gives 8, and the set of 3 and 8 is 8 + 256 = 264.
// countr_zero of a set therefore gives its lowest digit directly.
DigitSet Bit(int digit) {
    return static_cast<DigitSet>(1U << digit);
}

// Takes a plain unsigned so that it serves both kinds of set used here: digit sets, and the sets
// of positions that Places returns.
int Count(unsigned set) {
    return CountDigits(set);
}

// Units are numbered 0 to 8 for rows, 9 to 17 for columns and 18 to 26 for boxes, while names
// count from 1. So unit 9 is column 1 and unit 18 is box 1.
std::string UnitName(int unit) {
    if (unit < 9) {
        return "row " + std::to_string(unit + 1);
    }
    if (unit < 18) {
        return "column " + std::to_string(unit - 8);
    }
    return "box " + std::to_string(unit - 17);
}

// "3", "3 and 8", "1, 3 and 8".
std::string DigitList(DigitSet digits) {
    std::string text;
    // The total is needed ahead of the loop to know which digit is the last. For 1, 3 and 8 it is
    // 3, so k = 1 is joined by a comma and k = 2 by the word.
    const int total = Count(digits);
    int k = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if ((digits & Bit(digit)) != 0) {
            text += (k == 0 ? "" : k + 1 == total ? " and " : ", ") + std::to_string(digit);
            ++k;
        }
    }
    return text;
}

// "a 7", "an 8".
std::string ADigit(int digit) {
    return (digit == 8 ? "an " : "a ") + std::to_string(digit);
}

// "3 or 8".
std::string Either(DigitSet digits) {
    // Takes the lowest and the highest bit of the set, which name it in full only when it holds
    // exactly two digits. For 3 and 8 these are bits 3 and 8. The set must not be empty.
    const int low = std::countr_zero(static_cast<unsigned>(digits));
    const int high = 31 - std::countl_zero(static_cast<unsigned>(digits));
    return std::to_string(low) + " or " + std::to_string(high);
}

// A template because the cells come both as a List and as a std::vector; it needs only size() and
// indexing. The cells are named in the order given, without sorting.
template <typename CellsOfText>
std::string CellList(const CellsOfText& cells) {
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        text += (k == 0 ? "" : k + 1 == cells.size() ? " and " : ", ") + CellName(cells[k]);
    }
    return text;
}

// "(4, 1) and (4, 2)", or "(4, 1) loses 3 and 5" when the digits differ.
std::string RemovalList(const std::vector<CellDigit>& removals, bool sameDigit) {
    std::vector<int> cells;
    std::string text;
    // The inner loop moves k past a run of removals of one cell, so the outer loop has no step of
    // its own. Removals of the same cell must stand next to each other, or the cell would be named
    // twice.
    for (std::size_t k = 0; k < removals.size();) {
        const int cell = removals[k].cell;
        DigitSet digits = 0;
        for (; k < removals.size() && removals[k].cell == cell; ++k) {
            digits |= Bit(removals[k].digit);
        }
        cells.push_back(cell);
        if (!sameDigit) {
            // Cells are parted by semicolons here because the digit list of a cell can itself
            // contain commas.
            text += (text.empty() ? "" : "; ") + CellName(cell) + " loses " + DigitList(digits);
        }
    }
    return sameDigit ? CellList(cells) : text;
}

// A cell does not see itself, so callers that ask for a cell seeing both a and b need no separate
// test that it is neither of them.
bool Sees(int a, int b) {
    return a != b && (Cells.row[a] == Cells.row[b] || Cells.column[a] == Cells.column[b] ||
                      Cells.box[a] == Cells.box[b]);
}

// The game's state and the student's pencil marks.
struct Marks {
    // Holds the digits placed so far and the sets of used digits per row, column and box from
    // which Compute starts.
    digit::GameState game;
    // Candidates that earlier steps removed. The game knows nothing of them, so Compute has to
    // subtract them each time; without this a removal would come back in the next round and be
    // found again.
    std::array<DigitSet, 81> ruledOut{};

    // Works out the candidates anew from the game and the pencil marks. A filled cell keeps the
    // empty set, and the finders rely on that to pass over filled cells without looking at the
    // board.
    Candidates Compute() const {
        Candidates candidates{};
        for (int cell = 0; cell < 81; ++cell) {
            if (digit::IsEmpty(game.board()[cell])) {
                // Cells.row and Cells.column count from 0 while UsedDigits is called with rows and
                // columns from 1, hence the + 1. An empty cell can come out with no candidates at
                // all, which NextStep takes as a dead end.
                candidates[cell] =
                    static_cast<DigitSet>(digit::FreeDigits(digit::UsedDigits(
                                              game.rowSets(), game.columnSets(), game.boxSets(),
                                              Cells.row[cell] + 1, Cells.column[cell] + 1)) &
                                          ~ruledOut[cell]);
            }
        }
        return candidates;
    }
};

// The digits standing in a unit.
DigitSet Standing(const digit::Board& board, int unit) {
    DigitSet digits = 0;
    for (const std::uint8_t cell : Cells.units[unit]) {
        if (!digit::IsEmpty(board[cell])) {
            digits |= Bit(board[cell]);
        }
    }
    return digits;
}

// Units in the order a student scans them: boxes, rows, columns.
constexpr std::array<int, UnitCount> ScanOrder = {18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                  0,  1,  2,  3,  4,  5,  6,  7,  8,
                                                  9,  10, 11, 12, 13, 14, 15, 16, 17};

// The cells of unit whose candidates hold digit, as positions 0..8 in a set.
unsigned Places(const Candidates& candidates, int unit, int digit) {
    // Bit k stands for the k-th cell of the unit and not for a cell number. A digit possible in
    // the second and fifth cells of a row gives 2 + 16 = 18; Cells.units turns the positions back
    // into cells.
    unsigned places = 0;
    for (int k = 0; k < 9; ++k) {
        if ((candidates[Cells.units[unit][k]] & Bit(digit)) != 0) {
            places |= 1U << k;
        }
    }
    return places;
}

// Reports the first such cell in board order and leaves others to later rounds. Walk runs the
// auto-fill before each step, but the auto-fill is handed only the game, so this finder is what
// picks up singles that arise from the removals in ruledOut.
bool NakedSingle(const Candidates& candidates, Step& step) {
    for (int cell = 0; cell < 81; ++cell) {
        const DigitSet set = candidates[cell];
        // The test against 0 is needed because an empty set also passes the single-bit test, and
        // filled cells have empty sets.
        if (set != 0 && (set & (set - 1)) == 0) {
            const int digit = std::countr_zero(static_cast<unsigned>(set));
            step.placements.push_back({cell, digit});
            step.why = CellName(cell) + " has one candidate left: " + std::to_string(digit);
            return true;
        }
    }
    return false;
}

// Scans each unit with two sets, one of the digits seen at least once and one of those seen again.
// What is in the first but not the second has exactly one place. The first unit with such a digit
// gives the step, and its lowest digit is taken.
bool HiddenSingle(const Candidates& candidates, Step& step) {
    for (const int unit : ScanOrder) {
        // Digits that stand in the unit are no candidates of its cells.
        DigitSet once = 0;
        // For cells holding {1, 4}, {4, 7} and {7, 9}, once ends as 1, 4, 7, 9 and twice as 4, 7,
        // which leaves 1 and 9 hidden. In the loop twice must be updated before once, or each
        // digit would meet itself and count as repeated.
        DigitSet twice = 0;
        for (const std::uint8_t cell : Cells.units[unit]) {
            twice |= static_cast<DigitSet>(once & candidates[cell]);
            once |= candidates[cell];
        }
        const auto hidden = static_cast<DigitSet>(once & ~twice);
        if (hidden == 0) {
            continue;
        }
        const int digit = std::countr_zero(static_cast<unsigned>(hidden));
        // The digit has one place in this unit, so the first cell that holds it is the one.
        for (const std::uint8_t cell : Cells.units[unit]) {
            if ((candidates[cell] & Bit(digit)) != 0) {
                step.placements.push_back({cell, digit});
                step.why = UnitName(unit) + " has only one place for " + ADigit(digit) + ": " +
                           CellName(cell);
                return true;
            }
        }
    }
    return false;
}

// Rules digit out of the cells of unit that are not in `keep` (positions).
void RemoveFromUnit(const Candidates& candidates, int unit, DigitSet digits, const List& keep,
                    std::vector<CellDigit>& removals) {
    // The entries of keep are compared with cell numbers from 0 to 80, so a caller passes cells
    // and not positions in the unit. Only digits that a cell really has as candidates are added,
    // so an empty result means that nothing would change.
    for (const std::uint8_t cell : Cells.units[unit]) {
        bool kept = false;
        for (const int other : keep) {
            kept = kept || other == cell;
        }
        if (kept) {
            continue;
        }
        for (int digit = 1; digit <= 9; ++digit) {
            if ((digits & candidates[cell] & Bit(digit)) != 0) {
                removals.push_back({cell, digit});
            }
        }
    }
}

// Turns a set of positions, as Places gives it, back into cell numbers, in the order of the unit.
List CellsOf(int unit, unsigned places) {
    List cells;
    for (int k = 0; k < 9; ++k) {
        if ((places >> k & 1U) != 0) {
            cells.push_back(Cells.units[unit][k]);
        }
    }
    return cells;
}

// Looks for two units that cross, where the digit's places in the first all lie in the second; the
// rest of the second then loses the digit. All boxes are tried for pointing before any line is
// tried for claiming, and the first find that removes something ends the search.
bool LockedCandidates(const Candidates& candidates, Step& step) {
    // Pointing: a box's places for a digit all in one line. Claiming: a
    // line's places for a digit all in one box.
    for (const bool pointing : {true, false}) {
        for (const int unit : ScanOrder) {
            const bool isBox = unit >= 18;
            if (isBox != pointing) {
                continue;
            }
            for (int digit = 1; digit <= 9; ++digit) {
                const unsigned places = Places(candidates, unit, digit);
                // One place is a hidden single, and with no place there would be no first cell to
                // read below.
                if (Count(places) < 2) {
                    continue;
                }
                // Any place would do as the reference: if all places share a row, column or box,
                // it is the one the first of them lies in.
                const int first = Cells.units[unit][std::countr_zero(places)];
                for (int kind = 0; kind < 3; ++kind) {  // the row, column or box they share
                    const int shared = Cells.unitsOf[first][kind];
                    // A box is compared with rows and columns only, and a line with boxes only.
                    // This skips the unit itself and a row against a column, which share just one
                    // cell.
                    if (shared == unit || (pointing ? kind == 2 : kind != 2)) {
                        continue;
                    }
                    // Suppose the places in box 1 are cells 0 and 2. Both lie in row unit 0, so
                    // the row is shared and cells 3 to 8 may lose the digit; their columns, units
                    // 9 and 11, differ.
                    bool all = true;
                    for (unsigned rest = places; rest != 0; rest &= rest - 1) {
                        all =
                            all && Cells.unitsOf[Cells.units[unit][std::countr_zero(rest)]][kind] ==
                                       shared;
                    }
                    if (!all) {
                        continue;
                    }
                    // The rest of the shared unit: its cells outside unit.
                    const int kindOfUnit = unit < 9 ? 0 : unit < 18 ? 1 : 2;
                    for (const std::uint8_t cell : Cells.units[shared]) {
                        // The cells where the two units cross keep the digit, since one of them
                        // must hold it.
                        if (Cells.unitsOf[cell][kindOfUnit] != unit &&
                            (candidates[cell] & Bit(digit)) != 0) {
                            step.removals.push_back({cell, digit});
                        }
                    }
                    // The pattern is there but changes nothing. Reporting it would make the walk
                    // find the same step for ever, so the search goes on.
                    if (step.removals.empty()) {
                        continue;
                    }
                    step.why = "in " + UnitName(unit) + " the " + std::to_string(digit) +
                               " must go in " + UnitName(shared) + ", so the rest of " +
                               UnitName(shared) + " loses its " + std::to_string(digit) +
                               "s: " + RemovalList(step.removals, true);
                    return true;
                }
            }
        }
    }
    return false;
}

// Every choice of `size` elements of items, in order, until visit is true.
template <typename Visit>
bool Choose(const List& items, int size, Visit visit) {
    // Grows and shrinks as the recursion goes, and visit receives this very list. A visitor that
    // wants to keep the choice must copy it or use it at once.
    List chosen;
    // A lambda cannot name itself, so it receives itself as self. From items 2, 5, 7 and size 2 it
    // visits {2, 5}, {2, 7} and {5, 7}. With fewer items than size it visits nothing and the
    // result is false.
    auto recurse = [&](auto& self, std::size_t from) -> bool {
        if (static_cast<int>(chosen.size()) == size) {
            return visit(chosen);
        }
        for (std::size_t k = from; k < items.size(); ++k) {
            chosen.push_back(items[k]);
            // Starting again after k keeps the items in order, so no choice is visited a second
            // time in another order.
            if (self(self, k + 1)) {
                return true;
            }
            chosen.pop_back();
        }
        return false;
    };
    return recurse(recurse, 0);
}

// Searches each unit for size cells whose candidates together are just size digits. Those digits
// must fill those cells, so the other cells of the unit lose them. Size 2 serves the naked pair
// and size 3 the naked triple.
bool NakedSubset(const Candidates& candidates, int size, Step& step) {
    for (const int unit : ScanOrder) {
        List cells;
        for (const std::uint8_t cell : Cells.units[unit]) {
            const int count = Count(candidates[cell]);
            // A cell with more than size candidates cannot fit in the set, and one with a single
            // candidate is a naked single. Cells with fewer than size are kept, because {1, 2},
            // {2, 3} and {1, 3} form a triple without any cell holding all three digits.
            if (count >= 2 && count <= size) {
                cells.push_back(cell);
            }
        }
        const bool found = Choose(cells, size, [&](const List& chosen) {
            DigitSet digits = 0;
            for (const int cell : chosen) {
                digits |= candidates[cell];
            }
            // The union of the cells decides, not their single counts. Two cells {1, 2} and {2, 3}
            // give three digits, so they are no pair.
            if (Count(digits) != size) {
                return false;
            }
            RemoveFromUnit(candidates, unit, digits, chosen, step.removals);
            // False here only rejects this choice; Choose then goes on to the next one in the same
            // unit.
            if (step.removals.empty()) {
                return false;
            }
            step.why = CellList(chosen) + " hold only " + DigitList(digits) +
                       (size == 2 ? "" : " between them") + ", so the rest of " + UnitName(unit) +
                       " loses " + (size == 2 ? "both" : "them") + ": " +
                       RemovalList(step.removals, false);
            return true;
        });
        if (found) {
            return true;
        }
    }
    return false;
}

// The counterpart of NakedSubset: it chooses digits instead of cells. When size digits have only
// size places in a unit between them, those cells must hold them, and any other candidates there
// go.
bool HiddenSubset(const Marks& marks, const Candidates& candidates, int size, Step& step) {
    for (const int unit : ScanOrder) {
        const DigitSet standing = Standing(marks.game.board(), unit);
        // Indexed by the digit itself, so entry 0 is unused. Filling it once per unit saves
        // calling Places again for each choice.
        std::array<unsigned, 10> placesOf{};
        List digits;
        for (int digit = 1; digit <= 9; ++digit) {
            placesOf[static_cast<std::size_t>(digit)] = Places(candidates, unit, digit);
            const int count = Count(placesOf[static_cast<std::size_t>(digit)]);
            // A digit with one place is a hidden single, and one with more than size places cannot
            // fit into size cells.
            if ((standing & Bit(digit)) == 0 && count >= 2 && count <= size) {
                digits.push_back(digit);
            }
        }
        const bool found = Choose(digits, size, [&](const List& chosen) {
            unsigned places = 0;
            DigitSet set = 0;
            for (const int digit : chosen) {
                places |= placesOf[static_cast<std::size_t>(digit)];
                set |= Bit(digit);
            }
            // If 4 and 9 both have their places at positions 2 and 6, the union has two positions
            // and the pair stands. If 9 could also go at position 7, the union would have three
            // and the choice fails.
            if (Count(places) != size) {
                return false;
            }
            const List cells = CellsOf(unit, places);
            for (const int cell : cells) {
                for (int digit = 1; digit <= 9; ++digit) {
                    // Takes the candidates outside the chosen digits: a cell with 2, 4 and 9 loses
                    // 2 when the pair is 4 and 9.
                    if ((candidates[cell] & ~set & Bit(digit)) != 0) {
                        step.removals.push_back({cell, digit});
                    }
                }
            }
            if (step.removals.empty()) {
                return false;
            }
            step.why = "in " + UnitName(unit) + " the " + DigitList(set) + " fit only " +
                       CellList(cells) + ", so " + (size == 2 ? "both" : "these") +
                       " lose their other candidates: " + RemovalList(step.removals, false);
            return true;
        });
        if (found) {
            return true;
        }
    }
    return false;
}

// Finds size lines in one direction whose places for a digit fall in only size lines of the other
// direction. Each of the first lines needs the digit once, so together they use up the crossing
// lines, whose other cells lose it. Size 2 is the X-wing and size 3 the swordfish.
bool Fish(const Marks& marks, const Candidates& candidates, int size, Step& step) {
    for (int digit = 1; digit <= 9; ++digit) {
        for (const int base : {0, 9}) {  // rows as the base lines, then columns
            // The first unit of the crossing direction: 9, the columns, when the base is rows, and
            // 0, the rows, when the base is columns.
            const int cover = 9 - base;
            std::array<unsigned, 18> placesOf{};  // along each base line
            List lines;
            for (int line = base; line < base + 9; ++line) {
                placesOf[static_cast<std::size_t>(line)] = Places(candidates, line, digit);
                const int count = Count(placesOf[static_cast<std::size_t>(line)]);
                // Lines with more than size places cannot fit, and a line with one place is a
                // hidden single. For a swordfish a line with two places counts as well, since only
                // the union below has to come to three.
                if ((Standing(marks.game.board(), line) & Bit(digit)) == 0 && count >= 2 &&
                    count <= size) {
                    lines.push_back(line);
                }
            }
            const bool found = Choose(lines, size, [&](const List& chosen) {
                // Position k along a row is column k, and along a column it is row k. So the union
                // of positions names the crossing lines directly.
                unsigned places = 0;  // positions along the base lines: the cover lines
                for (const int line : chosen) {
                    places |= placesOf[static_cast<std::size_t>(line)];
                }
                if (Count(places) != size) {
                    return false;
                }
                // For rows 2 and 6 with the digit in columns 3 and 8, places has bits 2 and 7 and
                // covers becomes units 9 + 2 = 11 and 9 + 7 = 16.
                List covers;
                for (int k = 0; k < 9; ++k) {
                    if ((places >> k & 1U) != 0) {
                        covers.push_back(cover + k);
                    }
                }
                for (const int line : covers) {
                    for (int k = 0; k < 9; ++k) {
                        const int cell = Cells.units[line][k];
                        bool inBase = false;
                        for (const int baseLine : chosen) {
                            // The cells on the base lines are the pattern itself and must keep the
                            // digit. unitsOf gives the row at index 0 and the column at index 1,
                            // as unit numbers, so it compares directly with the chosen lines.
                            inBase = inBase || Cells.unitsOf[cell][base == 0 ? 0 : 1] == baseLine;
                        }
                        if (!inBase && (candidates[cell] & Bit(digit)) != 0) {
                            step.removals.push_back({cell, digit});
                        }
                    }
                }
                if (step.removals.empty()) {
                    return false;
                }
                std::string baseNames;
                std::string coverNames;
                // One loop can name both kinds of line, because there are as many covers as chosen
                // lines: the union was required to have size positions.
                for (std::size_t k = 0; k < chosen.size(); ++k) {
                    const char* joint = k == 0 ? "" : k + 1 == chosen.size() ? " and " : ", ";
                    baseNames += joint + std::to_string(chosen[k] - base + 1);
                    coverNames += joint + std::to_string(covers[k] - cover + 1);
                }
                const std::string lineWord = base == 0 ? "rows " : "columns ";
                const std::string coverWord = base == 0 ? "columns " : "rows ";
                step.why = "the " + std::to_string(digit) + "s of " + lineWord + baseNames +
                           " lie in " + coverWord + coverNames + " only, so " + coverWord +
                           coverNames + " lose their other " + std::to_string(digit) +
                           "s: " + RemovalList(step.removals, true);
                return true;
            });
            if (found) {
                return true;
            }
        }
    }
    return false;
}

// Looks for a pivot with two candidates and two of its peers, each sharing a different one of them
// and both holding a third digit z. Whichever digit the pivot takes, one of the two peers is left
// with z, so cells that see both peers lose z.
bool XYWing(const Candidates& candidates, Step& step) {
    for (int pivot = 0; pivot < 81; ++pivot) {
        const DigitSet xy = candidates[pivot];
        if (Count(xy) != 2) {
            continue;
        }
        for (const std::uint8_t a : Cells.peers[pivot]) {
            const DigitSet xz = candidates[a];
            // The peer must share exactly one digit with the pivot: two would make a naked pair,
            // and none would tie it to neither of the pivot's cases.
            if (Count(xz) != 2 || Count(static_cast<unsigned>(xz & xy)) != 1) {
                continue;
            }
            // With the pivot {3, 8} and a = {3, 5}, z is 5 and y is 8, so b must be {5, 8}. If the
            // pivot is 3, a is 5; if it is 8, b is 5.
            const auto z = static_cast<DigitSet>(xz & ~xy);
            const auto y = static_cast<DigitSet>(xy & ~xz);
            for (const std::uint8_t b : Cells.peers[pivot]) {
                // The two peers play the same part, so the pair is tried only with the lower cell
                // as a.
                if (b <= a || candidates[b] != static_cast<DigitSet>(y | z)) {
                    continue;
                }
                for (int cell = 0; cell < 81; ++cell) {
                    if (cell != pivot && Sees(cell, a) && Sees(cell, b) &&
                        (candidates[cell] & z) != 0) {
                        step.removals.push_back({cell, std::countr_zero(static_cast<unsigned>(z))});
                    }
                }
                // This pair of wings removes nothing, but another b for the same pivot and a may.
                if (step.removals.empty()) {
                    continue;
                }
                const std::string digitZ =
                    std::to_string(std::countr_zero(static_cast<unsigned>(z)));
                step.why = CellName(pivot) + " is " + Either(xy) + ", " + CellName(a) + " is " +
                           Either(xz) + " and " + CellName(b) + " is " +
                           Either(static_cast<DigitSet>(y | z)) + ": either way " + CellName(a) +
                           " or " + CellName(b) + " is " + digitZ +
                           ", so the cells that see both lose " + digitZ + ": " +
                           RemovalList(step.removals, true);
                return true;
            }
        }
    }
    return false;
}

// A pivot of three candidates x, y and z, and two cells it sees that hold
// x and z, and y and z: one of the three is z, so a cell that sees all
// three cannot be.
bool XYZWing(const Candidates& candidates, Step& step) {
    for (int pivot = 0; pivot < 81; ++pivot) {
        const DigitSet xyz = candidates[pivot];
        if (Count(xyz) != 3) {
            continue;
        }
        for (const std::uint8_t a : Cells.peers[pivot]) {
            const DigitSet xz = candidates[a];
            // Both digits must come from the pivot, or the pivot's value would not settle the
            // wing.
            if (Count(xz) != 2 || (xz & ~xyz) != 0) {
                continue;
            }
            for (const std::uint8_t b : Cells.peers[pivot]) {
                const DigitSet yz = candidates[b];
                // Two different pairs out of three digits share exactly one, which makes z below a
                // single digit. Equal pairs would share two, so they are passed over. For {2, 5,
                // 9} with {2, 9} and {5, 9}, z is 9.
                if (b <= a || Count(yz) != 2 || (yz & ~xyz) != 0 || yz == xz) {
                    continue;
                }
                const auto z = static_cast<DigitSet>(xz & yz);
                const int digitZ = std::countr_zero(static_cast<unsigned>(z));
                for (int cell = 0; cell < 81; ++cell) {
                    // Unlike in XYWing, the pivot can itself be z, so a cell must see the pivot as
                    // well as both wings to lose it.
                    if (cell != pivot && cell != a && cell != b && Sees(cell, pivot) &&
                        Sees(cell, a) && Sees(cell, b) && (candidates[cell] & z) != 0) {
                        step.removals.push_back({cell, digitZ});
                    }
                }
                if (step.removals.empty()) {
                    continue;
                }
                const std::string name = std::to_string(digitZ);
                std::string three = DigitList(xyz);
                // The list of three digits has one joining word, before the last digit. Its five
                // characters, spaces included, are replaced to read as a choice, such as 2, 5 or
                // 9.
                three.replace(three.rfind(" and "), 5, " or ");
                step.why = CellName(pivot) + " is " + three + ", " + CellName(a) + " is " +
                           Either(xz) + " and " + CellName(b) + " is " + Either(yz) +
                           ": one of the three is " + name +
                           ", so the cells that see all three lose " + name + ": " +
                           RemovalList(step.removals, true);
                return true;
            }
        }
    }
    return false;
}

// Two cells of the same two candidates x and y that do not see each other,
// and a unit where x has two places left, one seen by each: one of the two
// cells is x, so the other is y, and a cell that sees both cannot be y.
bool WWing(const Candidates& candidates, Step& step) {
    for (int a = 0; a < 81; ++a) {
        const DigitSet xy = candidates[a];
        if (Count(xy) != 2) {
            continue;
        }
        // Starting after a takes each pair of cells once; the test of the link below allows for
        // either way round.
        for (int b = a + 1; b < 81; ++b) {
            // Two equal pairs that see each other are a naked pair and need no link.
            if (candidates[b] != xy || Sees(a, b)) {
                continue;
            }
            // Either of the two digits can be the linking one, with the other then removed. For
            // {2, 6} the loop tries link 2 with other 6, then link 6 with other 2.
            for (const int link : {std::countr_zero(static_cast<unsigned>(xy)),
                                   31 - std::countl_zero(static_cast<unsigned>(xy))}) {
                const int other = std::countr_zero(static_cast<unsigned>(xy & ~Bit(link)));
                for (const int unit : ScanOrder) {
                    const unsigned places = Places(candidates, unit, link);
                    if (Count(places) != 2) {
                        continue;
                    }
                    const int p = Cells.units[unit][std::countr_zero(places)];
                    const int q = Cells.units[unit][31 - std::countl_zero(places)];
                    // The two places must be other cells than a and b, and each must be seen by a
                    // different one of them. If a and b were both the link digit, neither place
                    // could hold it and the unit would have none.
                    if (p == a || p == b || q == a || q == b ||
                        !((Sees(p, a) && Sees(q, b)) || (Sees(p, b) && Sees(q, a)))) {
                        continue;
                    }
                    for (int cell = 0; cell < 81; ++cell) {
                        if (cell != a && cell != b && Sees(cell, a) && Sees(cell, b) &&
                            (candidates[cell] & Bit(other)) != 0) {
                            step.removals.push_back({cell, other});
                        }
                    }
                    if (step.removals.empty()) {
                        continue;
                    }
                    const std::string x = std::to_string(link);
                    const std::string y = std::to_string(other);
                    step.why = CellName(a) + " and " + CellName(b) + " are both " + Either(xy) +
                               ", and in " + UnitName(unit) + " the " + x + " goes in " +
                               CellName(p) + " or " + CellName(q) +
                               ", each seen by one of them: so the two are not both " + x +
                               ", one of them is " + y + ", and the cells that see both lose " + y +
                               ": " + RemovalList(step.removals, true);
                    return true;
                }
            }
        }
    }
    return false;
}

// The places of one digit linked in pairs, each pair the only two places
// of the digit in a unit: along a chain of such pairs the digit alternates,
// so of the two colours of the chain one holds the digit in every cell and
// the other in none. A colour with two cells that see each other is the
// one without it; a cell outside the chain that sees both colours cannot
// hold it.
bool SimpleColouring(const Candidates& candidates, Step& step) {
    for (int digit = 1; digit <= 9; ++digit) {
        // For each cell, the cells it is linked to. Two cells can be linked twice, as when they
        // share a row and a box; the second link finds the cell already coloured and changes
        // nothing.
        std::array<std::vector<int>, 81> links{};
        for (int unit = 0; unit < UnitCount; ++unit) {
            const unsigned places = Places(candidates, unit, digit);
            if (Count(places) == 2) {
                const int p = Cells.units[unit][std::countr_zero(places)];
                const int q = Cells.units[unit][31 - std::countl_zero(places)];
                links[p].push_back(q);
                links[q].push_back(p);
            }
        }
        std::array<int, 81> colour{};  // 0: not coloured yet, else 1 or 2
        for (int start = 0; start < 81; ++start) {
            // A cell without links belongs to no chain, and a coloured one belongs to a chain
            // dealt with earlier for this digit.
            if (links[start].empty() || colour[start] != 0) {
                continue;
            }
            // Colours the chain of start, breadth first.
            std::vector<int> chain = {start};
            colour[start] = 1;
            bool twoColours = true;
            // The vector is its own queue: cells found are added at the end while k walks towards
            // it, so the loop ends once the whole chain is coloured.
            for (std::size_t k = 0; k < chain.size(); ++k) {
                for (const int next : links[chain[k]]) {
                    if (colour[next] == 0) {
                        // 3 minus the colour swaps 1 and 2, so linked cells get opposite colours.
                        colour[next] = 3 - colour[chain[k]];
                        chain.push_back(next);
                    } else if (colour[next] == colour[chain[k]]) {
                        twoColours = false;  // not of a board with a solution
                    }
                }
            }
            if (!twoColours || chain.size() < 4) {
                continue;  // a chain of one or two pairs is a lower rung's
            }
            // The order of discovery is no longer needed, since the colours are kept per cell.
            // Sorting lets the text name the cells in board order.
            std::sort(chain.begin(), chain.end());
            const std::string d = std::to_string(digit);
            // Indexed by the colour itself, so entry 0 stays empty.
            std::vector<int> ofColour[3];
            for (const int cell : chain) {
                ofColour[colour[cell]].push_back(cell);
            }
            const std::string chainText = "the " + d + "s of " + CellList(ofColour[1]) +
                                          " and those of " + CellList(ofColour[2]) +
                                          " are linked in pairs, the only places of the " + d +
                                          " in a unit, so the " + d +
                                          " stands in every cell of one set and in none of "
                                          "the other";
            // A colour that sees itself.
            for (const int shade : {1, 2}) {
                const std::vector<int>& cells = ofColour[shade];
                for (std::size_t a = 0; a < cells.size() && step.removals.empty(); ++a) {
                    for (std::size_t b = a + 1; b < cells.size(); ++b) {
                        if (Sees(cells[a], cells[b])) {
                            // Every cell of this colour loses the digit, not just the two that
                            // clash: if one cell of a colour held it, all would, and the clash
                            // rules that out. Each of them has the digit as a candidate, because
                            // the links come from Places.
                            for (const int cell : cells) {
                                step.removals.push_back({cell, digit});
                            }
                            step.why = chainText + "; " + CellName(cells[a]) + " and " +
                                       CellName(cells[b]) + " of one set see each other, so " +
                                       "that set loses its " + d +
                                       "s: " + RemovalList(step.removals, true);
                            return true;
                        }
                    }
                }
            }
            // A cell that sees both colours.
            for (int cell = 0; cell < 81; ++cell) {
                if (colour[cell] != 0 || (candidates[cell] & Bit(digit)) == 0) {
                    continue;
                }
                bool seesOne = false;
                bool seesTwo = false;
                // One cell of each colour in sight is enough, because one of the two colours holds
                // the digit throughout. Whichever it is, the cell sees the digit.
                for (const int other : chain) {
                    seesOne = seesOne || (colour[other] == 1 && Sees(cell, other));
                    seesTwo = seesTwo || (colour[other] == 2 && Sees(cell, other));
                }
                if (seesOne && seesTwo) {
                    step.removals.push_back({cell, digit});
                }
            }
            if (!step.removals.empty()) {
                step.why = chainText + ", and the cells that see both sets lose " + d + ": " +
                           RemovalList(step.removals, true);
                return true;
            }
        }
    }
    return false;
}

// A short chain of one digit: two or three pairs of cells, each pair the
// only two places of the digit in a unit, each pair's second cell seeing the
// next pair's first. Along it the digit alternates, so one of the chain's
// two ends holds it, and a cell that sees both ends cannot.
bool XChain(const Candidates& candidates, Step& step) {
    constexpr std::size_t MostLinks = 3;
    for (int digit = 1; digit <= 9; ++digit) {
        // A pair can be walked from either end, so each is stored in both directions and the
        // search below can simply read from first to second.
        std::vector<std::pair<int, int>> links;  // both ways round
        for (int unit = 0; unit < UnitCount; ++unit) {
            const unsigned places = Places(candidates, unit, digit);
            if (Count(places) == 2) {
                const int p = Cells.units[unit][std::countr_zero(places)];
                const int q = Cells.units[unit][31 - std::countl_zero(places)];
                links.emplace_back(p, q);
                links.emplace_back(q, p);
            }
        }
        std::vector<int> chain;  // the cells, two a link
        auto inChain = [&](int cell) {
            return std::find(chain.begin(), chain.end(), cell) != chain.end();
        };
        // A depth-first search that adds one pair at a time and undoes it when it leads nowhere.
        // It tests a chain of two pairs for removals before it tries a third pair on it.
        auto extend = [&](auto& self) -> bool {
            if (chain.size() >= 4) {
                const int first = chain.front();
                const int last = chain.back();
                for (int cell = 0; cell < 81; ++cell) {
                    // Take a chain of p1-q1 and p2-q2. If p1 is not the digit, q1 is, so p2 is not
                    // and q2 is. One of p1 and q2 thus holds it, which is why only the two ends
                    // matter here.
                    if (!inChain(cell) && (candidates[cell] & Bit(digit)) != 0 &&
                        Sees(cell, first) && Sees(cell, last)) {
                        step.removals.push_back({cell, digit});
                    }
                }
                if (!step.removals.empty()) {
                    const std::string d = std::to_string(digit);
                    std::string pairs;
                    // The chain stores two cells for each pair, so k moves by two and k + 1 is the
                    // partner.
                    for (std::size_t k = 0; k < chain.size(); k += 2) {
                        pairs += (k == 0                  ? ""
                                  : k + 2 == chain.size() ? " and "
                                                          : ", ") +
                                 CellName(chain[k]) + "-" + CellName(chain[k + 1]);
                    }
                    step.why = "the " + d + " has two places only in the units of " + pairs +
                               ", and each pair sees the next: one of the ends " + CellName(first) +
                               " and " + CellName(last) + " is " + d +
                               ", so the cells that see both lose " + d + ": " +
                               RemovalList(step.removals, true);
                    return true;
                }
            }
            // At six cells the chain is full, and it has just been tested above, so the search
            // steps back.
            if (chain.size() >= 2 * MostLinks) {
                return false;
            }
            for (const auto& [from, to] : links) {
                // No cell may appear twice, and a new pair must begin at a cell that the last one
                // sees. The first pair may begin anywhere, hence the test for an empty chain.
                if (inChain(from) || inChain(to) || (!chain.empty() && !Sees(chain.back(), from))) {
                    continue;
                }
                chain.push_back(from);
                chain.push_back(to);
                if (self(self)) {
                    return true;
                }
                // Takes both cells of the pair off again, so that the next pair is tried on the
                // same chain as before.
                chain.pop_back();
                chain.pop_back();
            }
            return false;
        };
        if (extend(extend)) {
            return true;
        }
    }
    return false;
}

// Four cells at the corners of a rectangle in two rows, two columns and two
// boxes, three of them holding only the same two candidates: were the
// fourth one of the two as well, the two digits could change places in all
// four, and the puzzle would have two solutions. On a puzzle known to have
// one, the fourth loses both.
bool UniqueRectangle(const Candidates& candidates, Step& step) {
    // Tries each pair of rows with each pair of columns, and each corner as the one with more
    // candidates. The reasoning holds only for a puzzle with one solution, so NextStep runs this
    // only when it was given a solution.
    for (int top = 0; top < 9; ++top) {
        for (int bottom = top + 1; bottom < 9; ++bottom) {
            for (int left = 0; left < 9; ++left) {
                for (int right = left + 1; right < 9; ++right) {
                    // Rows 0 and 4 with columns 1 and 2 share a stack but no band, which gives two
                    // boxes. Only then do the two digits change places without upsetting a box.
                    const bool oneBand = top / 3 == bottom / 3;
                    const bool oneStack = left / 3 == right / 3;
                    if (oneBand == oneStack) {
                        continue;  // four boxes, or one
                    }
                    const std::array<int, 4> corners = {top * 9 + left, top * 9 + right,
                                                        bottom * 9 + left, bottom * 9 + right};
                    for (std::size_t odd = 0; odd < 4; ++odd) {
                        DigitSet pair = 0;
                        bool three = true;
                        for (std::size_t k = 0; k < 4 && three; ++k) {
                            if (k == odd) {
                                continue;
                            }
                            const DigitSet set = candidates[corners[k]];
                            // The first corner looked at sets the pair and the others must equal
                            // it. A filled corner has no candidates and so fails the count of two.
                            three = Count(set) == 2 && (pair == 0 || set == pair);
                            pair = set;
                        }
                        const int fourth = corners[odd];
                        // The fourth corner must have both digits and at least one more. Without a
                        // third candidate, removing the pair would leave it empty.
                        if (!three || (candidates[fourth] & pair) != pair ||
                            Count(candidates[fourth]) < 3) {
                            continue;
                        }
                        for (int digit = 1; digit <= 9; ++digit) {
                            if ((pair & Bit(digit)) != 0) {
                                step.removals.push_back({fourth, digit});
                            }
                        }
                        std::vector<int> others;
                        for (std::size_t k = 0; k < 4; ++k) {
                            if (k != odd) {
                                others.push_back(corners[k]);
                            }
                        }
                        step.why = CellList(others) + " hold only " + DigitList(pair) +
                                   ", at three "
                                   "corners of a rectangle in two boxes; were " +
                                   CellName(fourth) + " " + Either(pair) +
                                   " too, the two could change places and "
                                   "the puzzle would have two solutions, so " +
                                   CellName(fourth) + " loses " + DigitList(pair);
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// The last resort: takes the digit from the known solution instead of deriving it. It picks the
// cell with the fewest candidates, and on a tie the first in board order, because the comparison
// is strict.
bool TrialAndError(const Candidates& candidates, const digit::Board& solution, Step& step) {
    int best = -1;
    for (int cell = 0; cell < 81; ++cell) {
        if (Count(candidates[cell]) >= 2 &&
            (best < 0 || Count(candidates[cell]) < Count(candidates[best]))) {
            best = cell;
        }
    }
    // Gives up when no cell has two candidates, or when the solution's digit is no longer a
    // candidate of the cell. The second case means that the marks and the solution disagree.
    if (best < 0 || (candidates[best] & Bit(solution[best])) == 0) {
        return false;
    }
    step.placements.push_back({best, solution[best]});
    step.why = "no technique of the ladder finds anything: of the candidates " +
               DigitList(candidates[best]) + " of " + CellName(best) + ", only " +
               std::to_string(solution[best]) + " leads to a solution";
    return true;
}

// The step of the lowest technique of the set that finds something.
bool NextStep(const Marks& marks, TechniqueSet allowed, const digit::Board* solution, Step& step) {
    // Computed once and shared by all the finders, as none of them changes the marks. Walk applies
    // the step found, and the next call computes them again.
    const Candidates candidates = marks.Compute();
    for (int cell = 0; cell < 81; ++cell) {
        if (digit::IsEmpty(marks.game.board()[cell]) && candidates[cell] == 0) {
            return false;  // a dead end: no solution on this path
        }
    }
    // Runs one finder if its technique is allowed. A refused technique leaves step as it was and
    // counts as finding nothing.
    auto attempt = [&](Technique technique, auto find) {
        if (!Holds(allowed, technique)) {
            return false;
        }
        // Clears what an earlier finder may have left. The finders take a non-empty list of
        // removals as their own find, so they need to start with an empty one.
        step = Step{};
        step.technique = technique;
        return static_cast<bool>(find());
    };
    // The order of these lines is the order of the ladder: || stops at the first finder that
    // succeeds, so a harder technique is tried only when the easier allowed ones found nothing.
    // The last two also need a solution.
    return attempt(Technique::Singles, [&] { return NakedSingle(candidates, step); }) ||
           attempt(Technique::HiddenSingle, [&] { return HiddenSingle(candidates, step); }) ||
           attempt(Technique::LockedCandidates,
                   [&] { return LockedCandidates(candidates, step); }) ||
           attempt(Technique::NakedPair, [&] { return NakedSubset(candidates, 2, step); }) ||
           attempt(Technique::NakedTriple, [&] { return NakedSubset(candidates, 3, step); }) ||
           attempt(Technique::HiddenPair,
                   [&] { return HiddenSubset(marks, candidates, 2, step); }) ||
           attempt(Technique::HiddenTriple,
                   [&] { return HiddenSubset(marks, candidates, 3, step); }) ||
           attempt(Technique::XWing, [&] { return Fish(marks, candidates, 2, step); }) ||
           attempt(Technique::Swordfish, [&] { return Fish(marks, candidates, 3, step); }) ||
           attempt(Technique::XYWing, [&] { return XYWing(candidates, step); }) ||
           attempt(Technique::XYZWing, [&] { return XYZWing(candidates, step); }) ||
           attempt(Technique::WWing, [&] { return WWing(candidates, step); }) ||
           attempt(Technique::SimpleColouring, [&] { return SimpleColouring(candidates, step); }) ||
           attempt(Technique::XChain, [&] { return XChain(candidates, step); }) ||
           (solution != nullptr && attempt(Technique::UniqueRectangle,
                                           [&] { return UniqueRectangle(candidates, step); })) ||
           (solution != nullptr && attempt(Technique::TrialAndError, [&] {
                return TrialAndError(candidates, *solution, step);
            }));
}

// The digits the auto-fill placed, in an order a student can follow by
// hand: each a single candidate once those before it stand. The game's own
// pass order is one such order too, but these waves keep the digits that
// were singles from the start together, first.
std::vector<CellDigit> InFillOrder(digit::GameState game, std::vector<CellDigit> placed) {
    std::vector<CellDigit> ordered;
    ordered.reserve(placed.size());
    while (!placed.empty()) {
        std::vector<CellDigit> wave;
        std::vector<CellDigit> later;
        for (const CellDigit& cell : placed) {
            // The free digits come from the game alone, and nothing of the wave is placed until
            // all the remaining digits are sorted. So a digit that becomes single only through
            // another of this wave waits for the next one.
            const DigitSet free = digit::FreeDigits(
                digit::UsedDigits(game.rowSets(), game.columnSets(), game.boxSets(),
                                  Cells.row[cell.cell] + 1, Cells.column[cell.cell] + 1));
            (free == Bit(cell.digit) ? wave : later).push_back(cell);
        }
        if (wave.empty()) {  // not reached: every digit of a fill was a single in its turn
            // Moves everything left into the wave, so that the loop ends in any case.
            wave.swap(later);
        }
        for (const CellDigit& cell : wave) {
            // game is a copy passed by value, so replaying the digits here does not touch the
            // caller's game.
            digit::PlaceDigit(game, cell.cell / 9 + 1, cell.cell % 9 + 1, cell.digit);
            ordered.push_back(cell);
        }
        placed.swap(later);
    }
    return ordered;
}

// The auto-fill, as a step of its own when it placed anything.
void AutoFill(Marks& marks, SolvePath& path) {
    // The copy serves twice: comparing the boards shows which cells were filled, and InFillOrder
    // replays the fill from it.
    const digit::GameState before = marks.game;
    digit::FillSingles(marks.game);
    Step step;
    step.autoFill = true;
    for (int cell = 0; cell < 81; ++cell) {
        if (marks.game.board()[cell] != before.board()[cell]) {
            step.placements.push_back({cell, marks.game.board()[cell]});
        }
    }
    // Nothing is added to the path when nothing was placed, so the path has no empty steps.
    if (!step.placements.empty()) {
        step.placements = InFillOrder(before, std::move(step.placements));
        const std::size_t count = step.placements.size();
        step.why = "the auto-fill places " + std::to_string(count) +
                   (count == 1 ? " digit" : " digits") + " of single candidates";
        path.steps.push_back(std::move(step));
    }
}

}  // namespace

// The value must be one of the ladder's techniques, since it is used as an index without a check.
const char* TechniqueName(Technique technique) {
    return Rungs[static_cast<std::size_t>(technique)].name;
}

std::string TechniqueOption(Technique technique) {
    return Rungs[static_cast<std::size_t>(technique)].option;
}

// The match is exact, including case. An empty text matches no rung and gives no technique.
std::optional<Technique> TechniqueFromOption(const std::string& option) {
    for (const Rung& rung : Rungs) {
        if (option == rung.option) {
            return rung.technique;
        }
    }
    return std::nullopt;
}

std::optional<TechniqueSet> TechniqueSetFromList(const std::string& list, std::string& unknown) {
    // Singles belong to each set whether listed or not, as Walk adds them too.
    TechniqueSet set = Only(Technique::Singles);
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        // For the last name comma is npos and the length comes out too large, which substr cuts to
        // the end of the text. In x-wing,w-wing the first comma is at 6, so the first name has 6
        // characters and the next starts at 7.
        const std::string name = list.substr(start, comma - start);
        const std::optional<Technique> technique = TechniqueFromOption(name);
        if (!technique) {
            // The first unknown name ends the reading. An empty entry, as after a comma at the
            // end, counts as unknown too.
            unknown = name;
            return std::nullopt;
        }
        set |= Only(*technique);
        if (comma == std::string::npos) {
            return set;
        }
        start = comma + 1;
    }
}

std::string TechniqueSetText(TechniqueSet set) {
    if (set == Only(Technique::Singles) || set == 0) {
        return TechniqueName(Technique::Singles);
    }
    std::vector<const char*> names;
    // Starts after Singles, the first rung, which is part of each set and is named only when there
    // is nothing else to name.
    for (int k = 1; k < TechniqueCount; ++k) {
        if (Holds(set, static_cast<Technique>(k))) {
            names.push_back(TechniqueName(static_cast<Technique>(k)));
        }
    }
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The std::string is needed because + cannot join two C strings.
        text += std::string(k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    }
    return text;
}

// Cells are numbered row by row from 0, while names count rows and columns from 1: cell 0 is (1,
// 1), cell 40 is (5, 5) and cell 80 is (9, 9).
std::string CellName(int cell) {
    return "(" + std::to_string(cell / 9 + 1) + ", " + std::to_string(cell % 9 + 1) + ")";
}

namespace {

// The path, or with firstMove only as far as its first move.
SolvePath Walk(const digit::Board& board, TechniqueSet allowed, const digit::Board* solution,
               bool firstMove) {
    // Singles stay allowed even if the caller's set lacks them. Otherwise a cell that the pencil
    // marks bring down to one candidate could not be filled.
    allowed |= Only(Technique::Singles);
    SolvePath path;
    Marks marks;
    marks.game = digit::GameState(board);
    // Each round fills the singles, then applies one step of the ladder. The finders report only
    // steps that place a digit or remove a present candidate, so the candidates shrink from round
    // to round and the loop ends.
    for (;;) {
        AutoFill(marks, path);
        if (marks.game.emptyCount() == 0) {
            path.solved = true;
            return path;
        }
        Step step;
        // No allowed technique helps, or a cell has no candidates left. The path so far is
        // returned without being marked as solved.
        if (!NextStep(marks, allowed, solution, step)) {
            return path;
        }
        for (const CellDigit& placed : step.placements) {
            digit::PlaceDigit(marks.game, placed.cell / 9 + 1, placed.cell % 9 + 1, placed.digit);
        }
        for (const CellDigit& removed : step.removals) {
            // Removals go into the pencil marks only; the board stays as it is, and the next
            // Compute takes them into account.
            marks.ruledOut[removed.cell] |= Bit(removed.digit);
        }
        // Only steps of the ladder are counted and weighed for the hardest technique. AutoFill
        // adds its steps to the path without touching either.
        ++path.stepsOf[static_cast<std::size_t>(step.technique)];
        path.hardest = std::max(path.hardest, step.technique);
        // Read before the step is moved into the path, because its placements are gone afterwards.
        const bool moved = !step.placements.empty();
        path.steps.push_back(std::move(step));
        // Steps that only remove candidates do not end the walk. The path returned then holds
        // those that prepared the move, and the move itself last.
        if (firstMove && moved) {
            return path;
        }
    }
}

}  // namespace

// Allows the ladder up to highest. Without a solution the unique rectangle and trial and error are
// left out, even when highest would include them.
SolvePath FindSolvePath(const digit::Board& board, Technique highest,
                        const digit::Board* solution) {
    return Walk(board, UpTo(highest), solution, false);
}

SolvePath FindSolvePath(const digit::Board& board, TechniqueSet allowed,
                        const digit::Board* solution) {
    return Walk(board, allowed, solution, false);
}

// Explains a given series of moves instead of choosing its own. Each move is justified either as a
// hidden single on the board or by the ladder's steps up to its first placement, and the auto-fill
// runs before the first move and after each one.
SolvePath FollowMoves(const digit::Board& board, const std::vector<CellDigit>& moves,
                      TechniqueSet allowed, const digit::Board* solution) {
    SolvePath path;
    Marks marks;
    marks.game = digit::GameState(board);
    AutoFill(marks, path);
    for (const CellDigit& move : moves) {
        if (!digit::IsEmpty(marks.game.board()[move.cell])) {
            continue;  // filled already: not a move of this path
        }
        // A hidden single on the board itself, without pencil marks; else
        // the ladder's steps up to its first placement, which is the move.
        Step single;
        single.technique = Technique::HiddenSingle;
        // The empty second member gives marks with nothing ruled out, so the test uses only what
        // the digits on the board show.
        const Candidates candidates = Marks{marks.game, {}}.Compute();
        bool found = false;
        for (const int unit : ScanOrder) {
            const int kind = unit < 9 ? 0 : unit < 18 ? 1 : 2;
            // Only the three units of the cell can pass, in the order box, row, column. That order
            // decides which unit the explanation names when the digit is single in more than one.
            if (Cells.unitsOf[move.cell][kind] == unit &&
                (candidates[move.cell] & Bit(move.digit)) != 0 &&
                Count(Places(candidates, unit, move.digit)) == 1) {
                single.placements.push_back(move);
                single.why = UnitName(unit) + " has only one place for " + ADigit(move.digit) +
                             ": " + CellName(move.cell);
                found = true;
                break;
            }
        }
        std::vector<Step> steps;
        if (found) {
            steps.push_back(std::move(single));
        } else {
            // Starts from the board alone with fresh pencil marks, so removals made for one move
            // are not carried over to the next and may be listed again.
            SolvePath ladder = Walk(marks.game.board(), allowed, solution, true);
            for (Step& step : ladder.steps) {
                // The auto-fill has already run on this board, and its steps are recorded in path
                // by AutoFill itself.
                if (!step.autoFill) {
                    steps.push_back(std::move(step));
                }
            }
            // The last step must place a digit in the cell of the move. The test for an empty list
            // comes first, because back() and front() need an element.
            if (steps.empty() || steps.back().placements.empty() ||
                steps.back().placements.front().cell != move.cell) {
                return path;  // not a move the ladder finds here: the path ends unsolved
            }
        }
        for (Step& step : steps) {
            // Only placements are applied. The removals stay in the path as explanation, since the
            // next move is judged without them.
            for (const CellDigit& placed : step.placements) {
                digit::PlaceDigit(marks.game, placed.cell / 9 + 1, placed.cell % 9 + 1,
                                  placed.digit);
            }
            ++path.stepsOf[static_cast<std::size_t>(step.technique)];
            path.hardest = std::max(path.hardest, step.technique);
            path.steps.push_back(std::move(step));
        }
        // Can fill cells that later moves name, which is why the loop passes over moves whose cell
        // is no longer empty.
        AutoFill(marks, path);
    }
    path.solved = marks.game.emptyCount() == 0;
    return path;
}

std::optional<CellDigit> FirstMove(const digit::Board& board, TechniqueSet allowed,
                                   const digit::Board* solution) {
    const SolvePath path = Walk(board, allowed, solution, true);
    // The walk may end without a move: with no steps, with an auto-fill when that finished the
    // board or nothing followed it, or with a step that only removes candidates. Each of these
    // gives no move.
    if (path.steps.empty() || path.steps.back().autoFill || path.steps.back().placements.empty()) {
        return std::nullopt;
    }
    return path.steps.back().placements.front();
}

}  // namespace digitgen
