// SPDX-License-Identifier: MIT
// The ladder of solving techniques a student climbs, and the path a student
// takes through a puzzle with it, as the games play: the game's auto-fill of
// single candidates runs first and after every step, and each step uses the
// lowest technique of the ladder that finds something.
//
// The student keeps pencil marks: the candidates of an empty cell are the
// digits free in its row, column and box, less those a technique has
// already ruled out. Placements are the player's moves; the auto-fill's own
// placements are no moves. A step that only rules candidates out is the
// student's work on paper, and a move follows when a cell or a digit is
// down to one place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_state.h"

namespace digitgen {

// The rungs, from the lowest. Singles is the auto-fill, and a cell whose
// pencil marks are down to one digit.
enum class Technique {
    Singles,
    HiddenSingle,
    LockedCandidates,
    NakedPair,
    NakedTriple,
    HiddenPair,
    HiddenTriple,
    XWing,
    Swordfish,
    XYWing,
    XYZWing,
    WWing,
    SimpleColouring,
    XChain,           // two or three links of one digit
    UniqueRectangle,  // only on a board known to have one solution
    TrialAndError,    // none of the others finds anything
};
inline constexpr int TechniqueCount = 16;

// A set of rungs, one bit each (1 << technique): the techniques a class
// knows. Singles, the games' auto-fill, is in every set a path uses.
using TechniqueSet = std::uint32_t;
constexpr TechniqueSet Only(Technique technique) {
    return TechniqueSet{1} << static_cast<int>(technique);
}
constexpr bool Holds(TechniqueSet set, Technique technique) {
    return (set & Only(technique)) != 0;
}
// Every rung from singles up to highest.
constexpr TechniqueSet UpTo(Technique highest) {
    return (Only(highest) << 1) - 1;
}
inline constexpr TechniqueSet AllTechniques = UpTo(Technique::TrialAndError);

// "singles", "hidden single", "locked candidates", ..., "trial and error".
const char* TechniqueName(Technique technique);
// The name on the command line: "hidden-single", "x-wing", ...
std::string TechniqueOption(Technique technique);
[[nodiscard]] std::optional<Technique> TechniqueFromOption(const std::string& option);
// A list of options separated by commas, "singles,hidden-single,x-wing",
// always with singles; none, with the first unknown name in `unknown`, when
// a name is no rung (an empty name among them too).
[[nodiscard]] std::optional<TechniqueSet> TechniqueSetFromList(const std::string& list,
                                                               std::string& unknown);
// The rungs of a set from the lowest, beyond singles unless it is alone:
// "hidden single", "hidden single and X-wing", "a, b and c".
std::string TechniqueSetText(TechniqueSet set);

struct CellDigit {
    int cell = 0;   // 0..80
    int digit = 0;  // 1..9
};

struct Step {
    Technique technique = Technique::Singles;
    bool autoFill = false;              // the game's auto-fill, no move of the player
    std::vector<CellDigit> placements;  // digits placed; the auto-fill's in an order to
                                        // follow by hand, each a single once those before stand
    std::vector<CellDigit> removals;    // pencil marks ruled out
    std::string why;                    // one English sentence
};

struct SolvePath {
    std::vector<Step> steps;
    bool solved = false;  // the board is full at the end
    Technique hardest = Technique::Singles;
    std::array<int, TechniqueCount>
        stepsOf{};  // steps of each technique, auto-fill runs not counted
};

// The student's path through board (digits 1..9 and EmptyCell) with the
// techniques up to `highest`. Trial and error needs the solution, to know
// which candidate to try: without one, or with highest below it, the path
// ends unsolved where the ladder finds nothing. A solution given says that
// the board has exactly that one, which the unique rectangle needs; without
// one it is not used, so that a path that completes the board proves it
// unique.
SolvePath FindSolvePath(const digit::Board& board, Technique highest,
                        const digit::Board* solution = nullptr);
// The same with the rungs of a set alone (singles always among them).
SolvePath FindSolvePath(const digit::Board& board, TechniqueSet allowed,
                        const digit::Board* solution = nullptr);

// The path of the given moves in their order, each with the auto-fill after
// it: a move that is a hidden single on the board is one step; any other is
// the ladder's steps (with techniques up to highest, pencil marks from the
// board as it stands) up to its first placement, which must be the move.
// A move the auto-fill has made already is passed over; the path ends
// unsolved where a move is not found.
SolvePath FollowMoves(const digit::Board& board, const std::vector<CellDigit>& moves,
                      TechniqueSet allowed, const digit::Board* solution = nullptr);

// The first move of that path: its first placement that the auto-fill does
// not make; none when the path ends before one.
std::optional<CellDigit> FirstMove(const digit::Board& board, TechniqueSet allowed,
                                   const digit::Board* solution = nullptr);

// "(4, 2)": row and column of a cell, 1-based.
std::string CellName(int cell);

}  // namespace digitgen
