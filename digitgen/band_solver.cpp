// SPDX-License-Identifier: MIT
#include "band_solver.h"

#include <array>
#include <bit>
#include <cstdint>

namespace digitgen {

namespace {

// A place is a cell of a band as a bit: (row % 3) * 9 + column, which is the
// cell's index less 27 times its band (row / 3).
constexpr std::uint32_t AllPlaces = 0x7FFFFFFU;
constexpr std::uint32_t FirstRow = 0x1FFU;
constexpr std::uint32_t FirstColumn = 0x40201U;  // column 0 of the band's three rows
constexpr std::uint32_t FirstBox = 0x1C0E07U;    // columns 0..2 of the band's three rows

bool IsSingle(std::uint32_t set) {
    return (set & (set - 1)) == 0;
}

// A triad is the three places of a row within one box; a band has nine,
// numbered row * 3 + box. A digit takes one place in each row and each box
// of a band, so the triads it uses are one of the six ways of matching the
// three rows with the three boxes.
struct BandTables {
    std::array<std::uint8_t, 512> rowTriads{};     // a row's places -> its triads that hold one
    std::array<std::uint16_t, 512> usable{};       // triads holding a place -> those of them that
                                                   // some matching uses; 0: none
    std::array<std::uint32_t, 512> triadPlaces{};  // triads holding a place -> the places that
                                                   // some matching within them leaves; 0: none
    std::array<std::uint32_t, 27> peersInBand{};   // a place's row and box, itself left out
    std::array<std::uint32_t, 27> column{};        // a place's column
};

constexpr BandTables MakeBandTables() {
    BandTables tables;
    for (unsigned row = 0; row < 512; ++row) {
        for (unsigned box = 0; box < 3; ++box) {
            if ((row & (7U << (box * 3))) != 0) {
                tables.rowTriads[row] =
                    static_cast<std::uint8_t>(tables.rowTriads[row] | 1U << box);
            }
        }
    }
    constexpr std::array<std::array<unsigned, 3>, 6> matchings = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (unsigned triads = 0; triads < 512; ++triads) {
        unsigned usable = 0;
        for (const auto& boxOfRow : matchings) {
            unsigned used = 0;
            for (unsigned row = 0; row < 3; ++row) {
                used |= 1U << (row * 3 + boxOfRow[row]);
            }
            if ((used & ~triads) == 0) {
                usable |= used;
            }
        }
        tables.usable[triads] = static_cast<std::uint16_t>(usable);
        for (unsigned triad = 0; triad < 9; ++triad) {
            if ((usable & (1U << triad)) != 0) {
                tables.triadPlaces[triads] |= 7U << (triad / 3 * 9 + triad % 3 * 3);
            }
        }
    }
    for (unsigned at = 0; at < 27; ++at) {
        const unsigned row = at / 9;
        const unsigned column = at % 9;
        tables.column[at] = FirstColumn << column;
        tables.peersInBand[at] =
            ((FirstRow << (row * 9)) | (FirstBox << (column / 3 * 3))) & ~(1U << at);
    }
    return tables;
}

constexpr BandTables Tables = MakeBandTables();

// The search state: for each digit (0..8 for 1..9) and band, the places the
// digit can still take; a place stays in the set of the digit put there.
struct Grid {
    std::array<std::array<std::uint32_t, 3>, 9> places{};
    // The places as the band reasoning last left them, so that it skips the
    // sets that have not changed since.
    std::array<std::array<std::uint32_t, 3>, 9> reasoned{};
    std::array<std::uint32_t, 3> open{};  // the places no digit is put in yet
    // What the band reasoning saw change since the other passes last
    // looked: bands (bits 0..2) for the naked singles, digits (bits 0..8)
    // for the columns and for the stacks.
    unsigned changedBands = 0;
    unsigned changedForColumns = 0;
    unsigned changedForStacks = 0;
};

// Puts the digit in a place of the band and takes it from the place's peers;
// false when the digit can no longer go there, which at the places that the
// reasoning finds means there is no solution.
bool Put(Grid& grid, int digit, int band, int at) {
    const std::uint32_t bit = 1U << at;
    if ((grid.places[digit][band] & bit) == 0) {
        return false;
    }
    for (auto& places : grid.places) {
        places[band] &= ~bit;
    }
    auto& mine = grid.places[digit];
    mine[band] = (mine[band] & ~Tables.peersInBand[at]) | bit;
    for (int other = 0; other < 3; ++other) {
        if (other != band) {
            mine[other] &= ~Tables.column[at];
        }
    }
    grid.open[band] &= ~bit;
    return true;
}

// Puts the digit in every place of the set; false at a contradiction.
bool PutAll(Grid& grid, int digit, int band, std::uint32_t places) {
    for (; places != 0; places &= places - 1) {
        if (!Put(grid, digit, band, std::countr_zero(places))) {
            return false;
        }
    }
    return true;
}

// Within each band, each digit's places narrowed to the triads that a
// matching of rows and boxes can use, and the digit put where it has one
// place left in a row or box of the band. Sets placed when it puts one.
// Only the sets that changed since it last saw them are looked at, and
// marked for the other passes.
bool ReasonInBands(Grid& grid, bool& placed) {
    for (int digit = 0; digit < 9; ++digit) {
        for (int band = 0; band < 3; ++band) {
            std::uint32_t places = grid.places[digit][band];
            if (places == grid.reasoned[digit][band]) {
                continue;
            }
            grid.changedBands |= 1U << band;
            grid.changedForColumns |= 1U << digit;
            grid.changedForStacks |= 1U << digit;
            const unsigned triads = Tables.rowTriads[places & FirstRow] |
                                    Tables.rowTriads[(places >> 9) & FirstRow] << 3U |
                                    Tables.rowTriads[places >> 18] << 6U;
            places &= Tables.triadPlaces[triads];
            if (places == 0) {
                return false;
            }
            grid.places[digit][band] = places;
            grid.reasoned[digit][band] = places;
            std::uint32_t alone = 0;
            for (unsigned k = 0; k < 3; ++k) {
                const std::uint32_t inRow = places & (FirstRow << (k * 9));
                const std::uint32_t inBox = places & (FirstBox << (k * 3));
                alone |= IsSingle(inRow) ? inRow : 0;
                alone |= IsSingle(inBox) ? inBox : 0;
            }
            alone &= grid.open[band];
            if (alone != 0) {
                placed = true;
                if (!PutAll(grid, digit, band, alone)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Every cell with one candidate left gets its digit; false when a cell has
// none. Sets placed when it puts one.
bool PutNakedSingles(Grid& grid, bool& placed) {
    for (unsigned bands = grid.changedBands; bands != 0; bands &= bands - 1) {
        const int band = std::countr_zero(bands);
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        for (const auto& places : grid.places) {
            twice |= once & places[band];
            once |= places[band];
        }
        if (once != AllPlaces) {
            return false;
        }
        grid.changedBands &= ~(1U << band);
        for (std::uint32_t single = once & ~twice & grid.open[band]; single != 0;
             single &= single - 1) {
            const int at = std::countr_zero(single);
            int digit = 0;
            while (digit < 9 && (grid.places[digit][band] & (1U << at)) == 0) {
                ++digit;
            }
            if (digit == 9 || !Put(grid, digit, band, at)) {
                return false;
            }
            placed = true;
        }
    }
    return true;
}

// Every digit with one place left in a column goes there; false when a
// digit has no place left in some column. Sets placed when it puts one.
bool PutColumnSingles(Grid& grid, bool& placed) {
    const unsigned digits = grid.changedForColumns;
    grid.changedForColumns = 0;
    for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
        const int digit = std::countr_zero(rest);
        const auto& places = grid.places[digit];
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        for (const std::uint32_t band : places) {
            for (unsigned row = 0; row < 3; ++row) {
                const std::uint32_t columns = (band >> (row * 9)) & FirstRow;
                twice |= once & columns;
                once |= columns;
            }
        }
        if (once != FirstRow) {
            return false;
        }
        const std::uint32_t alone = (once & ~twice) * FirstColumn;
        if (alone == 0) {
            continue;
        }
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t put = places[band] & alone & grid.open[band];
            if (put != 0) {
                placed = true;
                if (!PutAll(grid, digit, band, put)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Three bits 0..2 moved to bits 0, 3 and 6, and back.
constexpr unsigned Spread(unsigned bits) {
    return (bits & 1U) | (bits & 2U) << 2U | (bits & 4U) << 4U;
}
constexpr unsigned Gather(unsigned bits) {
    bits &= 0x49U;
    return (bits | bits >> 2U | bits >> 4U) & 7U;
}

// The band reasoning turned by a quarter: within each stack of three
// columns a digit takes one place in each column and each box, so its
// columns within the boxes (numbered column * 3 + band) are one of the six
// matchings of columns and bands. Narrows the places to those; sets
// narrowed when it takes any away.
bool ReasonInStacks(Grid& grid, bool& narrowed) {
    const unsigned digits = grid.changedForStacks;
    grid.changedForStacks = 0;
    for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
        auto& places = grid.places[std::countr_zero(rest)];
        std::array<std::uint32_t, 3> columns{};
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t set = places[band];
            columns[band] = (set | set >> 9 | set >> 18) & FirstRow;
        }
        std::array<std::uint32_t, 3> keep{};
        for (unsigned stack = 0; stack < 3; ++stack) {
            unsigned triads = 0;
            for (unsigned band = 0; band < 3; ++band) {
                triads |= Spread((columns[band] >> (stack * 3)) & 7U) << band;
            }
            const unsigned usable = Tables.usable[triads];
            if (usable == 0) {
                return false;
            }
            for (unsigned band = 0; band < 3; ++band) {
                keep[band] |= Gather(usable >> band) << (stack * 3);
            }
        }
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t kept = places[band] & (keep[band] * FirstColumn);
            if (kept != places[band]) {
                places[band] = kept;
                narrowed = true;
            }
        }
    }
    return true;
}

// Everything forced, until nothing more is; false at a contradiction. The
// reasoning in stacks, the dearest, runs when the rest has found nothing.
bool Propagate(Grid& grid) {
    for (bool changed = true; changed;) {
        changed = false;
        if (!ReasonInBands(grid, changed) || !PutNakedSingles(grid, changed) ||
            !PutColumnSingles(grid, changed)) {
            return false;
        }
        if (!changed && !ReasonInStacks(grid, changed)) {
            return false;
        }
    }
    return true;
}

struct Branch {
    int band = 0;
    int at = 0;
};

// The number of places in a set; a few shifts and adds, since the baseline
// of x86-64 (and so the Windows build) has no population count instruction.
constexpr int CountPlaces(std::uint32_t set) {
    set -= (set >> 1U) & 0x55555555U;
    set = (set & 0x33333333U) + ((set >> 2U) & 0x33333333U);
    set = (set + (set >> 4U)) & 0x0F0F0F0FU;
    return static_cast<int>((set * 0x01010101U) >> 24U);
}

static_assert(CountPlaces(0) == 0 && CountPlaces(AllPlaces) == 27 && CountPlaces(0x80000001U) == 2);

// The open cell to branch on: of the cells with two candidates, the one
// with the most such cells among its peers, then the most open peers, so
// that either choice soon forces much in a crowded part of the board; the
// cell with the fewest candidates where none has two.
Branch ChooseBranch(const Grid& grid) {
    std::array<std::uint32_t, 3> pairs{};
    for (int band = 0; band < 3; ++band) {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        std::uint32_t thrice = 0;
        for (const auto& places : grid.places) {
            thrice |= twice & places[band];
            twice |= once & places[band];
            once |= places[band];
        }
        pairs[band] = twice & ~thrice & grid.open[band];
    }
    Branch best;
    int highest = -1;
    for (int band = 0; band < 3; ++band) {
        for (std::uint32_t rest = pairs[band]; rest != 0; rest &= rest - 1) {
            const int at = std::countr_zero(rest);
            const std::uint32_t inBand = Tables.peersInBand[at];
            const std::uint32_t column = Tables.column[at];
            int pairPeers = CountPlaces(pairs[band] & inBand);
            int openPeers = CountPlaces(grid.open[band] & inBand);
            for (int other = 0; other < 3; ++other) {
                if (other != band) {
                    pairPeers += CountPlaces(pairs[other] & column);
                    openPeers += CountPlaces(grid.open[other] & column);
                }
            }
            const int score = 4 * pairPeers + openPeers;
            if (score > highest) {
                highest = score;
                best = {band, at};
            }
        }
    }
    if (highest >= 0) {
        return best;
    }
    int fewest = 10;
    for (int band = 0; band < 3; ++band) {
        for (std::uint32_t open = grid.open[band]; open != 0; open &= open - 1) {
            const int at = std::countr_zero(open);
            int count = 0;
            for (const auto& places : grid.places) {
                count += static_cast<int>((places[band] >> at) & 1U);
            }
            if (count < fewest) {
                fewest = count;
                best = {band, at};
            }
        }
    }
    return best;
}

digit::Board BoardOf(const Grid& grid) {
    digit::Board board{};
    for (int digit = 0; digit < 9; ++digit) {
        for (int band = 0; band < 3; ++band) {
            for (std::uint32_t places = grid.places[digit][band]; places != 0;
                 places &= places - 1) {
                board[band * 27 + std::countr_zero(places)] = static_cast<digit::Cell>(digit + 1);
            }
        }
    }
    return board;
}

struct Counting {
    int limit = 2;
    int found = 0;
    digit::Board* solution = nullptr;
};

// Counts the solutions below grid, up to the limit. The last branch reuses
// grid itself.
void Count(Grid& grid, Counting& counting) {
    if (!Propagate(grid)) {
        return;
    }
    if ((grid.open[0] | grid.open[1] | grid.open[2]) == 0) {
        if (counting.found == 0 && counting.solution != nullptr) {
            *counting.solution = BoardOf(grid);
        }
        ++counting.found;
        return;
    }
    const Branch branch = ChooseBranch(grid);
    const std::uint32_t bit = 1U << branch.at;
    int last = 8;
    while ((grid.places[last][branch.band] & bit) == 0) {
        --last;
    }
    for (int digit = 0; digit < last; ++digit) {
        if ((grid.places[digit][branch.band] & bit) != 0) {
            Grid next = grid;
            if (Put(next, digit, branch.band, branch.at)) {
                Count(next, counting);
            }
            if (counting.found >= counting.limit) {
                return;
            }
        }
    }
    if (Put(grid, last, branch.band, branch.at)) {
        Count(grid, counting);
    }
}

}  // namespace

int CountByBands(const digit::Board& board, int limit, digit::Board* solution, int forbiddenCell,
                 digit::Cell forbiddenValue) {
    Grid grid;
    for (auto& places : grid.places) {
        places.fill(AllPlaces);
    }
    // No set of places equals this, so the first reasoning sees them all.
    for (auto& reasoned : grid.reasoned) {
        reasoned.fill(~0U);
    }
    grid.open.fill(AllPlaces);
    for (int cell = 0; cell < 81; ++cell) {
        const digit::Cell value = board[cell];
        if (value >= 1 && value <= 9 && !Put(grid, value - 1, cell / 27, cell % 27)) {
            return 0;
        }
    }
    if (forbiddenCell >= 0 && forbiddenCell < 81 && forbiddenValue >= 1 && forbiddenValue <= 9) {
        if (board[forbiddenCell] == forbiddenValue) {
            return 0;
        }
        grid.places[forbiddenValue - 1][forbiddenCell / 27] &= ~(1U << (forbiddenCell % 27));
    }
    Counting counting;
    counting.limit = limit < 1 ? 1 : limit;
    counting.solution = solution;
    Count(grid, counting);
    return counting.found;
}

}  // namespace digitgen
