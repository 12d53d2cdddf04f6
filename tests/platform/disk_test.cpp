#include "platform/posix/disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/folder_access.h"
#include "platform/local/bounded_log.h"
#include "platform/posix/folder_lock.h"
#include "platform/posix/temp_folder.h"
#include "support/pipe_in_the_way.h"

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

// A removal takes a link away as a link, wherever it stands, and a walk never goes through one: what a link leads to
// keeps every file, also when the set-aside copies rotate one out.
TEST(DiskTest, NoRemovalAndNoWalkGoThroughALink) {
  const Elsewhere elsewhere;
  const TempFolder folder;
  Disk disk(folder.Path());
  const fs::path root = folder.Path() / "data/updates";
  const std::function<void()> layouts[] = {
      [&] { fs::create_symlink(elsewhere.Folder, root); },
      [&] {
        disk.CreateFolder(root / "7/deeper");
        fs::create_symlink(elsewhere.Folder, root / "7/deeper/linked");
        fs::create_symlink(elsewhere.File, root / "7/file");
      },
  };
  for (const auto& layout : layouts) {
    layout();
    if (fs::is_symlink(root)) EXPECT_THROW(disk.List(root), std::system_error);
    if (!fs::is_symlink(root))
      EXPECT_EQ(disk.List(root / "7/deeper"), std::vector<std::string>{root / "7/deeper/linked"});
    disk.Remove(root);
    EXPECT_FALSE(disk.Exists(root));
    EXPECT_TRUE(elsewhere.Untouched());
  }

  const std::string save = disk.PrivateFilesFolder() + "/state.json";
  fs::create_symlink(elsewhere.Folder, save + ".bad.4");
  for (int copy = 0; copy <= IFileSystem::KeptCopies; ++copy) {
    disk.Write(save, std::to_string(copy));
    disk.SetAside(save);
  }
  EXPECT_FALSE(fs::is_symlink(save + ".bad.4")) << "the oldest copy, the link, went";
  EXPECT_TRUE(elsewhere.Untouched());
}

// A file, or a link to no folder, where the game makes one of its folders would fail every file written in it: it is
// set aside as it stands, with an error that names it, and the folder is made. What stands in the way of a folder
// outside the game's folder, the game's folder itself among them, is refused and left as it was.
TEST(DiskTest, AnythingButAFolderWhereAFolderBelongsIsSetAsideWithinTheGamesFolderAndRefusedElsewhere) {
  const Elsewhere elsewhere;
  const TempFolder folder;
  const fs::path files = folder.Path() / "files";
  std::ofstream(files) << "not a folder";
  fs::permissions(files, fs::perms(0644));
  fs::create_symlink(elsewhere.File, folder.Path() / "data");
  std::vector<std::string> errors;
  Disk disk = [&] {
    const LogSink sink([&](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors.emplace_back(line);
    });
    return Disk(folder.Path());
  }();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find(files.string()), std::string::npos) << errors[0];
  disk.WriteAtomically(disk.PrivateFilesFolder() + "/state.json", "saved");
  EXPECT_EQ(disk.Read(disk.PrivateFilesFolder() + "/state.json"), "saved");
  EXPECT_EQ(disk.Read(disk.PrivateFilesFolder() + ".bad"), "not a folder");
  EXPECT_EQ(fs::status(disk.PrivateFilesFolder() + ".bad").permissions() & fs::perms::all, fs::perms(0644));
  EXPECT_TRUE(fs::is_symlink(disk.PersistentDataFolder() + ".bad"));
  EXPECT_TRUE(disk.FolderExists(disk.PersistentDataFolder()));

  for (const fs::path& inTheWay : {elsewhere.File, elsewhere.File / "deeper"}) {
    try {
      disk.CreateFolder(inTheWay / "inside");
      ADD_FAILURE() << inTheWay;
    } catch (const NotAFolder& refused) {
      EXPECT_EQ(refused.Place, elsewhere.File);
    }
  }
  EXPECT_THROW(Disk{elsewhere.File}, NotAFolder);
  EXPECT_TRUE(elsewhere.Untouched());
}

// The sweeps of the folder put something in the way at each place that the game used, as the trace names them: a file
// written whole is written as a scratch file and then moved into its place, and both places are named.
TEST(DiskTest, TheTraceNamesThePlacesThatFilesAreMovedInto) {
  const TempFolder folder;
  Disk disk(folder.Path());
  const std::string path = disk.PrivateFilesFolder() + "/state.json";
  std::set<std::pair<FolderUse, fs::path>> used;
  TraceFolderUse([&](FolderUse use, const fs::path& place) { used.emplace(use, place); });
  disk.WriteAtomically(path, "1");
  disk.SetAside(path);
  TraceFolderUse({});
  EXPECT_TRUE(used.contains({FolderUse::Written, path + ".tmp"}));
  EXPECT_TRUE(used.contains({FolderUse::Moved, path}));
  EXPECT_TRUE(used.contains({FolderUse::Moved, path + ".bad"}));
}

// A pipe, or anything else that is no file, where the game writes or reads, fails the opening with the file's name at
// once: the game never waits for a reader that does not come.
TEST(DiskTest, NoOpeningWaitsOnAPipe) {
  const TempFolder folder;
  Disk disk(folder.Path());
  const std::string path = disk.GameFolder() + "/logs/sdks.log";
  disk.CreateFolder(disk.GameFolder() + "/logs");
  const auto failsNamingIt = [&](const std::function<void()>& open) {
    return [&, open] {
      try {
        open();
      } catch (const std::system_error& error) {
        if (std::string(error.what()).find(path) != std::string::npos) return;
      }
      _exit(1);
    };
  };
  const std::pair<const char*, std::function<void()>> openings[] = {
      {"write", failsNamingIt([&] { disk.Write(path, "x"); })},
      {"append", failsNamingIt([&] { disk.Append(path, "x"); })},
      {"read", failsNamingIt([&] { disk.Read(path); })},
      {"sync", failsNamingIt([&] { disk.Sync(path); })},
      {"bounded log",
       [&] {
         BoundedLog log(path);
         log.Write("one");
         log.Write("two");
       }},
  };
  PutPipeAt(path);
  for (const auto& [name, open] : openings) EXPECT_TRUE(EndsWithin(5, open)) << name;
  PutPipeAt(disk.GameFolder() + "/" + FolderLock::FileName);
  EXPECT_TRUE(EndsWithin(5, [&] { FolderLock lock(disk); })) << "the lock";
}

}  // namespace
}  // namespace bw
