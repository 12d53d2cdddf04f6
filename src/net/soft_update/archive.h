// Zip archives as the servers deliver them. Nothing in an archive can write outside the folder it is unpacked into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace bw::Core::Archive {

enum class Layout {
  Flat,     // an entry inside a folder fails the unpacking
  Folders,  // folders are created as they are needed
};

// What one archive may hold. Past either, it is refused whole.
struct Limits {
  std::int64_t MostBytes = 0;  // unpacked, all entries together
  std::int64_t MostEntries = 4096;
};

// Compares the CRC-32 of the bytes with hexadecimal digits. Throws when they are not such digits.
bool MatchesCrc(std::string_view bytes, std::string_view hexadecimalCrc);

// Folder entries, absolute names and names with a ".." step are skipped. Throws at the first error, when such names
// are all that the archive holds, and before anything is written when it is past its limits; should its entries hold
// more than they declare, it throws once they pass the limit.
void Unzip(std::string_view bytes, const std::filesystem::path& to, Layout layout, const Limits& limits);

}  // namespace bw::Core::Archive
