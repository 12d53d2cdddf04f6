// Lays small copies of the PNGs out in rows, each under its file's name.
#pragma once

#include <filesystem>
#include <vector>

namespace bw::gallery {

// Where the pictures go: six columns, and more once the sheet would be taller than an image may be.
struct SheetLayout {
  int Columns = 0, Rows = 0;
  int Width = 0, Height = 0;  // in pixels
};
SheetLayout LayOutSheet(int pictures);

void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheet);

}  // namespace bw::gallery
