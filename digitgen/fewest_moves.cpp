// SPDX-License-Identifier: MIT
#include "fewest_moves.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "filled_cells.h"

namespace digitgen {

namespace {

// Why the search is exact. Boards here are boards the auto-fill has run
// on; with one solution, each is the set of its filled cells, and "holds"
// means holds every filled cell of the other.
//
// (1) A board that holds another holds its hidden singles: a digit with
//     one free cell in a unit has no more free cells on a fuller board, and
//     its own cell keeps it free (the digit is that cell's in the
//     solution), so the cell is a hidden single there too, or filled. The
//     auto-fill keeps the order as well: a single candidate stays one.
// (2) Let Rounds play every hidden single at once, with the auto-fill
//     after, until a round finds none: call its last board the board's
//     end. By (1), a round of a fuller board gives the fuller board, so k
//     hidden-single moves fill no more than k rounds do, and every board
//     that hidden singles reach from a board lies within its end; its own
//     end then lies within that end and holds it, so it is the same.
// (3) A board without hidden singles is its own end, so the only such
//     board that hidden singles reach from a board is its end. The
//     ladder's move, which comes in only on a board without hidden
//     singles, is therefore always made on the end, and is the one move
//     the ladder finds there.
//
// So every way to complete a board goes through the same boards: from the
// board by hidden singles to its end, the ladder's one move there, from
// the next board to its end, and so on until an end is full. The fewest
// moves are the fewest hidden singles of each such stage, plus a move for
// each stage but the last. Within a stage, of two boards one of which
// holds the other, the fuller needs no more moves to reach the stage's end:
// it can make each move of the smaller one's way (or has it filled), by
// (1), and stays the fuller and within the end. That is why, of two moves
// whose boards hold one another, only the fuller is tried, and why a
// board that k rounds do not bring to the end needs more than k moves.
// The most moves each board was searched with and found not enough: a
// table of the filled cells with open addressing, which grows by doubling
// when half full, up to 16 MiB. A full table records no more boards; the
// search then meets some of them again, which costs time, not exactness.
class FailedBoards {
  public:
    // 0 for a board not yet searched.
    int Moves(const CellBits& cells) const {
        if (slots_.empty()) {
            return 0;
        }
        for (std::size_t slot = Slot(cells);; slot = (slot + 1) & (slots_.size() - 1)) {
            const Entry& entry = slots_[slot];
            if (entry.moves == 0 || entry.cells == cells) {
                return entry.moves;
            }
        }
    }

    void Record(const CellBits& cells, int moves) {
        if (2 * (used_ + 1) > slots_.size()) {
            if (slots_.size() >= MostSlots) {
                return;
            }
            Grow();
        }
        Place({cells, moves});
    }

  private:
    struct Entry {
        CellBits cells;
        int moves = 0;  // 0: the slot is free
    };
    static constexpr std::size_t MostSlots = std::size_t{1} << 20;
    std::vector<Entry> slots_;
    std::size_t used_ = 0;

    std::size_t Slot(const CellBits& cells) const {
        // The finalizer of SplitMix64: the cells' bits spread over the whole word.
        std::uint64_t z =
            (std::uint64_t{cells.band[0]} << 32 | cells.band[1]) * 0x9E3779B97F4A7C15ULL ^
            cells.band[2];
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::size_t>(z ^ (z >> 31)) & (slots_.size() - 1);
    }
    void Place(const Entry& entry) {
        for (std::size_t slot = Slot(entry.cells);; slot = (slot + 1) & (slots_.size() - 1)) {
            Entry& here = slots_[slot];
            if (here.moves == 0 || here.cells == entry.cells) {
                used_ += here.moves == 0 ? 1 : 0;
                here = entry;
                return;
            }
        }
    }
    void Grow() {
        std::vector<Entry> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : 2 * old.size(), Entry{});
        used_ = 0;
        for (const Entry& entry : old) {
            if (entry.moves != 0) {
                Place(entry);
            }
        }
    }
};

class Stage {
  public:
    // Boards visited count against bound, for every stage together.
    Stage(const SolutionCells& solution, const FilledCells& end, long bound, long& visited)
        : solution_(solution), endCount_(end.emptyCount), bound_(bound), visited_(visited) {}

    FilledCells After(const FilledCells& cells, int move) const {
        FilledCells next = cells;
        solution_.Play(next, BitOf(move));
        return next;
    }

    // The moves of the greedy player, who takes the hidden single after
    // which the auto-fill fills the most: an upper bound to start from.
    std::vector<int> Greedy(FilledCells cells) const {
        std::vector<int> made;
        for (CellBits moves = solution_.HiddenSingles(cells); moves != CellBits{};
             moves = solution_.HiddenSingles(cells)) {
            std::optional<FilledCells> best;
            int chosen = 0;
            ForEachCell(moves, [&](int move) {
                const FilledCells trial = After(cells, move);
                if (!best || trial.emptyCount < best->emptyCount) {
                    best = trial;
                    chosen = move;
                }
            });
            cells = *best;
            made.push_back(chosen);
        }
        return made;
    }

    // The rounds that bring the board to the end, up to `most` + 1.
    int LowerBound(FilledCells cells, int most) const {
        for (int rounds = 0; rounds <= most; ++rounds) {
            if (cells.emptyCount == endCount_) {
                return rounds;
            }
            solution_.Play(cells, solution_.HiddenSingles(cells));
        }
        return most + 1;
    }

    // Whether the board reaches the end in at most `left` moves; the moves
    // that do it are then in path_, the first last. Every board on the way
    // lies within the end, so it is reached when as few cells are empty.
    // A board already found not to reach it in as many moves is not
    // searched again, whatever the order of the moves that led to it.
    bool Within(const FilledCells& cells, int left) {
        if (cells.emptyCount == endCount_) {
            return true;
        }
        if (left == 0 || ++visited_ > bound_) {
            return false;
        }
        // On the last level, most boards, one round is cheaper than the
        // moves; on the levels above, rounds cost more than they cut.
        if (left == 1 && LowerBound(cells, 1) > 1) {
            return false;
        }
        if (failed_.Moves(cells.filled) >= left) {
            return false;
        }
        // The boards after each move, on a stack shared by every level.
        const std::size_t base = next_.size();
        ForEachCell(solution_.HiddenSingles(cells), [&](int move) {
            moves_.push_back(move);
            next_.push_back(After(cells, move));
        });
        const std::size_t count = next_.size() - base;
        // The moves after which the auto-fill fills the most, first; of two
        // moves whose boards hold one another only the fuller is tried (see
        // above), and of moves that give the same board, the first. A board
        // can only be held by one as full or fuller, which comes before it,
        // and by one tried if by any, for holding is transitive.
        std::array<std::uint8_t, 81> order{};
        for (std::size_t k = 0; k < count; ++k) {
            order[k] = static_cast<std::uint8_t>(k);
        }
        std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                         [&](std::size_t a, std::size_t b) {
                             return next_[base + a].emptyCount < next_[base + b].emptyCount;
                         });
        std::size_t tried = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const CellBits& filled = next_[base + order[k]].filled;
            bool held = false;
            for (std::size_t fuller = 0; fuller < tried && !held; ++fuller) {
                held = Holds(next_[base + order[fuller]].filled, filled);
            }
            if (!held) {
                order[tried++] = order[k];
            }
        }
        bool reached = false;
        for (std::size_t k = 0; k < tried && !reached; ++k) {
            const FilledCells board = next_[base + order[k]];  // the stack grows below
            if (Within(board, left - 1)) {
                path_.push_back(moves_[base + order[k]]);
                reached = true;
            }
        }
        next_.resize(base);
        moves_.resize(base);
        if (!reached && !BoundHit()) {
            failed_.Record(cells.filled, left);
        }
        return reached;
    }

    bool BoundHit() const { return visited_ > bound_; }
    // The moves of the last successful Within, in the order to play them.
    std::vector<int> TakePath() {
        std::vector<int> moves(path_.rbegin(), path_.rend());
        path_.clear();
        return moves;
    }

  private:
    const SolutionCells& solution_;
    int endCount_;
    long bound_;
    long& visited_;
    std::vector<int> path_;

    std::vector<FilledCells> next_;  // the boards after the moves of each level
    std::vector<int> moves_;         // and the moves
    FailedBoards failed_;
};

// The board's end (see above): every hidden single at once, round after
// round, until a round finds none.
FilledCells EndOf(const SolutionCells& solution, FilledCells cells) {
    for (CellBits moves = solution.HiddenSingles(cells); moves != CellBits{};
         moves = solution.HiddenSingles(cells)) {
        solution.Play(cells, moves);
    }
    return cells;
}

}  // namespace

FewestMoves CountFewestMoves(const digit::Board& board, const digit::Board& solution,
                             TechniqueSet allowed, long bound, int enough) {
    const SolutionCells cells(solution);
    FilledCells game = cells.Start(board);
    // The stages the way to the full board goes through (see above), each
    // with its greedy moves and the rounds that bound it from below.
    struct Way {
        FilledCells start;
        FilledCells end;
        std::vector<int> moves;  // the greedy ones, until the stage is searched
        int lowest = 0;
        bool exact = false;
        std::optional<int> ladder;  // the ladder's move on the end, but on the last stage
    };
    std::vector<Way> stages;
    long visited = 0;
    const bool ladder = (allowed & ~UpTo(Technique::HiddenSingle)) != 0;
    for (;;) {
        const FilledCells end = EndOf(cells, game);
        const Stage stage(cells, end, bound, visited);
        Way way{game, end, stage.Greedy(game), stage.LowerBound(game, 81), false, std::nullopt};
        way.exact = way.lowest == static_cast<int>(way.moves.size());
        game = end;
        if (game.emptyCount > 0) {
            const std::optional<CellDigit> move =
                ladder ? FirstMove(cells.BoardOf(game), allowed, &solution) : std::nullopt;
            if (!move) {
                return {0, 0, false, {}};  // the techniques allowed do not complete it
            }
            way.ladder = move->cell;
            game = stage.After(game, move->cell);
        }
        stages.push_back(std::move(way));
        if (game.emptyCount == 0) {
            break;
        }
    }
    const auto total = [&] {
        FewestMoves result;
        for (const Way& way : stages) {
            result.moves += static_cast<int>(way.moves.size()) + (way.ladder ? 1 : 0);
            result.lowest += way.lowest + (way.ladder ? 1 : 0);
            result.exact = result.exact && way.exact;
            for (const int move : way.moves) {
                result.path.push_back({move, cells.DigitOf(move)});
            }
            if (way.ladder) {
                result.path.push_back({*way.ladder, cells.DigitOf(*way.ladder)});
            }
        }
        return result;
    };
    // Each stage deepens one move at a time from its lower bound until its
    // moves reach its end.
    for (Way& way : stages) {
        Stage search(cells, way.end, bound, visited);
        for (int depth = way.lowest; !way.exact; ++depth) {
            if (enough > 0 && total().lowest >= enough) {
                return total();
            }
            if (search.Within(way.start, depth)) {
                way.moves = search.TakePath();
                way.lowest = depth;
                way.exact = true;
            } else if (search.BoundHit()) {
                break;
            } else {
                way.lowest = depth + 1;
                way.exact = way.lowest == static_cast<int>(way.moves.size());
            }
        }
    }
    return total();
}

}  // namespace digitgen
