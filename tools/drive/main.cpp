#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/platform/folder_access.h"

namespace {

namespace fs = std::filesystem;

// Every place of the game's folder that the game wrote, moved a file into, removed, walked or made, for sweeps that
// put something hostile at each in turn: one line a place, "written", "moved", "removed", "walked" or "made" and its
// path within the folder, sorted.
class PlacesTrace {
 public:
  explicit PlacesTrace(fs::path out) : _out(std::move(out)) {
    bw::TraceFolderUse([this](bw::FolderUse use, const fs::path& path) {
      const std::scoped_lock lock(_mutex);
      _places.emplace(use, path);
    });
  }
  PlacesTrace(const PlacesTrace&) = delete;

  void Finish(const fs::path& folder) {
    bw::TraceFolderUse({});
    const fs::path root = fs::weakly_canonical(folder);
    std::set<std::string> lines;
    for (const auto& [use, path] : _places) {
      const fs::path inside = path.lexically_relative(root);
      if (inside.empty() || *inside.begin() == "..") continue;
      constexpr const char* Uses[] = {"written", "moved", "removed", "walked", "made"};
      lines.insert(std::string(Uses[static_cast<int>(use)]) + " " + inside.string());
    }
    std::ofstream out(_out);
    for (const std::string& line : lines) out << line << '\n';
  }

 private:
  const fs::path _out;
  std::mutex _mutex;
  std::set<std::pair<bw::FolderUse, fs::path>> _places;
};

}  // namespace

int main(int argc, char** argv) try {
  bw::drive::Options options{.Tutorials = true};
  std::string script;
  std::pair size{options.Width, options.Height};
  std::string enemyId;

  CLI::App app("Plays the game without a display, from a script. docs/tools.md lists the commands.");
  app.add_option("script", script, "Without it, commands come from standard input")->check(CLI::ExistingFile);
  app.add_option("--data", options.Data, "The game's folder; without it, a temporary one");
  app.add_option("--seed", options.Seed, "The same seed and script play the same game");
  app.add_option("--size", size, "The screen in pixels, as WxH")->delimiter('x')->check(CLI::PositiveNumber);
  auto* dev = app.add_flag_callback("--dev", [&] { options.Program = bw::DevGame(); }, "The dev build");
  auto* simulator = app.add_flag("--simulator")->description("The balancing simulator")->excludes(dev);
  app.add_option("--enemy", enemyId, "The one test battle to simulate")->needs(simulator);
  app.add_flag("--offline", options.Offline, "No network");
  app.add_flag("--draw", options.Draws, "Draw every frame offscreen, as a window does");
  app.add_flag_callback("--no-tutorials", [&] { options.Tutorials = false; }, "As if all had been seen");
  app.add_flag("--log", options.EchoLog, "Print the game's log as it is written");
  std::string placesFile;
  app.add_option("--places", placesFile,
                 "Write to this file every place of the folder that the game wrote, moved a "
                 "file into, removed or walked")
      ->needs(app.get_option("--data"));
  CLI11_PARSE(app, argc, argv);
  std::optional<PlacesTrace> places;
  if (!placesFile.empty()) places.emplace(placesFile);
  if (*simulator) options.Program = bw::BalancingSimulator(enemyId);
  std::tie(options.Width, options.Height) = size;

  {
    bw::drive::Driver game(options);
    std::ifstream file(script);
    bw::drive::RunScript(game, script.empty() ? std::cin : file, std::cout);
  }
  // After the game has closed, as it writes then too.
  if (places) places->Finish(options.Data);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
