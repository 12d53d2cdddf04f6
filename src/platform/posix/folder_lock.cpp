#include "platform/posix/folder_lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/folder_access.h"

namespace bw {
namespace {

// The locks that this process holds. A forked child closes its copies of them before anything else runs in it: the
// lock belongs to the open file, which the child shares, so it would otherwise last for as long as the child does.
struct Held {
  Held() {
    pthread_atfork([] { Get()._mutex.lock(); }, [] { Get()._mutex.unlock(); },
                   [] {
                     Held& held = Get();
                     for (int* descriptor : held._descriptors) close(std::exchange(*descriptor, -1));
                     held._descriptors.clear();
                     held._mutex.unlock();
                   });
  }

  static Held& Get() {
    static Held held;
    return held;
  }

  std::mutex _mutex;
  std::vector<int*> _descriptors;
};

}  // namespace

FolderLock::FolderLock(IFileSystem& files) {
  const std::string path = files.GameFolder() + "/" + FileName;
  if (files.Exists(path) && !files.FileExists(path)) files.SetAside(path);
  // No fork between the opening and the keeping in `Held` may copy the descriptor.
  Held& held = Held::Get();
  const std::scoped_lock lock(held._mutex);
  // Opened without truncating, and never written: the lock is the whole of its meaning. It is opened as every file of
  // the folder is, so a link or a pipe in its place fails the start with its name rather than holding it.
  const int descriptor = WrittenFile(path, WrittenFile::Mode::Keep).Release();
  int result;
  while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result != 0) {
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw FolderInUse();
    throw std::system_error(error, std::generic_category(), path);
  }
  _descriptor = descriptor;
  held._descriptors.push_back(&_descriptor);
}

FolderLock::~FolderLock() {
  Held& held = Held::Get();
  const std::scoped_lock lock(held._mutex);
  std::erase(held._descriptors, &_descriptor);
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace bw
