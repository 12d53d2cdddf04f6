#include "platform/posix/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "engine/platform/owner_only.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// A file open to read. It is taken only when it is a regular file: a pipe or a device in its place would hold the game
// at its opening, or at every read.
class ReadFile {
 public:
  explicit ReadFile(const std::string& path)
      : _path(path), _descriptor(Checked([&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); })) {
    struct stat status;
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
      close(_descriptor);
      throw std::system_error(std::make_error_code(std::errc::invalid_argument), path + ": not a regular file");
    }
    Checked([&] { return fcntl(_descriptor, F_SETFL, fcntl(_descriptor, F_GETFL) & ~O_NONBLOCK); });
  }
  ReadFile(const ReadFile&) = delete;
  ~ReadFile() { close(_descriptor); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const ssize_t count = Checked([&] { return read(_descriptor, chunk.data(), chunk.size()); }))
      bytes.append(chunk.data(), count);
    return bytes;
  }

 private:
  template <class Call>
  std::invoke_result_t<Call> Checked(Call call) const {
    while (true) {
      if (const auto result = call(); result >= 0) return result;
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), _path);
    }
  }

  std::string _path;
  int _descriptor;
};

}  // namespace

Disk::Disk(const fs::path& gameFolder) {
  CreateOwnerOnlyFolders(gameFolder);
  _folder = fs::canonical(gameFolder);
  CreateOwnerOnlyFolders(Disk::PrivateFilesFolder());
  CreateOwnerOnlyFolders(Disk::PersistentDataFolder());
}

bool Disk::FileExists(const std::string& path) const { return fs::is_regular_file(fs::symlink_status(path)); }
bool Disk::Exists(const std::string& path) const { return fs::exists(fs::symlink_status(path)); }
bool Disk::FolderExists(const std::string& path) const { return fs::is_directory(path); }

std::vector<std::string> Disk::List(const std::string& folder) const {
  const std::vector<fs::path> listed = ListFolder(folder);
  return {listed.begin(), listed.end()};
}

std::string Disk::Read(const std::string& path) const { return ReadFile(path).ReadAll(); }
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
void Disk::CreateFolder(const std::string& path) { CreateOwnerOnlyFolders(path); }

}  // namespace bw
