// What the fuzz targets share: a scratch file for puzzle bytes, since the
// puzzle reader reads from a path as the programs do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace digit::fuzz {

// Writes the bytes to this process's scratch file and gives its path.
const std::string& WriteScratchPuzzle(const std::uint8_t* data, std::size_t size);

}  // namespace digit::fuzz
