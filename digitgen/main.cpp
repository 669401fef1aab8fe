// SPDX-License-Identifier: MIT
// digitgen: makes, grades, converts and prints puzzles for the digit games.
#include <string>
#include <vector>

#include "program.h"
#include "system_io.h"

int main(int argc, char** argv) {
    digit::sys::PrepareStandardStreams();
    return digitgen::RunProgram(digit::sys::CommandLineArguments(argc, argv));
}
