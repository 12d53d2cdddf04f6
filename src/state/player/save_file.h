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
  // Anything at the save's path, which may be something else than a file.
  bool Exists() const;
  bool IsFile() const;
  std::string Read() const;
  // Writes a scratch file, reads it back, and only when that matches lets it take the save's place.
  void Write(const std::string& state) const;
  // Moves a damaged save, or whatever stands in its way, to "state.json.bad"; no later save or damage overwrites it.
  // Of the copies set aside, those that hold the most progress are kept longest: the island and the level reached, the
  // hero's rank and the time played, as far as a copy cut short still holds them.
  void SetAside() const;

 private:
  IFileSystem& _files;
  std::string _statePath, _tempPath;
};

}  // namespace bw::Core
