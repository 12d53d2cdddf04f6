#include "platform/posix/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/platform/owner_only.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// An open file whose every failure is thrown with its path.
class File {
 public:
  // A file that is written is never reached through a link, which would let the write, and its rights, land on
  // whatever the link points to; opening a link to write fails instead.
  File(const std::string& path, int flags)
      : _path(path), _descriptor(Checked([&] {
          return open(path.c_str(), flags | O_CLOEXEC | ((flags & O_CREAT) ? O_NOFOLLOW : 0), S_IRUSR | S_IWUSR);
        })) {
    // A file that an earlier version made, or a umask, may have left readable by others.
    if (flags & O_CREAT) Checked([&] { return fchmod(_descriptor, S_IRUSR | S_IWUSR); });
  }
  File(const File&) = delete;
  ~File() { close(_descriptor); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const ssize_t count = Checked([&] { return read(_descriptor, chunk.data(), chunk.size()); }))
      bytes.append(chunk.data(), count);
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked([&] { return write(_descriptor, bytes.data(), bytes.size()); }));
  }

  void Sync() const {
    Checked([&] { return fsync(_descriptor); });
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
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(folder)) paths.push_back(entry.path());
  std::ranges::sort(paths);
  return paths;
}

std::string Disk::Read(const std::string& path) const { return File(path, O_RDONLY).ReadAll(); }
int64_t Disk::FreeBytes() const { return static_cast<int64_t>(fs::space(_folder).available); }

void Disk::Write(const std::string& path, std::string_view bytes) {
  File(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void Disk::Append(const std::string& path, std::string_view bytes) {
  File(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Disk::Sync(const std::string& path) { File(path, O_RDONLY).Sync(); }
void Disk::Rename(const std::string& from, const std::string& to) { fs::rename(from, to); }
void Disk::Remove(const std::string& path) { fs::remove_all(path); }
void Disk::CreateFolder(const std::string& path) { CreateOwnerOnlyFolders(path); }

}  // namespace bw
