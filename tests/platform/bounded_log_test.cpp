/*
 * Writes a short entry and then three huge ones, and checks that the short one survives, a huge
 * one is cut with its full size noted, and the file keeps to its limit.
 */
#include "platform/local/bounded_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

// A file that cannot be opened reads as empty.
std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// As when a client posts the largest body that the back end takes, again and again.
TEST(BoundedLog, AFewHugeEntriesDoNotPushOutTheOnesBefore) {
  const TempFolder folder;
  const auto file = folder.Path() / "analytics.log";
  BoundedLog log(file);
  log.Write("/android/enter/ user_id=player");
  // 300 << 10 is 307200, the size expected in the note below.
  const std::string huge(300 << 10, 'x');
  for (int entry = 0; entry < 3; ++entry) log.Write(huge);

  const std::string kept = Read(std::filesystem::path(file) += ".old") + Read(file);
  EXPECT_THAT(kept, testing::HasSubstr("/android/enter/ user_id=player\n"));
  EXPECT_THAT(kept, testing::HasSubstr("xxx... (307200 bytes)\n"));
  EXPECT_LE(std::filesystem::file_size(file), BoundedLog::DefaultFileBytes);
}

}  // namespace
}  // namespace bw
