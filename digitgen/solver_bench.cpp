// SPDX-License-Identifier: MIT
// Times the puzzle maker's solver: reads one-line puzzles on standard input
// and prints, for proving each unique (counting its solutions up to 2), the
// median, mean and slowest time in microseconds, the puzzles read, how many
// of them have one solution, and the slowest puzzle.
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
    // Each puzzle is solved again and again for at least a millisecond (at
    // most 20 times), and the mean of those runs is its time.
    std::vector<double> micros;
    long long unique = 0;
    std::size_t slowest = 0;
    for (std::size_t k = 0; k < boards.size(); ++k) {
        const auto start = std::chrono::steady_clock::now();
        int runs = 0;
        std::chrono::duration<double, std::micro> took{};
        do {
            unique += runs == 0 && digitgen::CountSolutions(boards[k], 2) == 1 ? 1 : 0;
            if (runs > 0) {
                digitgen::CountSolutions(boards[k], 2);
            }
            ++runs;
            took = std::chrono::steady_clock::now() - start;
        } while (runs < 20 && took.count() < 1000);
        micros.push_back(took.count() / runs);
        if (micros.back() > micros[slowest]) {
            slowest = k;
        }
    }
    const std::string slowestLine = digitgen::OneLineText(boards[slowest]);
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (const double value : micros) {
        sum += value;
    }
    std::printf("median %.2f mean %.2f max %.2f puzzles %zu unique %lld slowest %s\n",
                micros[micros.size() / 2], sum / static_cast<double>(micros.size()), micros.back(),
                micros.size(), unique, slowestLine.c_str());
    return 0;
}
