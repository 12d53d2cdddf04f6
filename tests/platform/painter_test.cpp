/*
 * Checks that Painter::Decode turns a shipped PNG into an RGBA32 image of the size its Texture
 * states, and throws std::runtime_error when the stated size, the path or the bytes are wrong. The
 * expected size is read from the PNG's own header, and the spoilt copies go to a temporary folder,
 * so the shipped page is only ever read.
 */
#include "platform/drawing/painter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/assets/assets.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The size that a PNG's header gives, big-endian at bytes 16 and 20.
int HeaderNumber(const std::string& bytes, size_t at) {
  int number = 0;
  // Bytes 00 00 04 00 give 0, 0, 4 and then 4 * 256 = 1024. The cast keeps a byte of 0x80 or more
  // from being sign-extended over the higher bits.
  for (size_t i = at; i < at + 4; ++i) number = number << 8 | static_cast<uint8_t>(bytes.at(i));
  return number;
}

// A shipped page, and copies of it that have been damaged.
TEST(PainterTest, DecodesAPageAndRefusesOneThatIsDamagedOrNotWhatItsIndexSays) {
  const TempFolder folder;
  const std::filesystem::path shipped = BuiltInAssetsFolder() / "vfx" / "atlas0.png";
  const std::string bytes = ReadBytes(shipped);
  // ReadBytes gives an empty string for a file that cannot be opened, and the header read would
  // then throw.
  ASSERT_GT(bytes.size(), 1000u);
  const int width = HeaderNumber(bytes, 16), height = HeaderNumber(bytes, 20);

  const auto image = Painter::Decode(Texture(width, height, shipped));
  EXPECT_EQ(image->w, width);
  EXPECT_EQ(image->h, height);
  EXPECT_EQ(image->format->format, SDL_PIXELFORMAT_RGBA32);

  EXPECT_THROW(Painter::Decode(Texture(width, height - 1, shipped)), std::runtime_error);
  EXPECT_THROW(Painter::Decode(Texture(width, height, folder.Path() / "missing.png")), std::runtime_error);

  std::string damaged = bytes;
  damaged[damaged.size() / 2] ^= 0x5a;  // Inside the pixel data, whose chunk's checksum no longer holds.
  WriteBytes(folder.Path() / "damaged.png", damaged);
  EXPECT_THROW(Painter::Decode(Texture(width, height, folder.Path() / "damaged.png")), std::runtime_error);

  WriteBytes(folder.Path() / "cut.png", bytes.substr(0, bytes.size() / 2));
  EXPECT_THROW(Painter::Decode(Texture(width, height, folder.Path() / "cut.png")), std::runtime_error);
}

}  // namespace
}  // namespace bw
