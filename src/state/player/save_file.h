// The save on disk. However a write ends, the file is wholly old or wholly new. Any one thread at a time may use it.
#pragma once

#include <string>

namespace bw {
class IFileSystem;
}

namespace bw::Core {

class SaveFile {
 public:
  explicit SaveFile(IFileSystem& files);

  const std::string& StateFilePath() const { return _statePath; }
  bool Exists() const;
  std::string Read() const;
  // Writes a scratch file, reads it back, and only when that matches lets it take the save's place.
  void Write(const std::string& state) const;
  // Moves a damaged save to "state.json.bad", where the next save does not overwrite it.
  void SetAside() const;

 private:
  IFileSystem& _files;
  std::string _statePath, _tempPath;
};

}  // namespace bw::Core
