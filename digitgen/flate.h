// SPDX-License-Identifier: MIT
// Flate (zlib) compression of the PDF's streams, written here so that it
// gives the same bytes on every platform and needs no library: LZ77 over a
// 32 KiB window with hash chains of a bounded length, coded with the fixed
// Huffman codes of deflate, in one block, with zlib's header and Adler-32.
#pragma once

#include <string>
#include <string_view>

namespace digitgen {

// The data in the zlib format that a PDF's /FlateDecode filter reads.
std::string FlateCompress(std::string_view data);

}  // namespace digitgen
