// A text log that never outgrows its budget: when the file is full it becomes "<name>.old" and a new one begins.
// An entry takes at most a sixteenth of the file, so that no single entry pushes the ones before it out. Any thread
// may write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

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
  std::ofstream _file;
  std::uintmax_t _size = 0;
};

}  // namespace bw
