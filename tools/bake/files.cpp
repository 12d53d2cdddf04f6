/*
 * Reads, lists and replaces whole files for the bake steps, the cache and the output. Parsing uses
 * the same whole-file read, and writing reads the old bytes back before it decides to touch the
 * disk. Listings are sorted because directory iteration promises no order.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bw::bake {

std::string ReadFile(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

nlohmann::json ParseFile(const fs::path& file, const nlohmann::json::parser_callback_t& watch) try {
  return nlohmann::json::parse(ReadFile(file), watch);
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  // The sizes are compared first, which spares reading an old file that cannot match.
  if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
  fs::create_directories(file.parent_path());
  // The thread id keeps two writers of one file from sharing a draft. The draft lies beside its
  // target because a rename cannot cross file systems.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
  // Flushed before the test, since a full disk may not show until the buffered bytes go out.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
    throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

// The extension is matched against the tail of the whole path: "/languages.json" finds files of
// exactly that name, and an empty one finds every regular file.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
  std::vector<fs::path> folders;
  if (!fs::is_directory(folder)) return folders;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_directory()) folders.push_back(entry.path());
  std::ranges::sort(folders);
  return folders;
}

std::string Fingerprint(std::string_view bytes) {
  // GLib allocates the digest; it is freed once the returned string has copied it.
  g_autofree gchar* digest =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return digest;
}

}  // namespace bw::bake
