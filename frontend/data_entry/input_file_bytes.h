// OPEN FILE's read of an input file's bytes, bounded: a file far larger than any problem the windows can
// hold is refused before it is read whole.
//
// The bound: the largest analysis input file SAVE DATA writes, with 100 layers, 100 loads and 10000
// points and every number at its longest text ("-1.23456789012345E-308", 22 characters, plus the blank
// that keeps it apart from the field before it), is about 0.78 MB; a graphics input file at 100 layers
// and 100 loads about 24 kB. Both readers take files up to 1 MiB, which leaves room for hand-edited
// files (blanks, lines after the data) and refuses a file of many megabytes at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/data_entry/input_read_failure.h"

namespace torvi::data_entry {

inline constexpr std::uintmax_t kMaxInputFileBytes = std::uintmax_t{1} << 20;

struct InputFileBytes {
    std::optional<std::string> bytes;  // the whole file; empty when it could not be read
    ReadFailure failure;               // when not read: CannotRead or TooLarge
};

// Reads at most limit bytes of the file; a file that is larger (by its size, or by what a read finds
// beyond limit) is refused as TooLarge without reading further.
InputFileBytes readInputFileBytes(const std::filesystem::path& file, std::uintmax_t limit = kMaxInputFileBytes);

}  // namespace torvi::data_entry
