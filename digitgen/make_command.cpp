// SPDX-License-Identifier: MIT
// digitgen make: puzzles with exactly one solution, of a grade.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <thread>

#include "batch_maker.h"
#include "command_line.h"
#include "commands.h"
#include "generator.h"
#include "grading.h"
#include "messages.h"
#include "output_files.h"
#include "progress.h"
#include "puzzle_text.h"
#include "system_io.h"
#include "technique_option.h"

namespace digitgen {

namespace {

// Runs the make command: it turns the options into a MakeRequest, has MakeBatch make the puzzles,
// and writes each one to a numbered file or to standard output as it arrives. Each Read function
// checks one group of options and gives back a whole message on failure, which Run passes to
// UsageError, so nothing is made or written for a wrong command line. The readers run in a fixed
// order, because later checks use the grade and techniques set by earlier ones. Failures after
// that point give ExitFailure instead.
const char* const Help =
    "Usage: digitgen make [--grade easy|medium|hard | --needs TECHNIQUE]\n"
    "                     [--allow-guessing] [--min-moves N] [--count N] [--seed S]\n"
    "                     [--techniques LIST] [--symmetry NAME | --symmetric]\n"
    "                     [--out DIR [--force]]\n"
    "Make N puzzles (default 1) of the grade (default medium), each with exactly\n"
    "one solution, in the game's file format: nine lines of nine numbers, 0 for\n"
    "an empty cell, lines ending in CR LF.\n"
    "\n"
    "  --grade G     easy: the games' auto-fill solves it alone (for paper);\n"
    "                medium: it needs hidden singles; hard: it needs a technique\n"
    "                beyond them, from locked candidates to XY-wing, and never\n"
    "                trial and error unless --allow-guessing\n"
    "  --needs T     puzzles whose hardest technique is T, the one to teach:\n"
    "                singles, hidden-single, locked-candidates, naked-pair,\n"
    "                naked-triple, hidden-pair, hidden-triple, x-wing, swordfish,\n"
    "                xy-wing, xyz-wing, w-wing, simple-colouring, x-chain,\n"
    "                unique-rectangle (which takes the one solution for granted)\n"
    "                or trial-and-error\n"
    "  --techniques LIST  the techniques the class knows, such as\n"
    "                singles,hidden-single,x-wing: puzzles solved with those\n"
    "                alone, the games' auto-fill after each step, and with\n"
    "                --needs T, which must be among them, not without T\n"
    "  --allow-guessing  hard puzzles may also need trial and error\n"
    "  --min-moves N puzzles that need at least N moves of the player in the\n"
    "                games, beyond their auto-fill: up to 16 for medium puzzles,\n"
    "                22 for hard ones\n"
    "  --count N     how many puzzles, 1 to 100000\n"
    "  --seed S      a number 0 to 18446744073709551615; the same seed gives the\n"
    "                same puzzles on every platform (default: a random seed)\n"
    "  --symmetry NAME  a pattern of givens that a map of the board keeps, as\n"
    "                puzzle books print them: none (the default), half-turn,\n"
    "                quarter-turn, mirror-left-right, mirror-up-down or\n"
    "                diagonal (about the diagonal from the top left)\n"
    "  --symmetric   --symmetry half-turn\n"
    "  --out DIR     write GRADE-01.txt, GRADE-02.txt, ... into DIR (made when\n"
    "                missing) instead of writing the puzzles to standard output,\n"
    "                where a blank line separates them\n"
    "  --force       replace files that already exist in DIR\n"
    "\n"
    "Every set of puzzles that a seed makes is its own: another grade, technique,\n"
    "number of moves or symmetry with the same seed makes unrelated puzzles.\n";

// Why the techniques the class knows cannot make what is asked for; none
// when they can.
std::optional<std::string> TechniquesProblem(const MakeRequest& request) {
    const TechniqueSet known = request.techniques;
    if (known == AllTechniques) {
        return std::nullopt;
    }
    if (request.needs) {
        // With --needs only the named technique has to be known; the checks by grade below are
        // skipped, since the technique already fixes the grade.
        if (!Holds(known, *request.needs)) {
            return "--needs " + TechniqueOption(*request.needs) + " is not among --techniques";
        }
        return std::nullopt;
    }
    // The techniques that can make a hard puzzle here: those after hidden single, up to XY-wing,
    // or up to trial and error when guessing is allowed. A class that knows only singles,
    // hidden-single and w-wing is therefore refused for --grade hard without --allow-guessing.
    const TechniqueSet beyond =
        ~UpTo(Technique::HiddenSingle) &
        UpTo(request.allowGuessing ? Technique::TrialAndError : Technique::XYWing);
    if (request.grade == Grade::Medium && !Holds(known, Technique::HiddenSingle)) {
        return std::string("medium puzzles need hidden-single among --techniques");
    }
    if (request.grade == Grade::Hard && (known & beyond) == 0) {
        return std::string("hard puzzles need a technique beyond hidden-single among --techniques");
    }
    return std::nullopt;
}

// What to change in a request that made too few puzzles.
std::string Suggestion(const MakeRequest& request) {
    // Names only the options that narrowed the request. With --min-moves 5 and a symmetry the text
    // is "try fewer --min-moves, another --symmetry, another --seed, or a smaller --count"; the
    // last two are offered whatever the request.
    std::string text = "try";
    if (request.minMoves > 0) {
        text += " fewer --min-moves,";
    }
    if (request.techniques != AllTechniques) {
        text += " more --techniques,";
    }
    if (request.symmetry != Symmetry::None) {
        text += " another --symmetry,";
    }
    return text + " another --seed, or a smaller --count";
}

std::uint64_t RandomSeed() {
    // One draw of the device fills the upper 32 bits and another the lower ones. The standard
    // allows random_device to be deterministic, and the clock mixed in still varies the seed in
    // that case.
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A failed check of the options: the whole message for the usage error.
using Problem = std::optional<std::string>;

// --grade and --needs, which fix the grade together, and --allow-guessing,
// which only a hard grade takes.
Problem ReadGrade(const CommandLine& options, MakeRequest& request) {
    if (auto name = options.Value("--grade")) {
        const std::optional<Grade> grade = GradeFromName(*name);
        if (!grade) {
            return "make: unknown grade '" + *name + "' (easy, medium or hard)";
        }
        request.grade = *grade;
    }
    if (auto name = options.Value("--needs")) {
        // --needs is read after --grade, so that the grade it implies can be compared with the one
        // given and then take its place.
        const std::optional<Technique> technique = TechniqueFromOption(*name);
        if (!technique) {
            return "make: unknown technique '" + *name + "' (see 'digitgen make --help')";
        }
        // Compared only when --grade was really given; otherwise the default grade would clash
        // with most techniques. --grade medium --needs x-wing is refused, while --needs x-wing
        // alone makes hard puzzles.
        if (options.Has("--grade") && GradeOf(*technique) != request.grade) {
            return "make: --needs " + *name + " makes " + GradeName(GradeOf(*technique)) +
                   " puzzles, not " + GradeName(request.grade);
        }
        request.needs = technique;
        request.grade = GradeOf(*technique);
    }
    request.allowGuessing = options.Has("--allow-guessing");
    // Checked last, when the grade is final. --needs rules the option out even for a hard
    // technique, because it already says which technique is the hardest, trial and error included.
    if (request.allowGuessing && (request.grade != Grade::Hard || request.needs)) {
        return std::string("make: --allow-guessing only goes with --grade hard");
    }
    return std::nullopt;
}

// --min-moves, bounded by what the grade can make in good time.
Problem ReadMinMoves(const CommandLine& options, MakeRequest& request) {
    auto text = options.Value("--min-moves");
    if (!text) {
        return std::nullopt;
    }
    const int most = MostMinMoves(Grade::Hard);
    // Parsed against the limit for hard puzzles first, so that a number too high for any grade
    // gets the plain range message. A number such as 20 for a medium puzzle passes here and is
    // refused below, with both limits named.
    const std::optional<std::uint64_t> value = ParseNumber(*text, static_cast<std::uint64_t>(most));
    if (!value) {
        return "make: --min-moves needs a number 0 to " + std::to_string(most) + ", not '" + *text +
               "'";
    }
    request.minMoves = static_cast<int>(*value);
    // Comes before the check against the grade's limit, so an easy puzzle gets its own
    // explanation. --min-moves 0 is accepted for easy puzzles, as it asks for nothing.
    if (request.minMoves > 0 && request.grade == Grade::Easy) {
        return std::string("make: --min-moves asks for moves, and an easy puzzle needs none");
    }
    if (request.minMoves > MostMinMoves(request.grade)) {
        return "make: --min-moves goes up to " + std::to_string(MostMinMoves(request.grade)) +
               " for " + GradeName(request.grade) + " puzzles (" + std::to_string(most) +
               " for hard ones): more are too rare to make in good time";
    }
    return std::nullopt;
}

Problem ReadCount(const CommandLine& options, std::uint64_t& count) {
    if (auto text = options.Value("--count")) {
        const std::optional<std::uint64_t> value = ParseNumber(*text, 100000);
        // ParseNumber is given only an upper limit, so 0 has to be refused separately. Without
        // --count, count keeps the value the caller put in it.
        if (!value || *value == 0) {
            return "make: --count needs a number 1 to 100000, not '" + *text + "'";
        }
        count = *value;
    }
    return std::nullopt;
}

// --seed, or a random seed when it is not given.
Problem ReadSeed(const CommandLine& options, MakeRequest& request) {
    if (auto text = options.Value("--seed")) {
        const std::optional<std::uint64_t> value = ParseNumber(*text, UINT64_MAX);
        if (!value) {
            return "make: --seed needs a number 0 to 18446744073709551615, not '" + *text + "'";
        }
        request.seed = *value;
    } else {
        // Drawn only when --seed is absent, so a given seed alone decides the random choices, 0
        // included: 0 is a seed like any other and not a sign for "random".
        request.seed = RandomSeed();
    }
    return std::nullopt;
}

// --symmetry, or --symmetric for its half turn.
Problem ReadSymmetry(const CommandLine& options, MakeRequest& request) {
    if (options.Has("--symmetric")) {
        // Without this check the --symmetry read below would silently overwrite the half turn.
        if (options.Has("--symmetry")) {
            return std::string("make: --symmetric is --symmetry half-turn: give one of them");
        }
        request.symmetry = Symmetry::HalfTurn;
    }
    if (auto name = options.Value("--symmetry")) {
        const std::optional<Symmetry> symmetry = SymmetryFromOption(*name);
        if (!symmetry) {
            return "make: unknown symmetry '" + *name +
                   "' (none, half-turn, quarter-turn, mirror-left-right, "
                   "mirror-up-down or diagonal)";
        }
        request.symmetry = *symmetry;
    }
    return std::nullopt;
}

// The request and the count from the options, or the first problem found.
Problem ReadRequest(const CommandLine& options, MakeRequest& request, std::uint64_t& count) {
    // The grade comes first: TechniquesProblem reads grade, needs and allowGuessing, and
    // ReadMinMoves takes its limit from the grade. Moving either ahead of this would check against
    // the defaults of the request.
    if (auto problem = ReadGrade(options, request)) {
        return problem;
    }
    if (auto problem = ReadTechniques(options, "make", request.techniques)) {
        return problem;
    }
    // Must follow ReadTechniques, which fills the set it examines. Its messages lack the command's
    // name, so it is put in front here, unlike those of the other readers.
    if (auto problem = TechniquesProblem(request)) {
        return "make: " + *problem;
    }
    if (auto problem = ReadMinMoves(options, request)) {
        return problem;
    }
    if (auto problem = ReadCount(options, count)) {
        return problem;
    }
    if (auto problem = ReadSeed(options, request)) {
        return problem;
    }
    return ReadSymmetry(options, request);
}

// Makes the puzzles and writes each as it comes, into the numbered files
// or to standard output; the exit status.
int MakeAndWrite(const MakeRequest& request, std::uint64_t count,
                 const std::optional<std::string>& folder, bool force) {
    // Stays empty without --out; the code below tests it to choose between files and standard
    // output.
    std::optional<NumberedFiles> files;
    if (folder) {
        // The stem of the file names is the technique with --needs and the grade otherwise, so
        // medium puzzles go to medium-01.txt, medium-02.txt and so on.
        files.emplace(*folder,
                      request.needs ? TechniqueOption(*request.needs) : GradeName(request.grade),
                      count, force);
        // Prepare has already reported what is wrong, so only the exit status is left to give. It
        // runs before any puzzle is made, so a name that cannot be used costs no search.
        if (!files->Prepare()) {
            return ExitFailure;
        }
    }
    // Puzzles shown on the console itself are their own progress.
    ProgressBar progress(std::string("making ") + GradeName(request.grade) + " puzzles",
                         static_cast<long long>(count),
                         files || !digit::sys::StandardOutputIsConsole());
    int status = ExitSuccess;
    // hardware_concurrency may return 0 when the number is not known; at least one thread is asked
    // for.
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    const BatchOutcome outcome =
        MakeBatch(request, count, threads, [&](std::uint64_t index, const digit::Board& board) {
            const std::string text = PuzzleFileText(board);
            if (files) {
                // index counts from 0 and the files from 1. Write reports number - 1 files as
                // done, so it relies on the puzzles arriving in the order of their index.
                if (!files->Write(index + 1, text)) {
                    status = ExitFailure;
                    return false;
                }
            } else if (!WriteOut(index == 0 ? text : "\r\n" + text, status)) {
                return false;
            }
            // Reached only after the puzzle is written, so the bar counts puzzles delivered and
            // not merely found.
            progress.Update(static_cast<long long>(index + 1));
            return true;
        });
    // The search ran out of attempts. Puzzles made before that have already been written and stay,
    // which is why the message says how many there are.
    if (outcome.failed) {
        Error("make: " + std::to_string(outcome.made) + " of " + std::to_string(count) +
              " puzzles made, each whole; no puzzle met the request in " +
              std::to_string(request.attempts) + " attempts after them: " + Suggestion(request));
        return ExitFailure;
    }
    // Still ExitSuccess unless the callback met a write error, which has been reported by then.
    return status;
}

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    // The first list holds the options that take a value, the second the plain flags. An option
    // must be in one of them before a reader can ask for it.
    if (auto problem = options.Parse(arguments,
                                     {"--grade", "--needs", "--techniques", "--symmetry",
                                      "--min-moves", "--count", "--seed", "--out"},
                                     {"--symmetric", "--allow-guessing", "--force"})) {
        return UsageError("make: " + *problem);
    }
    // Help is answered before operands and values are checked, so --help works beside an
    // unfinished set of options.
    if (options.Help()) {
        return WriteAll(Help);
    }
    if (!options.Operands().empty()) {
        return UsageError("make: unexpected argument '" + options.Operands().front() + "'");
    }
    MakeRequest request;
    // The count used when --count is not given.
    std::uint64_t count = 1;
    if (auto problem = ReadRequest(options, request, count)) {
        return UsageError(*problem);
    }
    const std::optional<std::string> folder = options.Value("--out");
    // Files are replaced only in the folder of --out, so --force without it would have no effect
    // and is refused.
    if (options.Has("--force") && !folder) {
        return UsageError("make: --force only goes with --out");
    }
    return MakeAndWrite(request, count, folder, options.Has("--force"));
}

}  // namespace

// Run and Help are local to this file; the Command returned here is how the rest of the program
// reaches them.
Command MakeCommand() {
    return {"make", "make puzzles with exactly one solution, of a grade", Help, Run};
}

}  // namespace digitgen
