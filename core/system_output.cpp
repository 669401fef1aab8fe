// SPDX-License-Identifier: MIT
// The rules of whole-file output that every platform shares: which names may
// be taken, and the whole write of a file.
#include "system_output.h"

#include <algorithm>
#include <string_view>

namespace digit::sys {

// Decides whether an output name may be taken, writes a whole file through a pending file, and
// builds and recognises the names of temporary files. A refusal puts its reason in why; an
// accepted name leaves why untouched. The temporary names carry a host tag, a process number and
// an attempt number, and the builder and the recogniser share one prefix and suffix, so a change
// of format must reach both.
bool RefusesName(PathKind kind, Replacing replacing, std::string& why) {
    switch (kind) {
        case PathKind::Missing:
            return false;
        case PathKind::RegularFile:
        case PathKind::LinkedFile:
            if (replacing == Replacing::Nothing) {
                why = "File exists";
                return true;
            }
            if (kind == PathKind::LinkedFile && replacing == Replacing::OneNameFile) {
                why = "has other names (hard links), which replacing it would part from it";
                return true;
            }
            return false;
        case PathKind::StandardInput:
            why = "is the file that standard input reads, which is never replaced";
            return true;
        case PathKind::SymbolicLink:
            why = "is a symbolic link, which is never replaced";
            return true;
        case PathKind::Other:
            break;
    }
    why = "is not a regular file, which is never replaced";
    return true;
}

// The && chain stops at the first step that fails, so FinishFile runs only once all the bytes have
// been taken.
bool WriteWholeFile(const std::string& path, std::string_view bytes, Replacing replacing,
                    std::string& why) {
    PendingFile file;
    return BeginFile(path, replacing, file, why) &&
           WriteToFile(file, bytes.data(), bytes.size(), why) && FinishFile(file, replacing, why);
}

namespace {

constexpr std::string_view TemporaryPrefix = ".digit-";
constexpr std::string_view TemporarySuffix = ".tmp";

bool IsDecimalDigits(std::string_view text) {
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TemporaryFileName(const std::string& hostTag, unsigned long process, unsigned attempt) {
    return std::string(TemporaryPrefix) + hostTag + "-" + std::to_string(process) + "-" +
           std::to_string(attempt) + std::string(TemporarySuffix);
}

// Undoes TemporaryFileName: with tag 0a1b2c3d, ".digit-0a1b2c3d-4321-0.tmp" leaves "4321-0" and
// gives process 4321. On false, process is unchanged.
bool IsTemporaryOfHost(const std::string& name, const std::string& hostTag,
                       unsigned long& process) {
    std::string_view rest = name;
    const std::string head = std::string(TemporaryPrefix) + hostTag + "-";
    if (!rest.starts_with(head) || !rest.ends_with(TemporarySuffix)) {
        return false;
    }
    rest.remove_prefix(head.size());
    // Head ends in '-', which the suffix lacks, so the two cannot overlap and both removals fit.
    rest.remove_suffix(TemporarySuffix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !IsDecimalDigits(rest.substr(0, dash)) ||
        !IsDecimalDigits(rest.substr(dash + 1))) {
        return false;
    }
    process = std::stoul(std::string(rest.substr(0, dash)));
    return true;
}

std::string HostTag(const std::string& hostName) {
    // FNV-1a: a stable hash on every platform and every run.
    std::uint32_t hash = 2166136261U;
    for (const char c : hostName) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // tag would differ between platforms.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string tag(8, '0');
    for (std::size_t k = 0; k < 8; ++k) {
        // The lowest four bits go last: 0x2A gives "0000002a".
        tag[7 - k] = Hex[(hash >> (4 * k)) & 0xF];
    }
    return tag;
}

}  // namespace digit::sys
