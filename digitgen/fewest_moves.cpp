// SPDX-License-Identifier: MIT
#include "fewest_moves.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "candidates.h"
#include "cell_tables.h"
#include "solver.h"

namespace digitgen {

namespace {

using digit::DigitSet;
using digit::GameState;

struct Move {
    int cell = 0;
    int digit = 0;
};

// Every hidden single of the board, one a cell, in the order of the cells.
std::vector<Move> HiddenSingles(const GameState& game) {
    std::array<DigitSet, 81> free{};
    for (int cell = 0; cell < 81; ++cell) {
        if (digit::IsEmpty(game.board[cell])) {
            free[cell] =
                digit::FreeDigits(digit::UsedDigits(game.rowSets, game.columnSets, game.boxSets,
                                                    Cells.row[cell] + 1, Cells.column[cell] + 1));
        }
    }
    std::array<int, 81> digitOf{};
    for (const auto& unit : Cells.units) {
        DigitSet once = 0;
        DigitSet twice = 0;
        for (const std::uint8_t cell : unit) {
            twice |= static_cast<DigitSet>(once & free[cell]);
            once |= free[cell];
        }
        for (auto single = static_cast<DigitSet>(once & ~twice); single != 0;
             single &= static_cast<DigitSet>(single - 1)) {
            const auto bit = static_cast<DigitSet>(single & -single);
            for (const std::uint8_t cell : unit) {
                if ((free[cell] & bit) != 0) {
                    digitOf[cell] = std::countr_zero(static_cast<unsigned>(bit));
                }
            }
        }
    }
    std::vector<Move> moves;
    for (int cell = 0; cell < 81; ++cell) {
        if (digitOf[cell] != 0) {
            moves.push_back({cell, digitOf[cell]});
        }
    }
    return moves;
}

GameState Play(const GameState& game, const Move& move) {
    GameState next = game;
    digit::PlaceDigit(next, move.cell / 9 + 1, move.cell % 9 + 1, move.digit);
    digit::FillSingles(next);
    return next;
}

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
//     end. By (1), k hidden-single moves fill no more than k rounds do, and
//     every board that hidden singles reach from a board lies within its
//     end and has the same end.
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
class Stage {
  public:
    // end: the board's end, by Rounds; boards visited count against bound.
    Stage(const GameState& end, long bound, long& visited)
        : endCount_(end.emptyCount), bound_(bound), visited_(visited) {}

    // The moves of the greedy player, who takes the hidden single after
    // which the auto-fill fills the most: an upper bound to start from.
    static std::vector<Move> Greedy(GameState game) {
        std::vector<Move> made;
        for (std::vector<Move> moves = HiddenSingles(game); !moves.empty();
             moves = HiddenSingles(game)) {
            GameState best = Play(game, moves.front());
            Move chosen = moves.front();
            for (std::size_t k = 1; k < moves.size(); ++k) {
                const GameState trial = Play(game, moves[k]);
                if (trial.emptyCount < best.emptyCount) {
                    best = trial;
                    chosen = moves[k];
                }
            }
            game = best;
            made.push_back(chosen);
        }
        return made;
    }

    // The rounds that bring the board to the end, up to `most` + 1.
    int LowerBound(GameState game, int most) const {
        for (int rounds = 0; rounds <= most; ++rounds) {
            if (game.emptyCount == endCount_) {
                return rounds;
            }
            for (const Move& move : HiddenSingles(game)) {
                digit::PlaceDigit(game, move.cell / 9 + 1, move.cell % 9 + 1, move.digit);
            }
            digit::FillSingles(game);
        }
        return most + 1;
    }

    // Whether the board reaches the end in at most `left` moves; the moves
    // that do it are then in path_, the first last. Every board on the way
    // lies within the end, so it is reached when as few cells are empty.
    // A board already found not to reach it in as many moves is not
    // searched again, whatever the order of the moves that led to it.
    bool Within(const GameState& game, int left) {
        if (game.emptyCount == endCount_) {
            return true;
        }
        if (left == 0 || ++visited_ > bound_) {
            return false;
        }
        // On the last level, most boards, one round is cheaper than the
        // moves; on the levels above, rounds cost more than they cut.
        if (left == 1 && LowerBound(game, 1) > 1) {
            return false;
        }
        const Key key = KeyOf(game);
        if (const auto known = failed_.find(key); known != failed_.end() && known->second >= left) {
            return false;
        }
        const std::vector<Move> moves = HiddenSingles(game);
        std::vector<GameState> next;
        next.reserve(moves.size());
        for (const Move& move : moves) {
            next.push_back(Play(game, move));
        }
        // Of two moves whose boards hold one another only the fuller is
        // tried (see above); of moves that give the same board, the first.
        std::vector<Key> keys;
        keys.reserve(next.size());
        for (const GameState& state : next) {
            keys.push_back(KeyOf(state));
        }
        std::vector<std::size_t> order;
        for (std::size_t k = 0; k < next.size(); ++k) {
            bool dominated = false;
            for (std::size_t other = 0; other < next.size() && !dominated; ++other) {
                dominated = other != k && Holds(keys[other], keys[k]) &&
                            (keys[other] != keys[k] || other < k);
            }
            if (!dominated) {
                order.push_back(k);
            }
        }
        // The moves after which the auto-fill fills the most, first.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return next[a].emptyCount < next[b].emptyCount;
        });
        for (const std::size_t k : order) {
            if (Within(next[k], left - 1)) {
                path_.push_back(moves[k]);
                return true;
            }
        }
        if (!BoundHit()) {
            failed_[key] = left;
        }
        return false;
    }

    bool BoundHit() const { return visited_ > bound_; }
    // The moves of the last successful Within, in the order to play them.
    std::vector<Move> TakePath() {
        std::vector<Move> moves(path_.rbegin(), path_.rend());
        path_.clear();
        return moves;
    }

  private:
    digit::EmptyCount endCount_;
    long bound_;
    long& visited_;
    std::vector<Move> path_;

    // The filled cells of a board: with one solution, they tell the board.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            // The finalizer of SplitMix64: the cells' bits spread over the whole word.
            std::uint64_t z = key.first * 0x9E3779B97F4A7C15ULL ^ key.second;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            return static_cast<std::size_t>(z ^ (z >> 31));
        }
    };
    // Whether every cell filled in smaller is filled in larger too.
    static bool Holds(const Key& larger, const Key& smaller) {
        return (smaller.first & ~larger.first) == 0 && (smaller.second & ~larger.second) == 0;
    }
    static Key KeyOf(const GameState& game) {
        Key key{0, 0};
        for (int cell = 0; cell < 81; ++cell) {
            if (!digit::IsEmpty(game.board[cell])) {
                (cell < 64 ? key.first : key.second) |= std::uint64_t{1} << (cell % 64);
            }
        }
        return key;
    }
    std::unordered_map<Key, int, KeyHash> failed_;  // the most moves a board was searched with
};

// The board's end (see above): Rounds until a round finds no hidden single.
GameState EndOf(GameState game) {
    for (std::vector<Move> moves = HiddenSingles(game); !moves.empty();
         moves = HiddenSingles(game)) {
        for (const Move& move : moves) {
            digit::PlaceDigit(game, move.cell / 9 + 1, move.cell % 9 + 1, move.digit);
        }
        digit::FillSingles(game);
    }
    return game;
}

}  // namespace

FewestMoves CountFewestMoves(const digit::Board& board, const digit::Board& solution,
                             TechniqueSet allowed, long bound, int enough) {
    GameState game;
    game.board = board;
    for (const digit::Cell cell : board) {
        game.emptyCount =
            static_cast<digit::EmptyCount>(game.emptyCount + (digit::IsEmpty(cell) ? 1 : 0));
    }
    digit::BuildDigitSets(game);
    digit::FillSingles(game);
    // The stages the way to the full board goes through (see above), each
    // with its greedy moves and the rounds that bound it from below.
    struct Way {
        GameState start;
        GameState end;
        std::vector<Move> moves;  // the greedy ones, until the stage is searched
        int lowest = 0;
        bool exact = false;
        std::optional<Move> ladder;  // the ladder's move on the end, but on the last stage
    };
    std::vector<Way> stages;
    const bool ladder = (allowed & ~UpTo(Technique::HiddenSingle)) != 0;
    for (;;) {
        Way stage{game, EndOf(game), Stage::Greedy(game), 0, false, std::nullopt};
        long none = 0;
        stage.lowest = Stage(stage.end, 0, none).LowerBound(game, 81);
        stage.exact = stage.lowest == static_cast<int>(stage.moves.size());
        game = stage.end;
        if (game.emptyCount > 0) {
            const std::optional<CellDigit> move =
                ladder ? FirstMove(game.board, allowed, &solution) : std::nullopt;
            if (!move) {
                return {0, 0, false, {}};  // the techniques allowed do not complete it
            }
            stage.ladder = Move{move->cell, move->digit};
            game = Play(game, *stage.ladder);
        }
        stages.push_back(std::move(stage));
        if (game.emptyCount == 0) {
            break;
        }
    }
    const auto total = [&] {
        FewestMoves result;
        for (const Way& stage : stages) {
            result.moves += static_cast<int>(stage.moves.size()) + (stage.ladder ? 1 : 0);
            result.lowest += stage.lowest + (stage.ladder ? 1 : 0);
            result.exact = result.exact && stage.exact;
            for (const Move& move : stage.moves) {
                result.path.push_back({move.cell, move.digit});
            }
            if (stage.ladder) {
                result.path.push_back({stage.ladder->cell, stage.ladder->digit});
            }
        }
        return result;
    };
    // Each stage deepens one move at a time from its lower bound until its
    // moves reach its end; the hardest stages are seldom the first.
    long visited = 0;
    for (Way& stage : stages) {
        Stage search(stage.end, bound, visited);
        for (int depth = stage.lowest; !stage.exact; ++depth) {
            if (enough > 0 && total().lowest >= enough) {
                return total();
            }
            if (search.Within(stage.start, depth)) {
                stage.moves = search.TakePath();
                stage.lowest = depth;
                stage.exact = true;
            } else if (search.BoundHit()) {
                break;
            } else {
                stage.lowest = depth + 1;
                stage.exact = stage.lowest == static_cast<int>(stage.moves.size());
            }
        }
    }
    return total();
}

}  // namespace digitgen
