#include "platform/local/bounded_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/folder_access.h"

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

  std::string failure;
  {
    const std::scoped_lock lock(_mutex);
    if (_quiet) return;
    try {
      if (_dropped > 0) line = fmt::format("({} entries dropped while the disk was nearly full)\n{}", _dropped, line);
      if (!DiskRoom::LeavesRoomForSave(_path, line.size())) {
        ++_dropped;
        return;
      }
      _dropped = 0;
      if (!_file) Open();
      if (_size + line.size() > _fileBytes) Rotate();
      _file->Write(line);
      _size += line.size();
      return;
    } catch (const std::exception& error) {
      // A disk filled by others is no reason to stop for good.
      if (DiskRoom::IsFullDisk(error)) {
        ++_dropped;
        return;
      }
      _quiet = true;
      _file.reset();
      failure = error.what();
    }
  }
  // Outside the lock, should the warning find its way back here.
  Log::Warning(fmt::format("{} takes no more entries: {}", _path.filename().string(), failure));
}

void BoundedLog::Open() {
  try {
    CreateOwnerOnlyFolders(_path.parent_path());
  } catch (const fs::filesystem_error&) {
  }
  // A link in the log's place holds none of the log, so only the link goes; the opening would fail at it.
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(_path, error))) RemoveWhole(_path);
  _file.emplace(_path, WrittenFile::Mode::Append);
  _size = _file->Size();
}

void BoundedLog::Rotate() {
  _file.reset();
  // A full log that cannot give way is written on rather than lost.
  try {
    MoveInPlace(_path, fs::path(_path) += ".old");
  } catch (const std::system_error&) {
  }
  Open();
}

}  // namespace bw
