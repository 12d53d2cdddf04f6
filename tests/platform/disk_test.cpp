#include "platform/posix/disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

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

}  // namespace
}  // namespace bw
