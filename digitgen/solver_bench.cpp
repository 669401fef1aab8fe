// SPDX-License-Identifier: MIT
// Times the puzzle maker's solver: reads one-line puzzles on standard input
// and prints, for proving each unique (counting its solutions up to 2), the
// median, mean and slowest time in microseconds, and the puzzles read.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "puzzle_text.h"
#include "solver.h"

int main() {
    std::vector<digit::Board> boards;
    std::string line;
    while (std::getline(std::cin, line)) {
        const digitgen::OneLine parsed = digitgen::ParseOneLine(line, line.size());
        if (parsed.kind == digitgen::OneLine::Kind::Puzzle) {
            boards.push_back(parsed.board);
        }
    }
    if (boards.empty()) {
        std::fputs("no puzzles on standard input\n", stderr);
        return 1;
    }
    constexpr int Repeats = 20;
    std::vector<double> micros;
    long long checksum = 0;
    for (const digit::Board& board : boards) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < Repeats; ++k) {
            checksum += digitgen::CountSolutions(board, 2);
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        micros.push_back(took.count() / Repeats);
    }
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (const double value : micros) {
        sum += value;
    }
    std::printf("median %.2f mean %.2f max %.2f puzzles %zu unique %lld\n",
                micros[micros.size() / 2], sum / static_cast<double>(micros.size()), micros.back(),
                micros.size(), checksum / Repeats);
    return 0;
}
