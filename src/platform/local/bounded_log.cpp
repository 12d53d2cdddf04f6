#include "platform/local/bounded_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/platform/owner_only.h"

namespace bw {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t EntriesInAFile = 16;

}  // namespace

BoundedLog::BoundedLog(fs::path file, std::uintmax_t fileBytes) : _path(std::move(file)), _fileBytes(fileBytes) {}

void BoundedLog::Write(std::string_view entry) {
  const std::size_t mostBytes = _fileBytes / EntriesInAFile;
  std::string line = entry.size() < mostBytes
                         ? std::string(entry)
                         : fmt::format("{}... ({} bytes)", entry.substr(0, mostBytes / 2), entry.size());
  std::ranges::replace(line, '\n', ' ');
  line += '\n';

  const std::scoped_lock lock(_mutex);
  if (!_file.is_open()) Open();
  if (_size + line.size() > _fileBytes) Rotate();
  _file << line << std::flush;
  _size += line.size();
}

// A log that cannot be written is no reason to disturb the game, so errors are ignored throughout.
void BoundedLog::Open() {
  std::error_code error;
  try {
    CreateOwnerOnlyFolders(_path.parent_path());
  } catch (const fs::filesystem_error&) {
  }
  // A link in the log's place would take the entries, and the rights below, to whatever it points to. It holds none of
  // the log, so only the link goes.
  if (fs::is_symlink(fs::symlink_status(_path, error))) fs::remove(_path, error);
  const std::uintmax_t size = fs::file_size(_path, error);
  _size = error ? 0 : size;
  _file.open(_path, std::ios::app | std::ios::binary);
  fs::permissions(_path, OwnerOnlyFile, error);
}

void BoundedLog::Rotate() {
  _file.close();
  std::error_code ignored;
  fs::rename(_path, fs::path(_path) += ".old", ignored);
  Open();
}

}  // namespace bw
