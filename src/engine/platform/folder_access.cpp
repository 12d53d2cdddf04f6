#include "engine/platform/folder_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace bw {

namespace fs = std::filesystem;

namespace {

struct Tracing {
  std::mutex mutex;
  FolderTrace trace;
};

Tracing& TheTracing() {
  static Tracing tracing;
  return tracing;
}

void Trace(FolderUse use, const fs::path& path) {
  Tracing& tracing = TheTracing();
  const std::scoped_lock lock(tracing.mutex);
  if (tracing.trace) tracing.trace(use, path);
}

[[noreturn]] void Fail(int error, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), path.string());
}

// Calls the system until it is not interrupted, and throws what else stops it.
template <class Call>
auto Retried(const fs::path& path, Call call) {
  while (true) {
    if (const auto result = call(); result >= 0) return result;
    if (errno != EINTR) Fail(errno, path);
  }
}

// Opens without waiting on a pipe or a device, and keeps the descriptor only when it is a regular file, which is then
// blocking as any file is. Whether a link is followed is the caller's to say, by `O_NOFOLLOW` among the `flags`.
int OpenRegularFile(const fs::path& path, int flags) {
  const int descriptor =
      Retried(path, [&] { return open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR); });
  try {
    struct stat status;
    Retried(path, [&] { return fstat(descriptor, &status); });
    if (!S_ISREG(status.st_mode))
      throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                              path.string() + ": not a regular file");
    const int blocking = Retried(path, [&] { return fcntl(descriptor, F_GETFL); });
    Retried(path, [&] { return fcntl(descriptor, F_SETFL, blocking & ~O_NONBLOCK); });
  } catch (...) {
    close(descriptor);
    throw;
  }
  return descriptor;
}

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

// The names of what lies directly in the open folder, which owns `descriptor` from here on; the folder stays open, so
// that its entries can be reached through the descriptor.
std::pair<Folder, std::vector<std::string>> ReadFolder(int descriptor, const fs::path& path) {
  Folder folder(fdopendir(descriptor), &closedir);
  if (!folder) {
    const int error = errno;
    close(descriptor);
    Fail(error, path);
  }
  std::vector<std::string> names;
  while (true) {
    errno = 0;
    const dirent* entry = readdir(folder.get());
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  if (errno != 0) Fail(errno, path);
  return {std::move(folder), std::move(names)};
}

// Empties the open folder, which owns `descriptor`; links in it go as links, and folders in it are entered only
// through a descriptor opened without following a link, so none that changes meanwhile leads anywhere else.
void RemoveContents(int descriptor, const fs::path& path) {
  const auto [folder, names] = ReadFolder(descriptor, path);
  for (const std::string& name : names) {
    const fs::path inner = path / name;
    struct stat status;
    if (fstatat(descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;
      Fail(errno, inner);
    }
    if (S_ISDIR(status.st_mode)) {
      const int innerDescriptor = openat(descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (innerDescriptor >= 0) {
        RemoveContents(innerDescriptor, inner);
        if (unlinkat(descriptor, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) Fail(errno, inner);
        continue;
      }
      // Replaced by something else since: that is removed as it stands.
      if (errno != ELOOP && errno != ENOTDIR) Fail(errno, inner);
    }
    if (unlinkat(descriptor, name.c_str(), 0) != 0 && errno != ENOENT) Fail(errno, inner);
  }
}

}  // namespace

NotAFolder::NotAFolder(fs::path place)
    : std::system_error(std::make_error_code(std::errc::not_a_directory), place.string() + ": not a folder"),
      Place(std::move(place)) {}

void CreateOwnerOnlyFolders(const fs::path& folder) {
  Trace(FolderUse::Made, folder);
  std::vector<fs::path> missing;
  fs::path step = folder;
  for (; !step.empty() && !fs::exists(fs::symlink_status(step)) && step != step.parent_path();
       step = step.parent_path())
    missing.push_back(step);
  // A file, a pipe or a link to nothing where a folder belongs, at the folder's place or a parent's, would fail every
  // file made in it; it is left as it stands, rights and all.
  if (!step.empty() && !fs::is_directory(step)) throw NotAFolder(step);
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    fs::create_directory(*made);
    fs::permissions(*made, OwnerOnlyFolder);
  }
  // A folder that a link stands for is someone else's choice of place, and keeps its rights; what the game writes in it
  // is owner-only all the same.
  if (!fs::is_symlink(fs::symlink_status(folder))) fs::permissions(folder, OwnerOnlyFolder);
}

WrittenFile::WrittenFile(fs::path file, Mode mode) : _path(std::move(file)) {
  Trace(FolderUse::Written, _path);
  // Emptied only once it is known to be a file: a truncating open of anything else could have its own effect.
  _descriptor = OpenRegularFile(_path, O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == Mode::Append ? O_APPEND : 0));
  try {
    if (mode == Mode::Replace) Retried(_path, [&] { return ftruncate(_descriptor, 0); });
    // A file that an earlier version made, or a umask, may have left readable by others.
    Retried(_path, [&] { return fchmod(_descriptor, S_IRUSR | S_IWUSR); });
  } catch (...) {
    close(_descriptor);
    throw;
  }
}

void WrittenFile::CheckPlace(const fs::path& place) {
  Trace(FolderUse::Written, place);
  try {
    close(OpenRegularFile(place, O_WRONLY | O_NOFOLLOW));
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::no_such_file_or_directory) throw;
  }
}

WrittenFile::WrittenFile(WrittenFile&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

WrittenFile::~WrittenFile() {
  if (_descriptor >= 0) close(_descriptor);
}

void WrittenFile::Write(std::string_view bytes) {
  while (!bytes.empty())
    bytes.remove_prefix(Retried(_path, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
}

void WrittenFile::Sync() {
  Retried(_path, [&] { return fsync(_descriptor); });
}

std::uintmax_t WrittenFile::Size() const {
  struct stat status;
  Retried(_path, [&] { return fstat(_descriptor, &status); });
  return static_cast<std::uintmax_t>(status.st_size);
}

void WriteOwnerOnly(const fs::path& file, std::string_view bytes) {
  WrittenFile(file, WrittenFile::Mode::Replace).Write(bytes);
}

void MoveInPlace(const fs::path& from, const fs::path& to) {
  Trace(FolderUse::Moved, to);
  if (rename(from.c_str(), to.c_str()) != 0)
    throw std::system_error(errno, std::generic_category(), from.string() + " to " + to.string());
}

void RemoveWhole(const fs::path& path) {
  Trace(FolderUse::Removed, path);
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    Fail(errno, path);
  }
  if (S_ISDIR(status.st_mode)) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) {
      RemoveContents(descriptor, path);
      if (rmdir(path.c_str()) != 0 && errno != ENOENT) Fail(errno, path);
      return;
    }
    if (errno != ELOOP && errno != ENOTDIR) Fail(errno, path);
  }
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, path);
}

std::vector<fs::path> ListFolder(const fs::path& folder) {
  Trace(FolderUse::Walked, folder);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) Fail(errno, folder);
  std::vector<fs::path> paths;
  for (const std::string& name : ReadFolder(descriptor, folder).second) paths.push_back(folder / name);
  std::ranges::sort(paths);
  return paths;
}

std::string ReadRegularFile(const fs::path& file) {
  const int descriptor = OpenRegularFile(file, O_RDONLY);
  std::string bytes;
  try {
    std::array<char, 16384> chunk;
    while (const ssize_t count = Retried(file, [&] { return read(descriptor, chunk.data(), chunk.size()); }))
      bytes.append(chunk.data(), count);
  } catch (...) {
    close(descriptor);
    throw;
  }
  close(descriptor);
  return bytes;
}

void TraceFolderUse(FolderTrace trace) {
  Tracing& tracing = TheTracing();
  const std::scoped_lock lock(tracing.mutex);
  tracing.trace = std::move(trace);
}

}  // namespace bw
