// SPDX-License-Identifier: MIT
// digitgen explain: a puzzle's solution path, step by step, in words.
#include "command_line.h"
#include "commands.h"
#include "explain.h"
#include "grading.h"
#include "messages.h"
#include "puzzle_sources.h"
#include "technique_option.h"

namespace digitgen {

namespace {

// Prints a graded solution path for each puzzle of the sources named on the command line. Run
// reads one source completely, then assesses its puzzles one by one and writes each as a single
// block of text, so earlier answers are out before later puzzles are assessed. A source that can't
// be read or a puzzle without a path turns the exit status to failure and the rest go on; only a
// failed write ends the run early.
const char* const Help =
    "Usage: digitgen explain [--fewest] [--techniques LIST] FILE...\n"
    "Read every puzzle of the files, or of standard input (-), in the forms that\n"
    "digitgen convert reads, and print the way a student solves each with the\n"
    "ladder of techniques, for the teacher's answer key: a line for the puzzle\n"
    "(its file, and line in a file of several) with its grade, then one\n"
    "numbered line a step, with the technique, the cells (row, column) and\n"
    "digits it concerns, and why. The games' auto-fill of single candidates\n"
    "runs after every step, as it does in play, and is a step of its own that\n"
    "lists the digits it places, in an order to follow by hand, each a single\n"
    "candidate once those before it stand: \"auto-fill: (1,3)=4, (2,7)=1\"; past\n"
    "ten digits the rest is counted: \"..., (5,5)=9, … 31 digits\". Boxes are\n"
    "numbered 1 to 9 in reading order. A puzzle without exactly one solution has\n"
    "no path, and a source without a puzzle none either; both are reported on\n"
    "standard error.\n"
    "\n"
    "  --fewest      the path of the fewest moves in the games instead, the one\n"
    "                that grade counts: each move a hidden single, or where the\n"
    "                board has none the ladder's steps up to the next digit\n"
    "  --techniques LIST  the techniques the class knows, such as\n"
    "                singles,hidden-single,x-wing (the names of make --needs):\n"
    "                the path with those alone, the games' auto-fill after each\n"
    "                step, as far as they go\n";

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem = options.Parse(arguments, {"--techniques"}, {"--fewest"})) {
        return UsageError("explain: " + *problem);
    }
    if (options.Help()) {
        return WriteAll(Help);
    }
    TechniqueSet techniques = AllTechniques;
    // The set starts with every technique and is handed over for the option to change. The
    // command's name goes along too, so the message is passed on without the prefix that Parse's
    // messages need.
    if (auto problem = ReadTechniques(options, "explain", techniques)) {
        return UsageError(*problem);
    }
    if (options.Operands().empty()) {
        return UsageError("explain: no puzzle file given");
    }
    int status = ExitSuccess;
    // True until a block has been put together for output. A puzzle that is only reported as an
    // error leaves it alone, so the output never starts with a blank line.
    bool first = true;
    ProblemList problems;
    for (const std::string& operand : options.Operands()) {
        const std::string name = SourceName(operand);
        std::vector<CollectedPuzzle> puzzles;
        // The puzzles are gathered before any is printed, since the label depends on how many the
        // source has. When reading fails, those already gathered from this source are dropped and
        // the next operand is taken.
        if (!ReadPuzzles(
                operand, [&](const CollectedPuzzle& puzzle) { puzzles.push_back(puzzle); },
                problems)) {
            status = ExitFailure;
            continue;
        }
        if (puzzles.empty()) {
            status = ExitFailure;  // ReadPuzzles, or its wrong lines, said why
        }
        for (const CollectedPuzzle& puzzle : puzzles) {
            // The line number is added only where the source holds several puzzles; a single one
            // is named by its source alone.
            const std::string label =
                puzzles.size() > 1 ? name + ":" + std::to_string(puzzle.line) : name;
            const Assessment assessment = Assess(puzzle.board, techniques);
            if (!assessment.grade) {
                // Without a grade, a count of 0 means no solution, and any other count is worded
                // as more than one.
                Error(label + ": no solution path, since the puzzle has " +
                      (assessment.solutions == 0 ? "no solution" : "more than one solution"));
                status = ExitFailure;
                continue;
            }
            std::string text =
                (first ? "" : "\n") + label + ": grade " + GradeText(assessment) + "\n";
            // Both calls return a vector by value, and the range-for keeps that temporary alive
            // until the loop ends.
            for (const std::string& line : options.Has("--fewest") ? FewestMovesLines(assessment)
                                                                   : ExplainLines(assessment)) {
                text += line + "\n";
            }
            first = false;
            if (!WriteOut(text, status)) {
                return status;
            }
        }
    }
    problems.Finish();
    // Problems in the input are only counted while reading; this is where they reach the exit
    // status, even if every puzzle found was explained.
    if (problems.Count() > 0) {
        status = ExitFailure;
    }
    return status;
}

}  // namespace

Command ExplainCommand() {
    return {"explain", "print a puzzle's solution path, step by step, in words", Help, Run};
}

}  // namespace digitgen
