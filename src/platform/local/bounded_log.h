// A text log that never outgrows its budget: when the file is full it becomes "<name>.old" and a new one begins.
// An entry takes at most a sixteenth of the file, so that no single entry pushes the ones before it out. Any thread
// may write. A log that cannot be opened, for anything in its place that is no file, says so once and then takes no
// more entries: it is no reason to disturb the game. Nor does it take the room on the disk that the save needs: while
// there is none, entries are dropped, and the next that finds room says how many.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/platform/folder_access.h"

namespace bw {

class BoundedLog {
 public:
  static constexpr std::uintmax_t DefaultFileBytes = 512 * 1024;

  explicit BoundedLog(std::filesystem::path file, std::uintmax_t fileBytes = DefaultFileBytes);

  // One entry is one line, whatever it holds; a longer one is cut, and says how long it was.
  void Write(std::string_view entry);

 private:
  void Open();
  void Rotate();

  const std::filesystem::path _path;
  const std::uintmax_t _fileBytes;
  std::mutex _mutex;
  std::optional<WrittenFile> _file;
  bool _quiet = false;
  std::uintmax_t _size = 0;
  std::uintmax_t _dropped = 0;
};

}  // namespace bw
