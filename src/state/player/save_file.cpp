#include "state/player/save_file.h"

#include <stdexcept>

#include "engine/platform/file_system.h"
#include "shell/util/strings.h"

namespace bw::Core {

namespace {

constexpr std::string_view Space = " \t\r\n";

// The position past `key` and the colon that follows it, or none.
std::size_t PastKey(std::string_view text, std::size_t key, std::string_view name) {
  if (text.substr(key, name.size()) != name) return std::string_view::npos;
  const std::size_t colon = text.find_first_not_of(Space, key + name.size());
  if (colon == std::string_view::npos || text[colon] != ':') return std::string_view::npos;
  return text.find_first_not_of(Space, colon + 1);
}

// Whether a copy holds anything of a player: it opens as a save does, with the character, its upgrades and the wallet,
// or the player's id can be found in it. A save cut short keeps the first from its first bytes on, the id from about
// half its length; a copy of garbage has neither.
bool HoldsPlayer(std::string_view copy) {
  constexpr std::string_view Opening = "\"CharacterData\"", Id = "\"UserId\"";
  const std::size_t first = copy.find_first_not_of(Space);
  if (first != std::string_view::npos && copy[first] == '{') {
    const std::size_t key = copy.find_first_not_of(Space, first + 1);
    const std::size_t value = key == std::string_view::npos ? key : PastKey(copy, key, Opening);
    if (value != std::string_view::npos && copy[value] == '{') return true;
  }
  for (std::size_t key = copy.find(Id); key != std::string_view::npos; key = copy.find(Id, key + 1)) {
    const std::size_t value = PastKey(copy, key, Id);
    if (value != std::string_view::npos && value + 1 < copy.size() && copy[value] == '"' && copy[value + 1] != '"')
      return true;
  }
  return false;
}

}  // namespace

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

void SaveFile::SetAside() const {
  // A copy that cannot be read fails the whole, rather than rank as one that holds nothing.
  _files.SetAside(_statePath, [this](const std::string& copy) {
    return _files.FileExists(copy) && HoldsPlayer(_files.Read(copy)) ? 1 : 0;
  });
}

}  // namespace bw::Core
