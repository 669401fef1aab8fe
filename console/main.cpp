// digitcon: the console Sudoku game. Usage: digitcon PUZZLE-FILE
#include <string>
#include <vector>

#include "console_program.h"
#include "screen_buffer.h"
#include "system_io.h"

namespace {

void WriteToStandardOutput(void* /*context*/, const char* bytes, std::size_t size) {
    digit::sys::WriteStandardOutput(bytes, size);
}

}  // namespace

int main(int argc, char** argv) {
    digit::sys::PrepareStandardStreams();
    const std::vector<std::string> arguments = digit::sys::CommandLineArguments(argc, argv);

    const digit::sys::FileHandle standardInput = digit::sys::StandardInput();
    static digit::TextInput input(digit::SystemByteSource(standardInput));
    static digit::ScreenBuffer screen({WriteToStandardOutput, nullptr});
    digit::ConsoleOutput output(digit::GatheringSink(screen),
                                digit::sys::StandardOutputIsConsole());
    digit::Console console{input, output};
    return digit::RunConsoleProgram(arguments, console);
}
