// SPDX-License-Identifier: MIT
// A text input's bytes from a system file or stream, such as standard input.
#pragma once

#include "system_io.h"
#include "text_input.h"

namespace digit {

// A source that reads the file or stream of handle; the handle must outlive it.
ByteSource SystemByteSource(const sys::FileHandle& handle);

}  // namespace digit
