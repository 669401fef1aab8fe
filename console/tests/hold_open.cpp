// SPDX-License-Identifier: MIT
// hold_open FILE PROGRAM [ARGUMENT...]: a Windows helper of the end-to-end
// cases, in the part that flock(1) plays on POSIX systems. It opens FILE
// (made when missing) for reading and writing without sharing it, runs
// PROGRAM with the arguments on this helper's standard handles while it holds
// the file, and exits with the program's exit code. So PROGRAM meets a file
// that another process holds open without sharing.
#include <windows.h>
// After <windows.h>, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

// Adds one argument to a command line so that the child's command-line
// parsing gives it back unchanged: quotes around it when it holds a blank or
// a quote, a backslash before each quote, and backslashes before a quote
// doubled.
void AppendArgument(std::wstring& line, const std::wstring& argument) {
    if (!line.empty()) {
        line += L' ';
    }
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

int Fail(const char* what) {
    std::fprintf(stderr, "hold_open: %s (error %lu)\n", what, GetLastError());
    return 125;
}

// The child gets this process's standard handles, so they must be inheritable.
bool InheritStandardHandles(STARTUPINFOW& startup) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    // A stream that is not there has no handle to pass on.
    const std::array<HANDLE, 3> handles = {startup.hStdInput, startup.hStdOutput,
                                           startup.hStdError};
    return std::ranges::all_of(handles, [](HANDLE handle) {
        return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
               SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) != FALSE;
    });
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 3) {
        std::fprintf(stderr, "usage: hold_open FILE PROGRAM [ARGUMENT...]\n");
        return 125;
    }
    // Not inheritable: only this process holds the file.
    auto* const held = CreateFileW(arguments[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        return Fail("cannot open the file to hold");
    }
    std::wstring line;
    for (int i = 2; i < count; ++i) {
        AppendArgument(line, arguments[i]);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!InheritStandardHandles(startup)) {
        return Fail("cannot pass on the standard handles");
    }
    if (!CreateProcessW(arguments[2], line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return Fail("cannot start the program");
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 125;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(held);
    LocalFree(static_cast<HLOCAL>(arguments));
    return static_cast<int>(exitCode);
}
