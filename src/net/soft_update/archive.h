// Zip archives as the servers deliver them. Nothing in an archive can write outside the folder it is unpacked into.
#pragma once

#include <filesystem>
#include <string_view>

namespace bw::Core::Archive {

enum class Layout {
  Flat,     // an entry inside a folder fails the unpacking
  Folders,  // folders are created as they are needed
};

// Compares the CRC-32 of the bytes with hexadecimal digits. Throws when they are not such digits.
bool MatchesCrc(std::string_view bytes, std::string_view hexadecimalCrc);

// Folder entries, absolute names and names with a ".." step are skipped. Throws at the first error, and when such
// names are all that the archive holds.
void Unzip(std::string_view bytes, const std::filesystem::path& to, Layout layout);

}  // namespace bw::Core::Archive
