/*
 * Checks that PreferencesFile keeps its values through failed writes, damaged files, folders in
 * the way and concurrent saves. The fixture's object changes and saves values over a disk that can
 * be made to fill up, and a second PreferencesFile on the same disk then shows what was really
 * stored.
 */
#include "platform/posix/preferences_file.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "platform/posix/disk.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

// Runs out of room halfway through every write while it is full.
class FillingDisk : public Disk {
 public:
  using Disk::Disk;

  void Write(const std::string& path, std::string_view bytes) override {
    // While Full is set, a write of 10 bytes leaves 5 on the disk and then throws, so saving
    // straight over the old file would destroy it.
    Disk::Write(path, bytes.substr(0, Full ? bytes.size() / 2 : bytes.size()));
    if (Full) throw std::runtime_error("No space left");
  }

  bool Full = false;
};

class PreferencesFileTest : public testing::Test {
 protected:
  // The order matters: each member is built from the one before it and must be destroyed first.
  TempFolder folder;
  FillingDisk disk{folder.Path()};
  PreferencesFile preferences{disk};
};

TEST_F(PreferencesFileTest, AFailedSaveLeavesTheOldValuesAndTheNextOneMakesUpForIt) {
  preferences.SetString("Language", "日本語");
  preferences.Save();

  preferences.SetString("Language", "English");
  disk.Full = true;
  EXPECT_THROW(preferences.Save(), std::runtime_error);
  // The first object still holds English in memory, so only a fresh one tells what the file has.
  EXPECT_EQ(PreferencesFile(disk).GetString("Language"), "日本語");

  disk.Full = false;
  preferences.Save();
  EXPECT_EQ(PreferencesFile(disk).GetString("Language"), "English");
}

TEST_F(PreferencesFileTest, ADamagedFileCountsAsEmptyAndIsKeptAside) {
  const std::string path = disk.GameFolder() + "/preferences.json";
  const std::string damaged = R"({"EnterCount": "3", "Lang)" + std::string(1 << 20, 'x');
  disk.Write(path, damaged);
  std::vector<std::string> lines;
  std::optional<LogSink> sink(std::in_place, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  PreferencesFile afresh(disk);
  // Ends the capture here, so that the count below covers only what loading logged.
  sink.reset();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0].size(), 300u) << "the log holds an excerpt of the damage";
  EXPECT_FALSE(afresh.HasKey("EnterCount"));
  afresh.SetInt("EnterCount", 1);
  afresh.Save();
  EXPECT_EQ(disk.Read(path + ".bad"), damaged) << "the consent answer and the language may still be read from it";

  // Something that is no file in its place is set aside too, so that saving works.
  disk.Remove(path);
  // The .bad file from the first half is still there, so setting this folder aside has to replace
  // it.
  disk.CreateFolder(path + "/inside");
  PreferencesFile blocked(disk);
  blocked.SetInt("EnterCount", 2);
  blocked.Save();
  EXPECT_EQ(PreferencesFile(disk).GetInt("EnterCount"), 2);
  EXPECT_TRUE(disk.FolderExists(path + ".bad/inside"));
}

TEST_F(PreferencesFileTest, AFolderAtTheScratchPathDoesNotStopSaving) {
  disk.CreateFolder(disk.GameFolder() + "/preferences.json.tmp/inside");
  preferences.SetString("Language", "English");
  preferences.Save();
  EXPECT_EQ(PreferencesFile(disk).GetString("Language"), "English");
}

TEST_F(PreferencesFileTest, ThreadsThatSetAndSaveAtOnceLoseNothing) {
  const auto count = [this](const std::string& key) {
    for (int value = 1; value <= 10; ++value) {
      preferences.SetInt(key, value);
      preferences.Save();
    }
  };
  {
    // Both threads are joined at the end of this block, before the file is reread. An older
    // snapshot written over a newer one would leave a key below 10.
    const std::jthread first(count, "First"), second(count, "Second");
  }
  const PreferencesFile reread(disk);
  EXPECT_EQ(reread.GetInt("First"), 10);
  EXPECT_EQ(reread.GetInt("Second"), 10);
}

}  // namespace
}  // namespace bw
