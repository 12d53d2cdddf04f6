// The game's files. Every operation throws when it fails, and any thread may call them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class IFileSystem {
 public:
  virtual ~IFileSystem() = default;

  // The folder that holds everything the game writes, and the two nested in it. None ends in a slash.
  virtual std::string GameFolder() const = 0;
  virtual std::string PrivateFilesFolder() const = 0;
  virtual std::string PersistentDataFolder() const = 0;

  // A regular file, and not a link to one; `Exists` is true of anything at all at the path, a folder or a link too.
  virtual bool FileExists(const std::string& path) const = 0;
  virtual bool Exists(const std::string& path) const = 0;
  virtual bool FolderExists(const std::string& path) const = 0;
  // The full paths of what lies directly in the folder, sorted. A link in the folder's place is not walked through: it
  // throws, as anything else that is no folder does.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
  virtual std::string Read(const std::string& path) const = 0;
  virtual int64_t FreeBytes() const = 0;

  // Creates or truncates the file. Neither write goes through a link or waits on a pipe: anything but a regular file
  // at the path throws.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  virtual void Append(const std::string& path, std::string_view bytes) = 0;
  // Returns once the file's content is on the disk.
  virtual void Sync(const std::string& path) = 0;
  // Replaces `to` in one atomic step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A file, or a folder with all in it. A link goes as a link, never followed at any depth. What is not there is no
  // error.
  virtual void Remove(const std::string& path) = 0;
  // With its parents. Anything that is no folder in the place of one of them within the game's folder, a file or a link
  // to no folder, is set aside first (`SetAside`), as it would fail every file written there; elsewhere it is refused.
  virtual void CreateFolder(const std::string& path) = 0;

  // Moves whatever is at `path` to "<path>.bad", where nothing else writes. The copies set aside before move on to
  // "<path>.bad.1", "<path>.bad.2" and so on, oldest last. When all `KeptCopies` names are taken, one copy is dropped:
  // of those that `worth` ranks lowest, the oldest; and what is at `path` is removed in place of any when it ranks
  // below them all. Without a `worth`, all rank alike, and so the oldest goes. Ranking and dropping are housekeeping:
  // a copy that cannot be read ranks below all, and one that cannot be removed gives way to the next lowest; but what
  // is at `path` and cannot be read is set aside all the same, never removed.
  static constexpr int KeptCopies = 5;
  // How much a copy is worth keeping, compared member by member: the first that differs decides, and a standing that
  // agrees with a longer one as far as it goes ranks below it. The empty standing is the lowest of all.
  using Standing = std::vector<std::int64_t>;
  using Worth = std::function<Standing(const std::string& copy)>;
  void SetAside(const std::string& path, const Worth& worth = {});

  // Removes what stands at a scratch path and is no file (a folder, or a link), which would fail every write there.
  // A scratch path holds no data, so nothing is lost; of a link, only the link goes.
  void ClearScratch(const std::string& path) {
    if (!FileExists(path)) Remove(path);
  }

  // Whenever it is interrupted, the file is wholly old or wholly new. Anything that is no file in its place is set
  // aside.
  void WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string scratch = path + ".tmp";
    ClearScratch(scratch);
    Write(scratch, bytes);
    Sync(scratch);
    // A folder in the file's place would fail this at every write; it may hold something, so it is kept.
    if (Exists(path) && !FileExists(path)) SetAside(path);
    Rename(scratch, path);
  }

 private:
  int MakeRoom(const std::string& path, const Worth& worth);
};

}  // namespace bw
