// SPDX-License-Identifier: MIT
#include "fewest_moves.h"

#include <algorithm>
#include <bit>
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

class Search {
  public:
    // hiddenOnly: every board on the way has a hidden single until it is
    // full, so no move of the ladder's comes in.
    Search(const digit::Board& solution, TechniqueSet allowed, long bound, bool hiddenOnly)
        : solution_(solution), allowed_(allowed), bound_(bound), hiddenOnly_(hiddenOnly) {}

    // The moves open on a board the auto-fill has run on: its hidden
    // singles, or else the next move of the ladder.
    std::vector<Move> Moves(const GameState& game) const {
        std::vector<Move> moves = HiddenSingles(game);
        if (moves.empty() && (allowed_ & ~UpTo(Technique::HiddenSingle)) != 0) {
            if (const auto move = FirstMove(game.board, allowed_, &solution_)) {
                moves.push_back({move->cell, move->digit});
            }
        }
        return moves;
    }

    static GameState Play(const GameState& game, const Move& move) {
        GameState next = game;
        digit::PlaceDigit(next, move.cell / 9 + 1, move.cell % 9 + 1, move.digit);
        digit::FillSingles(next);
        return next;
    }

    // The moves of the greedy player, who takes the move after which the
    // auto-fill fills the most: an upper bound to start from.
    std::vector<Move> Greedy(GameState game) const {
        std::vector<Move> made;
        while (game.emptyCount > 0) {
            const std::vector<Move> moves = Moves(game);
            if (moves.empty()) {
                return {};
            }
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

    // No fewer moves complete the board: every hidden single that a board
    // reachable in one move offers is open on this board already or filled
    // by the auto-fill, so k moves of hidden singles fill no more than k
    // rounds of playing every hidden single at once. That holds as far as
    // no move of the ladder's comes in: for one move always, for more where
    // hidden singles are the only moves. Gives up to `most` + 1.
    static int LowerBound(GameState game, int most) {
        for (int rounds = 0; rounds <= most; ++rounds) {
            if (game.emptyCount == 0) {
                return rounds;
            }
            const std::vector<Move> moves = HiddenSingles(game);
            if (moves.empty()) {
                return rounds + 1;
            }
            for (const Move& move : moves) {
                digit::PlaceDigit(game, move.cell / 9 + 1, move.cell % 9 + 1, move.digit);
            }
            digit::FillSingles(game);
        }
        return most + 1;
    }

    // Whether the board can be completed in at most `left` moves; the moves
    // that do it are then in path_, the first last. A board already found
    // not to be completed in as many moves is not searched again, whatever
    // the order of the moves that led to it.
    bool Within(const GameState& game, int left) {
        if (game.emptyCount == 0) {
            return true;
        }
        if (left == 0 || ++visited_ > bound_) {
            return false;
        }
        // Cheaper than the moves of the last levels, which are most boards.
        if ((left == 1 || (hiddenOnly_ && left <= 3)) && LowerBound(game, left) > left) {
            return false;
        }
        const Key key = KeyOf(game);
        if (const auto known = failed_.find(key); known != failed_.end() && known->second >= left) {
            return false;
        }
        const std::vector<Move> moves = Moves(game);
        std::vector<GameState> next;
        next.reserve(moves.size());
        for (const Move& move : moves) {
            next.push_back(Play(game, move));
        }
        // A move after which the board holds all that another's holds, and
        // more, leaves no fewer moves to make: the other is not tried. Of
        // moves that give the same board only the first is.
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
    const digit::Board& solution_;
    TechniqueSet allowed_;
    long bound_;
    bool hiddenOnly_;
    long visited_ = 0;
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

std::vector<CellDigit> AsCells(const std::vector<Move>& moves) {
    std::vector<CellDigit> cells;
    cells.reserve(moves.size());
    for (const Move& move : moves) {
        cells.push_back({move.cell, move.digit});
    }
    return cells;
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
    if (game.emptyCount == 0) {
        return {};
    }
    // A board that hidden singles solve offers one on every board the moves
    // lead to: what was open on the way of the ladder stays open.
    Search search(solution, allowed, bound,
                  (allowed & ~UpTo(Technique::HiddenSingle)) == 0 || SolvedBySingles(board, true));
    const std::vector<Move> greedy = search.Greedy(game);
    if (greedy.empty()) {
        return {0, 0, false, {}};
    }
    const int most = static_cast<int>(greedy.size());
    for (int depth = 1; depth < most; ++depth) {
        if (enough > 0 && depth >= enough) {
            return {most, depth, false, AsCells(greedy)};
        }
        if (search.Within(game, depth)) {
            return {depth, depth, true, AsCells(search.TakePath())};
        }
        if (search.BoundHit()) {
            return {most, depth, false, AsCells(greedy)};
        }
    }
    return {most, most, true, AsCells(greedy)};
}

}  // namespace digitgen
