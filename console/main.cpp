// SPDX-License-Identifier: MIT
// digitcon: the console Sudoku game. Usage: digitcon PUZZLE-FILE
#include <string>
#include <vector>

#include "console_output.h"
#include "console_program.h"
#include "system_byte_source.h"
#include "system_io.h"

namespace {

// Output that cannot be written (a closed pipe, a full disk, a closed
// stream) ends the game at once with status 1: the player sees nothing, so
// the prompts must not go on reading, and the exit status is the only way
// left to tell the caller.
void WriteToStandardOutput(void* /*context*/, const char* bytes, std::size_t size) {
    if (!digit::sys::WriteStandardOutput(bytes, size)) {
        digit::sys::EndProgram(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    digit::sys::PrepareStandardStreams();
    const std::vector<std::string> arguments = digit::sys::CommandLineArguments(argc, argv);

    const digit::sys::FileHandle standardInput = digit::sys::StandardInput();
    digit::ConsoleOutput output({WriteToStandardOutput, nullptr});
    digit::TiedInput tie{output, digit::SystemByteSource(standardInput)};
    static digit::TextInput input(digit::FlushingBeforeEachRead(tie));
    digit::Console console{input, output};
    return digit::RunConsoleProgram(arguments, console);
}
