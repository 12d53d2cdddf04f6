#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"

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
  CLI11_PARSE(app, argc, argv);
  if (*simulator) options.Program = bw::BalancingSimulator(enemyId);
  std::tie(options.Width, options.Height) = size;

  bw::drive::Driver game(options);
  std::ifstream file(script);
  bw::drive::RunScript(game, script.empty() ? std::cin : file, std::cout);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
