#include "platform/posix/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace bw {

FolderLock::FolderLock(IFileSystem& files) {
  const std::string path = files.GameFolder() + "/" + FileName;
  if (files.Exists(path) && !files.FileExists(path)) files.SetAside(path);
  // Opened without truncating, and never written: the lock is the whole of its meaning.
  _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), path);
  int result;
  while ((result = flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) {
    // Held, it is made owner-only like every file of the folder, should an earlier umask have left it readable.
    [[maybe_unused]] const int ignored = fchmod(_descriptor, S_IRUSR | S_IWUSR);
    return;
  }
  const int error = errno;
  close(_descriptor);
  if (error == EWOULDBLOCK) throw FolderInUse();
  throw std::system_error(error, std::generic_category(), path);
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace bw
