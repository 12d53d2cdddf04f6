// The game's folder as the game changes it: the one way it makes a folder there, the one way it writes a file, the one
// way it moves one into another's place, the one way it removes something and the one way it walks a folder; and the
// way it reads a file of its own. Everything that the game writes is for its player alone, as the logs carry the
// player's id, so files and folders are made owner-only whatever the process's umask. What stands in the folder may be
// anything that someone put there: a link, a named pipe, a device. None of these functions waits on a pipe or takes
// one kind of thing for another, and none but the reading goes through a link in the place that it is given, though a
// link may stand for a folder on the way to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace bw {

inline constexpr auto OwnerOnlyFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr auto OwnerOnlyFolder = std::filesystem::perms::owner_all;

// With the parents that are missing, each owner-only; a folder that is there is made owner-only too, unless the path is
// a link to it. Anything else in the place of the folder or of a parent, a link to no folder among them, is refused
// with a `NotAFolder` that names it.
void CreateOwnerOnlyFolders(const std::filesystem::path& folder);

struct NotAFolder : std::system_error {
  explicit NotAFolder(std::filesystem::path place);
  std::filesystem::path Place;
};

// A file of the folder open for writing. It is opened without following a link and without waiting, and taken only when
// it is a regular file, so a link, a pipe, a device or a socket in its place fails the opening rather than taking the
// bytes elsewhere or holding the game. A new file is owner-only, and so is one that an older version or a umask left
// readable. Every failure throws a `std::system_error` that names the file.
class WrittenFile {
 public:
  enum class Mode {
    Replace,  // empties what is there
    Append,   // every write lands at the end
    Keep,     // neither: the file is only held, or written in place
  };

  WrittenFile(std::filesystem::path file, Mode mode);
  // For a place that a library opens by itself, beside a file of the game: throws as an opening would, unless nothing
  // is there or a regular file is. It creates nothing.
  static void CheckPlace(const std::filesystem::path& place);
  WrittenFile(WrittenFile&& other) noexcept;
  WrittenFile& operator=(WrittenFile&&) = delete;
  ~WrittenFile();

  void Write(std::string_view bytes);
  // Returns once the content is on the disk.
  void Sync();
  std::uintmax_t Size() const;
  // For a caller that needs more of the file, such as a lock; it stays this object's to close, unless released.
  int Descriptor() const { return _descriptor; }
  int Release() { return std::exchange(_descriptor, -1); }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  int _descriptor;
};

// Creates or replaces the file with the bytes.
void WriteOwnerOnly(const std::filesystem::path& file, std::string_view bytes);

// Puts what is at `from` in the place of `to` in one atomic step. Neither end is followed: a link at `from` moves as a
// link, and whatever stands at `to`, a link or a pipe among them, is replaced rather than written through. A failure
// throws a `std::system_error` that names both paths.
void MoveInPlace(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file, a link or a folder with everything in it. A link goes as a link and is never followed, wherever it
// stands: in the path's place, or in a folder at any depth below it. What is not there is no error; anything else that
// fails throws, naming the path.
void RemoveWhole(const std::filesystem::path& path);

// The whole of a file that the game reads. Only a regular file is taken, so a pipe or a device in its place fails the
// reading at once, rather than holding the game at the opening or at every read. A link is followed: reading through
// one takes nothing elsewhere. Every failure throws a `std::system_error` that names the file.
std::string ReadRegularFile(const std::filesystem::path& file);

// The paths of what lies directly in the folder, sorted. A link in the folder's place is not walked through: it, like
// anything else that is no folder, fails the walk, which throws and names the path. The entries themselves are listed
// as they are, links too; a caller that goes deeper goes through this again.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

// Every path that goes through the functions above but the reading, as it goes, for the tools that sweep each place of
// the folder in turn: a file opened to write, the place a file was moved into, a path removed, a folder walked, a
// folder made. Any thread may call them; a trace of none ends the tracing.
enum class FolderUse { Written, Moved, Removed, Walked, Made };
using FolderTrace = std::function<void(FolderUse, const std::filesystem::path&)>;
void TraceFolderUse(FolderTrace trace);

}  // namespace bw
