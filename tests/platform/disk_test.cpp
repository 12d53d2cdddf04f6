#include "platform/posix/disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "platform/local/bounded_log.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

TEST(DiskTest, AFileReplacedWholeTakesThePlaceOfAnythingThatIsNoFile) {
  TempFolder folder;
  Disk disk(folder.Path());
  const std::string path = disk.GameFolder() + "/device_id";
  const std::function<void()> obstacles[] = {
      [&] { disk.CreateFolder(path + "/inside"); },
      [&] { std::filesystem::create_symlink(path + ".nowhere/deeper", path); },
      [&] { disk.CreateFolder(path + ".tmp/inside"); },
  };
  int written = 0;
  for (const auto& putInTheWay : obstacles) {
    disk.Remove(path);
    putInTheWay();
    disk.WriteAtomically(path, std::to_string(++written));
    EXPECT_EQ(disk.Read(path), std::to_string(written));
  }
  EXPECT_TRUE(disk.FolderExists(path + ".bad.1/inside")) << "what stood in the way is kept";
}

// Someone else's file and folder, readable by all, that a link in the game's folder points to.
struct Elsewhere {
  Elsewhere() {
    std::ofstream(File) << Bytes;
    fs::permissions(File, fs::perms(0644));
    fs::permissions(place.Path(), fs::perms(0755));
  }

  // Whether both are as they were.
  bool Untouched() const {
    std::ifstream kept(File);
    return std::string(std::istreambuf_iterator<char>(kept), {}) == Bytes &&
           (fs::status(File).permissions() & fs::perms::all) == fs::perms(0644) &&
           (fs::status(place.Path()).permissions() & fs::perms::all) == fs::perms(0755);
  }

  const TempFolder place;
  const fs::path File = place.Path() / "notes.txt";
  const fs::path Folder = place.Path();
  static constexpr const char* Bytes = "not the game's";
};

// Nothing that the game writes goes through a link, and no rights are set on what one points to: a link where a file
// is written whole is set aside, one at a scratch path or a log is removed, and a plain write or append fails.
TEST(DiskTest, NoWriteAndNoRightsGoThroughALink) {
  const Elsewhere elsewhere;
  const TempFolder folder;
  fs::create_symlink(elsewhere.Folder, folder.Path() / "files");
  Disk disk(folder.Path());
  EXPECT_TRUE(elsewhere.Untouched()) << "a folder that a link stands for keeps its rights";

  const std::string path = disk.GameFolder() + "/device_id";
  fs::create_symlink(elsewhere.File, path);
  EXPECT_FALSE(disk.FileExists(path));
  EXPECT_TRUE(disk.Exists(path));
  EXPECT_THROW(disk.Write(path, "id"), std::system_error);
  EXPECT_THROW(disk.Append(path, "id"), std::system_error);
  disk.WriteAtomically(path, "1");
  fs::create_symlink(elsewhere.File, path + ".tmp");
  disk.WriteAtomically(path, "2");
  EXPECT_EQ(disk.Read(path), "2");
  EXPECT_TRUE(fs::is_symlink(path + ".bad")) << "what stood in the way is kept";
  EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));

  const fs::path log = folder.Path() / "logs/analytics.log";
  fs::create_directories(log.parent_path());
  fs::create_symlink(elsewhere.File, log);
  BoundedLog(log).Write("entry");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(log)));
  EXPECT_EQ((fs::status(log).permissions() & fs::perms::all), fs::perms(0600));
  EXPECT_TRUE(elsewhere.Untouched());
}

}  // namespace
}  // namespace bw
