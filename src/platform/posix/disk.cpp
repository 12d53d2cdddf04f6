#include "platform/posix/disk.h"

#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/folder_access.h"

namespace bw {

namespace fs = std::filesystem;

Disk::Disk(const fs::path& gameFolder) {
  CreateOwnerOnlyFolders(gameFolder);
  _folder = fs::canonical(gameFolder);
  Disk::CreateFolder(Disk::PrivateFilesFolder());
  Disk::CreateFolder(Disk::PersistentDataFolder());
}

bool Disk::FileExists(const std::string& path) const { return fs::is_regular_file(fs::symlink_status(path)); }
bool Disk::Exists(const std::string& path) const { return fs::exists(fs::symlink_status(path)); }
bool Disk::FolderExists(const std::string& path) const { return fs::is_directory(path); }

std::vector<std::string> Disk::List(const std::string& folder) const {
  const std::vector<fs::path> listed = ListFolder(folder);
  return {listed.begin(), listed.end()};
}

std::string Disk::Read(const std::string& path) const { return ReadRegularFile(path); }
int64_t Disk::FreeBytes() const { return static_cast<int64_t>(fs::space(_folder).available); }

void Disk::Write(const std::string& path, std::string_view bytes) {
  WrittenFile(path, WrittenFile::Mode::Replace).Write(bytes);
}

void Disk::Append(const std::string& path, std::string_view bytes) {
  WrittenFile(path, WrittenFile::Mode::Append).Write(bytes);
}

void Disk::Sync(const std::string& path) {
  // Syncing makes no file of its own.
  if (!Exists(path)) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path);
  WrittenFile(path, WrittenFile::Mode::Keep).Sync();
}
void Disk::Rename(const std::string& from, const std::string& to) { MoveInPlace(from, to); }
void Disk::Remove(const std::string& path) { RemoveWhole(path); }
// Anything that is no folder where one of the game's folders belongs would fail every file written in it, the save's
// too; it may hold something, so it is set aside, as what is no file where a file belongs is, and the folder is made.
// What stands in the way outside the game's folder is refused as it is.
void Disk::CreateFolder(const std::string& path) {
  try {
    CreateOwnerOnlyFolders(path);
  } catch (const NotAFolder& refused) {
    const fs::path inside = refused.Place.lexically_relative(_folder);
    if (inside.empty() || inside == "." || *inside.begin() == "..") throw;
    Log::Error(std::string(refused.what()) + "; it is set aside, and a folder made in its place");
    SetAside(refused.Place);
    CreateOwnerOnlyFolders(path);
  }
}

}  // namespace bw
