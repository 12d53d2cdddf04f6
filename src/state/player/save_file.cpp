#include "state/player/save_file.h"

#include <stdexcept>

#include "engine/platform/file_system.h"
#include "shell/util/strings.h"

namespace bw::Core {

SaveFile::SaveFile(IFileSystem& files)
    : _files(files),
      _statePath(files.PrivateFilesFolder() + "/state.json"),
      _tempPath(files.PrivateFilesFolder() + "/temp.json") {}

bool SaveFile::Exists() const { return _files.Exists(_statePath); }
bool SaveFile::IsFile() const { return _files.FileExists(_statePath); }

std::string SaveFile::Read() const { return _files.Read(_statePath); }

void SaveFile::Write(const std::string& state) const {
  _files.ClearScratch(_tempPath);
  _files.Write(_tempPath, state);
  if (MD5::Digest(_files.Read(_tempPath)) != MD5::Digest(state)) {
    throw std::runtime_error("Data verification failed in temp file.");
  }
  _files.Sync(_tempPath);
  _files.Rename(_tempPath, _statePath);
}

void SaveFile::SetAside() const { _files.SetAside(_statePath); }

}  // namespace bw::Core
