// SPDX-License-Identifier: MIT
// A PDF file written front to back: numbered objects, each given once, in
// any order, to a sink as they come, and at the end the cross-reference
// table and the trailer. Nothing of the document is held but the offsets,
// so a file of any number of pages takes little memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace digitgen {

// Takes the next bytes of the file; false when they cannot be written.
using PdfSink = std::function<bool(std::string_view bytes)>;

class PdfFile {
  public:
    explicit PdfFile(PdfSink sink);

    // A number for an object that is written later.
    int Reserve();

    // Writes object number (from Reserve) with its body: a dictionary,
    // an array or a number.
    void Object(int number, std::string_view body);

    // Writes object number as a stream of the data, Flate-compressed, with
    // the dictionary entries given ("/Length1 1234" ...), its filter and
    // its length.
    void Stream(int number, std::string_view entries, std::string_view data);

    // The cross-reference table and the trailer, with the catalogue and the
    // document information objects. False when a write failed, here or before.
    [[nodiscard]] bool Finish(int catalog, int info);

  private:
    void Write(std::string_view bytes);

    PdfSink sink_;
    std::vector<std::uint64_t> offsets_;  // by object number - 1; 0 until written
    std::uint64_t written_ = 0;
    bool failed_ = false;
};

// A number as the PDF writes it: at most two decimals, no exponent, no
// trailing zeros ("12.5", "-3", "0.25"); the same text on every platform.
std::string PdfNumber(double value);

// Text as a PDF string of UTF-16BE with its byte order mark, in hex, for
// the document information ("<FEFF0053...>").
std::string PdfTextString(std::string_view utf8);

// The code points of UTF-8 text; a byte that is not UTF-8 stands for
// U+FFFD, the replacement character.
std::u32string CodePointsOf(std::string_view utf8);

}  // namespace digitgen
