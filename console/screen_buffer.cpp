// SPDX-License-Identifier: MIT
#include "screen_buffer.h"

#include <algorithm>

namespace digit {

namespace {

// Gather collects pieces in the array, and SendOn, reached when a piece does not fit, on a settle
// or before a read through the tie, writes them out as one, empties the array and then settles the
// destination if it has a settle function.
void SendOn(ScreenBuffer& screen) {
    if (screen.length > 0) {
        screen.destination.write(screen.destination.context, screen.bytes.data(), screen.length);
        screen.length = 0;
    }
    if (screen.destination.settle != nullptr) {
        screen.destination.settle(screen.destination.context);
    }
}

void Gather(void* context, const char* bytes, std::size_t size) {
    auto& screen = *static_cast<ScreenBuffer*>(context);
    // Comparing with the room left avoids a sum that could wrap: with 8000 of the 8192 bytes held,
    // a piece of 192 still fits, while one of 193 sends the 8000 on first.
    if (size > screen.bytes.size() - screen.length) {
        SendOn(screen);
    }
    // A piece larger than the whole array goes straight out; the array was emptied just before, so
    // the order is kept.
    if (size > screen.bytes.size()) {
        screen.destination.write(screen.destination.context, bytes, size);
        return;
    }
    std::copy_n(bytes, size, screen.bytes.data() + screen.length);
    screen.length += size;
}

void Settle(void* context) {
    SendOn(*static_cast<ScreenBuffer*>(context));
}

std::ptrdiff_t ReadAfterSending(void* context, char* buffer, std::size_t size, int& failure) {
    const auto& tie = *static_cast<TiedInput*>(context);
    SendOn(tie.screen);
    return tie.source.read(tie.source.context, buffer, size, failure);
}

}  // namespace

OutputSink GatheringSink(ScreenBuffer& screen) {
    return {Gather, &screen, Settle};
}

ByteSource SendingBeforeEachRead(TiedInput& tie) {
    return {ReadAfterSending, &tie};
}

}  // namespace digit
