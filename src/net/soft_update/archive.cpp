#include "net/soft_update/archive.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/strings.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/folder_access.h"

namespace bw::Core::Archive {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t CopyBufferSize = 2048;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Zip Open(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorOwner(&error, zip_error_fini);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
  if (!zip) {
    zip_source_free(source);
    throw std::runtime_error(zip_error_strerror(&error));
  }
  return zip;
}

bool StaysInside(const fs::path& name) {
  return !name.has_root_path() && std::ranges::none_of(name, [](const fs::path& step) { return step == ".."; });
}

// Little-endian, as every number in a zip archive is.
std::uint64_t Number(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The entries that the archive's end records declare, read before the library sees it: the library reads the whole
// central directory as it opens an archive, with memory for every entry that the end record counts. Every record in
// the place where the end record may lie is counted, as well as its 64-bit form, so no decoy lowers the count.
std::uint64_t DeclaredEntries(std::string_view bytes) {
  constexpr std::string_view EndSignature("PK\x05\x06", 4), Locator64Signature("PK\x06\x07", 4),
      End64Signature("PK\x06\x06", 4);
  constexpr std::size_t EndSize = 22, Locator64Size = 20, End64Size = 56, MostCommentSize = 0xFFFF;
  if (bytes.size() < EndSize) throw std::runtime_error("Not a zip archive");
  std::uint64_t entries = 0;
  bool found = false;
  const std::size_t first = bytes.size() > EndSize + MostCommentSize ? bytes.size() - EndSize - MostCommentSize : 0;
  for (std::size_t at = bytes.size() - EndSize + 1; at-- > first;) {
    if (bytes.substr(at, 4) != EndSignature) continue;
    found = true;
    entries = std::max({entries, Number(bytes, at + 8, 2), Number(bytes, at + 10, 2)});
    if (at < Locator64Size || bytes.substr(at - Locator64Size, 4) != Locator64Signature) continue;
    const std::uint64_t end64 = Number(bytes, at - Locator64Size + 8, 8);
    if (bytes.size() < End64Size || end64 > bytes.size() - End64Size || bytes.substr(end64, 4) != End64Signature)
      throw std::runtime_error("The archive's 64-bit end record is missing");
    entries = std::max({entries, Number(bytes, end64 + 24, 8), Number(bytes, end64 + 32, 8)});
  }
  if (!found) throw std::runtime_error("Not a zip archive");
  return entries;
}

std::runtime_error TooMany(std::uint64_t entries, const Limits& limits) {
  return std::runtime_error(fmt::format("The archive has {} entries, more than {}", entries, limits.MostEntries));
}

std::runtime_error TooLarge(const Limits& limits) {
  return std::runtime_error(fmt::format("The archive unpacks to more than {} bytes", limits.MostBytes));
}

// What the entries declare, all together. A hostile header may declare anything, so the sum stops at the most.
std::uint64_t DeclaredBytes(zip_t* zip, zip_int64_t count) {
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t total = 0;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0) throw std::runtime_error(zip_strerror(zip));
    if ((stat.valid & ZIP_STAT_SIZE) != 0) total = stat.size > most - total ? most : total + stat.size;
  }
  return total;
}

// Reading an entry to its end also checks it against its own CRC. `unpacked` counts the bytes of every entry so far.
void Extract(zip_t* zip, zip_uint64_t index, const fs::path& path, const Limits& limits, std::int64_t& unpacked) {
  const ZipEntry entry(zip_fopen_index(zip, index, 0), zip_fclose);
  if (!entry) throw std::runtime_error(zip_strerror(zip));
  WrittenFile file(path, WrittenFile::Mode::Replace);
  std::array<char, CopyBufferSize> buffer;
  while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
    if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
    unpacked += count;
    if (unpacked > limits.MostBytes) throw TooLarge(limits);
    DiskRoom::EnsureRoomForSave(path, count, 0);
    file.Write({buffer.data(), static_cast<std::size_t>(count)});
  }
}

std::uint32_t ParseHexadecimal(std::string_view text) {
  const std::string_view digits = Trim(text);
  const char* end = digits.data() + digits.size();
  std::uint32_t value = 0;
  const auto parsed = std::from_chars(digits.data(), end, value, 16);
  if (parsed.ec == std::errc() && parsed.ptr == end) return value;
  throw std::runtime_error(fmt::format("\"{}\" is not a hexadecimal CRC", text));
}

}  // namespace

bool MatchesCrc(std::string_view bytes, std::string_view hexadecimalCrc) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) == ParseHexadecimal(hexadecimalCrc);
}

void Unzip(std::string_view bytes, const fs::path& to, Layout layout, const Limits& limits) {
  // Also refuses bytes with no end record, which the library would take, when there are none, for an empty archive.
  if (const std::uint64_t declared = DeclaredEntries(bytes); std::cmp_greater(declared, limits.MostEntries))
    throw TooMany(declared, limits);
  const Zip zip = Open(bytes);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count > limits.MostEntries) throw TooMany(count, limits);
  if (std::cmp_greater(DeclaredBytes(zip.get(), count), limits.MostBytes)) throw TooLarge(limits);
  std::int64_t unpacked = 0;
  bool hasFiles = false, hasUnsafeNames = false;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* storedName = zip_get_name(zip.get(), index, 0);
    if (!storedName) throw std::runtime_error(zip_strerror(zip.get()));
    const fs::path name = storedName;
    hasUnsafeNames |= !StaysInside(name);
    if (!name.has_filename() || !StaysInside(name)) continue;
    // The entry's file and, at the most, a folder for each step of its name.
    DiskRoom::EnsureRoomForSave(to / name, 0, static_cast<std::uintmax_t>(std::distance(name.begin(), name.end())));
    if (layout == Layout::Folders) CreateOwnerOnlyFolders((to / name).parent_path());
    Extract(zip.get(), index, to / name, limits, unpacked);
    hasFiles = true;
  }
  if (hasUnsafeNames && !hasFiles) throw std::runtime_error("The archive holds nothing but names that lead out of it");
}

}  // namespace bw::Core::Archive
