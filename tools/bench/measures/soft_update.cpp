#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "bench/measure.h"
#include "drive/driver.h"
#include "engine/async/loop.h"
#include "engine/platform/preferences.h"
#include "platform/posix/disk.h"
#include "platform/posix/temp_folder.h"

namespace bw::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* UpdateSite = "back_end/projects/brasswick/softupdates/android/68000000";
constexpr int BallastEntries = 12;
constexpr std::size_t BallastBytes = 2 << 20;
constexpr int MostFrames = 60 * 60;
constexpr std::chrono::microseconds FramePeriod{16'667};

// An update near the archive limit whose entries no loader asks for, so that the game plays on as shipped.
void PublishLargeUpdate(const fs::path& folder) {
  const fs::path site = folder / UpdateSite;
  fs::create_directories(site);
  const std::string path = site / "1.zip";
  std::mt19937 random(1);
  std::vector<std::string> contents(BallastEntries, std::string(BallastBytes, ' '));
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (int entry = 0; entry < BallastEntries; ++entry) {
    std::string& content = contents[entry];
    std::ranges::generate(content, [&] { return "0123456789abcdef"[random() % 16]; });
    zip_file_add(zip, fmt::format("ballast{}.bytes", entry).c_str(),
                 zip_source_buffer(zip, content.data(), content.size(), 0), 0);
  }
  if (zip_close(zip) != 0) throw std::runtime_error("Could not write the update");
  Disk disk(folder);
  const std::string archive = disk.Read(path);
  const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(archive.data()), archive.size());
  disk.Write(site / "update.json", fmt::format(R"({{"version": 1, "crc": "{:08x}"}})", crc));
}

// The longest frame, in wall-clock time, while a soft update of some 24 MB is checked, unpacked and written: from the
// frame that ends with it under way, the archive in hand, until it is installed. Without a display the archive is
// fetched within a frame, which is left out: a window's transport fetches on a thread of its own. So is the frame that
// takes the installed update back, as it goes on into the rest of start-up, which the start's own figure measures.
double UpdateInstallLongestFrameMicroseconds() {
  const TempFolder folder;
  PublishLargeUpdate(folder.Path());
  drive::Driver game({.Data = folder.Path()});
  // As in a window: workers are not waited for at the next frame.
  Loop::Current().KeepWorkersInStep(false);
  const fs::path staged = folder.Path() / "data/updates/68000000.new";
  const auto isInstalled = [] { return Resolve<IPreferences>().GetInt("SoftUpdateVersion") == 1; };
  double longest = 0;
  bool isUnderWay = false;
  for (int frame = 0; !isInstalled(); ++frame) {
    if (frame == MostFrames) throw std::runtime_error("The soft update was not installed");
    const auto began = std::chrono::steady_clock::now();
    game.Step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    isUnderWay |= fs::exists(staged);
    if (isUnderWay && !isInstalled()) longest = std::max(longest, took.count() * 1e3);
    std::this_thread::sleep_until(began + FramePeriod);  // so that the workers run in the time that a frame has
  }
  return longest;
}

const Rows<Measure> SoftUpdateMeasures{{"update_install_frame_max_us", UpdateInstallLongestFrameMicroseconds}};

}  // namespace
}  // namespace bw::bench
