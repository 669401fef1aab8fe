// SPDX-License-Identifier: MIT
#include "pdf_file.h"

#include "flate.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace digitgen {

// Sends a PDF front to back to the sink and counts the bytes, so that Object and Stream can note
// where each object starts. A number must come from Reserve before either of them uses it, and
// Finish comes last, since it turns the noted offsets into the cross-reference table. A failed
// write does not stop the caller: it is remembered, and Finish reports it.
PdfFile::PdfFile(PdfSink sink) : sink_(std::move(sink)) {
    // The binary comment tells a transfer program that the file is not text.
    Write("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::Reserve() {
    // Object numbers start at 1, so the size after the push is the new number, and its offset sits
    // at number - 1.
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfFile::Write(std::string_view bytes) {
    // After the first failure the sink is not called again.
    if (!failed_ && !sink_(bytes)) {
        failed_ = true;
    }
    written_ += bytes.size();
}

void PdfFile::Object(int number, std::string_view body) {
    offsets_[static_cast<std::size_t>(number - 1)] = written_;
    Write(std::to_string(number) + " 0 obj\n");
    Write(body);
    Write("\nendobj\n");
}

void PdfFile::Stream(int number, std::string_view entries, std::string_view data) {
    offsets_[static_cast<std::size_t>(number - 1)] = written_;
    // Packed before anything is written, because the dictionary in front of the data states the
    // packed length.
    const std::string packed = FlateCompress(data);
    Write(std::to_string(number) + " 0 obj\n<< " + std::string(entries) +
          (entries.empty() ? "" : " ") + "/Filter /FlateDecode /Length " +
          std::to_string(packed.size()) + " >>\nstream\n");
    Write(packed);
    Write("\nendstream\nendobj\n");
}

bool PdfFile::Finish(int catalog, int info) {
    const std::uint64_t table = written_;
    // The count is one more than the objects reserved: entry 0, the head of the free list, belongs
    // to the table too.
    std::string xref = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    char entry[24];
    for (const std::uint64_t offset : offsets_) {
        // An entry is exactly 20 bytes, the blank before the line feed included, because readers
        // find entries by position.
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(offset));
        xref += entry;
    }
    Write(xref);
    Write("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
          std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
          std::to_string(table) + "\n%%EOF\n");
    return !failed_;
}

std::string PdfNumber(double value) {
    // Working in whole hundredths keeps the locale's decimal sign out of the text: 12.5 becomes
    // 1250, then "12.5".
    long long hundredths = std::llround(value * 100);
    // The sign is kept apart, since -25 / 100 is 0 and "-0.25" would lose it.
    std::string text = hundredths < 0 ? "-" : "";
    hundredths = hundredths < 0 ? -hundredths : hundredths;
    text += std::to_string(hundredths / 100);
    const long long fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text == "-0" ? "0" : text;
}

std::u32string CodePointsOf(std::string_view utf8) {
    std::u32string codes;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        // The mask keeps the payload bits of the lead byte: E2 82 AC has length 3, so 0xE2 gives
        // 2, and the next two bytes make it 0x82 and then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
        bool valid = length != 0 && at + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[at + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3FU);
        }
        // The least code each length may carry; a longer form than needed, such as C0 80 for 0, is
        // refused.
        static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid =
            valid && code >= Least[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        codes += valid ? code : U'\uFFFD';
        // Only one byte is passed over after an error, so a valid character right behind it is
        // still read.
        at += valid ? length : 1;
    }
    return codes;
}

std::string PdfTextString(std::string_view utf8) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text = "<FEFF";
    auto unit = [&](unsigned value) {
        for (int shift = 12; shift >= 0; shift -= 4) {
            text += Hex[(value >> static_cast<unsigned>(shift)) & 0xFU];
        }
    };
    for (const char32_t code : CodePointsOf(utf8)) {
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return text + ">";
}

}  // namespace digitgen
