// Lays small copies of the PNGs out in rows, each under its file's name.
#pragma once

#include <filesystem>
#include <vector>

namespace bw::gallery {

void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheet);

}  // namespace bw::gallery
