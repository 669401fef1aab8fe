// SPDX-License-Identifier: MIT
// The note a writing program leaves when a signal or the console's closing
// stops it in the middle of a file, such as "3 of 10 files written". The
// handler that writes it may only use what is safe there, so the note lives
// in fixed buffers behind one atomic: two buffers, so that the one being
// filled is never the one a handler may be reading, and in each the text as
// it is before the file being written has its name and once it has it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>

namespace digit::sys {

class StopNote {
  public:
    // From the program: the note from now on; an empty text means none.
    void Set(const std::string& text, const std::string& onceWritten) {
        if (text.empty()) {
            current_.store(-1);
            return;
        }
        const int current = current_.load();
        const int next = current >= 0 && current / 2 == 0 ? 1 : 0;
        const std::string* variants[2] = {&text, &onceWritten};
        for (int variant = 0; variant < 2; ++variant) {
            const std::size_t size = std::min(variants[variant]->size(), sizeof texts_[next][0]);
            variants[variant]->copy(texts_[next][variant], size);
            sizes_[next][variant] = size;
        }
        current_.store(next * 2);
    }

    // From the program: the file being written has its name, and the note
    // says so from now on.
    void MarkRenamed() {
        int current = current_.load();
        while (current >= 0 && current % 2 == 0 &&
               !current_.compare_exchange_weak(current, current + 1)) {
        }
    }

    // From the handler, once: the note to write, as it is once the file has
    // its name when renamed says the handler saw that happen; false when
    // there is none.
    bool Take(bool renamed, const char*& text, std::size_t& size) {
        const int current = current_.exchange(-1);
        if (current < 0) {
            return false;
        }
        const int variant = renamed ? 1 : current % 2;
        text = texts_[current / 2][variant];
        size = sizes_[current / 2][variant];
        return true;
    }

  private:
    char texts_[2][2][512] = {};
    std::size_t sizes_[2][2] = {};
    // -1 for none, else the buffer times 2, plus 1 once the file has its
    // name: one atomic, so that the handler reads both at once.
    std::atomic<int> current_{-1};
};

}  // namespace digit::sys
