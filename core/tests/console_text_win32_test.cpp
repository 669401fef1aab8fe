// SPDX-License-Identifier: MIT
// The standard streams on a real console of the test's own: UTF-8 text
// reaches the console as its characters, whatever the console's code page,
// also across the pieces the writer cuts it into; redirected, the bytes go
// out as they are. The console's screen buffer is read back character by
// character.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "console_text_win32.h"
#include "system_io.h"

namespace digit::sys {
namespace {

constexpr SHORT Width = 80;
constexpr SHORT Height = 400;

class ConsoleText : public ::testing::Test {
  protected:
    // The console that main made for the whole run.
    void SetUp() override {
        // A code page that cannot spell Cyrillic at all.
        SetConsoleOutputCP(437);
        buffer_ =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(buffer_, INVALID_HANDLE_VALUE);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        ASSERT_TRUE(GetConsoleScreenBufferInfo(buffer_, &info));
        if (info.dwSize.X < Width || info.dwSize.Y < Height) {
            ASSERT_TRUE(SetConsoleScreenBufferSize(
                buffer_, COORD{std::max(info.dwSize.X, Width), std::max(info.dwSize.Y, Height)}))
                << GetLastError();
        }
        ASSERT_TRUE(GetConsoleScreenBufferInfo(buffer_, &info));
        width_ = info.dwSize.X;
        height_ = info.dwSize.Y;
    }
    void TearDown() override {
        if (buffer_ != INVALID_HANDLE_VALUE) {
            CloseHandle(buffer_);
        }
    }

    // Clears the buffer, puts the cursor at its start and runs write.
    template <typename Write>
    std::wstring Shown(std::size_t length, Write write) {
        DWORD written = 0;
        FillConsoleOutputCharacterW(buffer_, L' ', static_cast<DWORD>(width_ * height_),
                                    COORD{0, 0}, &written);
        SetConsoleCursorPosition(buffer_, COORD{0, 0});
        write();
        std::wstring shown(length, L'\0');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(buffer_, shown.data(), static_cast<DWORD>(length), COORD{0, 0},
                                    &read);
        shown.resize(read);
        return shown;
    }

    HANDLE buffer_ = INVALID_HANDLE_VALUE;
    int width_ = 0;
    int height_ = 0;
};

struct TextCase {
    const char* name;
    std::string utf8;
    std::wstring shown;
};

std::string Repeated(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

std::wstring Repeated(const std::wstring& text, std::size_t times) {
    std::wstring all;
    for (std::size_t i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

TEST_F(ConsoleText, ShowsTheCharactersAtAnyCodePage) {
    const TextCase cases[] = {
        {"Cyrillic", "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE.txt: medium",
         L"\x0441\x043B\x043E\x0432\x043E.txt: medium"},
        {"Ascii", "puzzles\\medium-01.txt: medium", L"puzzles\\medium-01.txt: medium"},
        {"InvalidByte",
         "a\xFF"
         "b",
         L"a\xFFFD"
         L"b"},
        {"OutsideTheBasicPlane", "\xF0\x9F\x99\x82", L"\xD83D\xDE42"},
        // One byte over a piece: the last character's two bytes fall on
        // both sides of the cut.
        {"AcrossAPiece", "x" + Repeated("\xD1\x8F", 4200), L"x" + Repeated(L"\x044F", 4200)},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Shown(c.shown.size(), [&] { EXPECT_TRUE(WriteConsoleText(buffer_, c.utf8)); }),
                  c.shown)
            << c.name;
    }
}

// The standard streams take the console's path where they are a console.
TEST_F(ConsoleText, StandardStreamsOnAConsoleWriteCharacters) {
    const std::string line = "\xD1\x81\xD0\xBB.txt";
    auto* const output = GetStdHandle(STD_OUTPUT_HANDLE);
    auto* const error = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, buffer_);
    SetStdHandle(STD_ERROR_HANDLE, buffer_);
    bool outWritten = false;
    bool errWritten = false;
    const std::wstring out =
        Shown(6, [&] { outWritten = WriteStandardOutput(line.data(), line.size()); });
    const std::wstring err =
        Shown(6, [&] { errWritten = WriteStandardError(line.data(), line.size()); });
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    SetStdHandle(STD_ERROR_HANDLE, error);
    EXPECT_TRUE(outWritten);
    EXPECT_TRUE(errWritten);
    EXPECT_EQ(out, L"\x0441\x043B.txt");
    EXPECT_EQ(err, L"\x0441\x043B.txt");
}

// Redirected into a pipe, the UTF-8 bytes go out as they are.
TEST(StandardStreams, RedirectedKeepTheBytes) {
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
    const std::string line = "\xD1\x81\xD0\xBB.txt\r\n";
    auto* const error = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_ERROR_HANDLE, writer);
    const bool written = WriteStandardError(line.data(), line.size());
    SetStdHandle(STD_ERROR_HANDLE, error);
    CloseHandle(writer);
    std::string got(64, '\0');
    DWORD read = 0;
    ReadFile(reader, got.data(), static_cast<DWORD>(got.size()), &read, nullptr);
    CloseHandle(reader);
    got.resize(read);
    EXPECT_TRUE(written);
    EXPECT_EQ(got, line);
}

}  // namespace
}  // namespace digit::sys

// The console of the whole run; where none can be had, or Wine gives one
// that cannot be used (without a display to show it), the tests are skipped.
int main(int argc, char** argv) {
    FreeConsole();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    auto* const console = AllocConsole() ? CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                       OPEN_EXISTING, 0, nullptr)
                                         : INVALID_HANDLE_VALUE;
    const bool usable =
        console != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(console, &info) != FALSE;
    if (console != INVALID_HANDLE_VALUE) {
        CloseHandle(console);
    }
    if (!usable) {
        std::fputs("No console can be had here: the console's tests are skipped\n", stderr);
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
