// SPDX-License-Identifier: MIT
// Arbitrary bytes as a puzzle file in memory, which may fail its open, a read
// at a chosen byte or its close with a chosen code (see FilePlan). The load
// must give exactly what an independent reading of the format gives, every
// number the text input reads must match an independent reading of the
// number syntax, and a loaded game must stay sound through the auto-fill and
// the hint scan.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "in_out_error.h"
#include "puzzle_model.h"

namespace {

using namespace digit;
using fuzz::Require;

// Every token of the file, past the 81 numbers of a board and past the line
// skips that hide most of a long file from the load (up to a bound that keeps
// a run short), must have the value the model gives it. Where the tokens are
// cut and what becomes of a failed read are held against the model by the
// load itself, whose cells would shift or whose report would differ.
void RequireEveryNumberAsModelled(const fuzz::FilePlan& plan) {
    fuzz::ModelInput model = fuzz::ModelInputOf(plan.bytes, plan.fail, plan.failOffset, plan.code);
    std::string token;
    constexpr int MostNumbers = 256;
    for (int count = 0; count < MostNumbers && fuzz::ModelNextToken(model, token); ++count) {
        Require(ParseNumber(token) == fuzz::ModelNumber(token));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FilePlan plan = fuzz::PlanOf(data, size);
    testing::MemoryFile file = fuzz::MemoryFileOf(plan);
    const fuzz::ModelLoad model =
        fuzz::ModelLoadPuzzle(plan.bytes, plan.fail, plan.failOffset, plan.code);
    GameState game;
    const bool loaded = fuzz::RequireLoadAsModelled(model, file.Access(), game);
    Require(file.OpenCount() == 0);  // the file was closed, whatever happened
    RequireEveryNumberAsModelled(plan);
    if (loaded) {
        fuzz::RequireSoundGame(game);
    }
    return 0;
}
