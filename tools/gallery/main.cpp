#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "gallery/contact_sheet.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

namespace fs = std::filesystem;

constexpr int TallRatio = 20, ShortRatio = 16;  // To a width of 9.

struct Request {
  std::vector<std::string> Filters;
  fs::path Folder = "build/gallery";
  int Width = 540;
  bool TallOnly = false;
  // In place of the two shapes, one of exactly this height.
  int Height = 0;
  std::string Language = "English";
  // In place of pictures, the faults of what floats over each scene, in every shape unless a height is given.
  bool Judge = false;
  bool List = false;
};

// A scene that goes wrong is shot all the same: the picture usually shows why.
bool Shoot(const Scene& scene, const Request& request, int height, const fs::path& file) {
  Driver game({.Program = scene.Program(),
               .Width = request.Width,
               .Height = height,
               .Tutorials = scene.Tutorials,
               .Language = request.Language});
  std::string failure;
  try {
    scene.SetUp(game);
    game.Shot(file);
    game.FailOnLoggedErrors();
  } catch (const std::exception& error) {
    failure = error.what();
    game.Shot(file);
  }
  fmt::print("{} ({} draw calls)\n", file.string(), game.BuildFrame().Batches().size());
  if (!failure.empty()) fmt::print(stderr, "{} failed: {}\n", scene.Name, failure);
  return failure.empty();
}

// Each fault as a line of its own that names the scene, the shape and the language; false for any.
bool Judge(const Scene& scene, const Request& request, Shape shape) {
  std::vector<std::string> faults;
  try {
    Driver game({.Program = scene.Program(),
                 .Width = shape.Width,
                 .Height = shape.Height,
                 .Tutorials = scene.Tutorials,
                 .Language = request.Language});
    scene.SetUp(game);
    faults = FloatingFaultsOf(scene, game);
    for (const std::string& error : game.TakeErrors()) faults.push_back("logged " + error);
  } catch (const std::exception& error) {
    faults.push_back(std::string("failed: ") + error.what());
  }
  for (const std::string& fault : faults)
    fmt::print("{} at {} x {} in {}: {}\n", scene.Name, shape.Width, shape.Height, request.Language, fault);
  std::fflush(stdout);
  return faults.empty();
}

bool JudgeAll(const Request& request) {
  const std::vector<Scene> scenes = FindScenes(request.Filters);
  if (scenes.empty()) throw std::runtime_error("No scene has such a name");
  bool sound = true;
  for (const Scene& scene : scenes) {
    if (request.Height > 0) {
      sound &= Judge(scene, request, {request.Width, request.Height});
      continue;
    }
    for (const Shape shape : ScreenShapes) sound &= Judge(scene, request, shape);
  }
  return sound;
}

bool ShootAll(const Request& request) {
  const std::vector<Scene> scenes = FindScenes(request.Filters);
  if (scenes.empty()) throw std::runtime_error("No scene has such a name");

  bool sound = true;
  std::vector<fs::path> pictures;
  for (const Scene& scene : scenes) {
    if (request.Height > 0) {
      pictures.push_back(request.Folder / fmt::format("{}_{}x{}.png", scene.Name, request.Width, request.Height));
      sound &= Shoot(scene, request, request.Height, pictures.back());
      continue;
    }
    for (const int ratio : request.TallOnly ? std::vector{TallRatio} : std::vector{TallRatio, ShortRatio}) {
      pictures.push_back(request.Folder / fmt::format("{}_9x{}.png", scene.Name, ratio));
      sound &= Shoot(scene, request, request.Width * ratio / 9, pictures.back());
    }
  }
  WriteContactSheet(pictures, request.Folder / "contact_sheet.png");
  return sound;
}

}  // namespace
}  // namespace bw::gallery

int main(int argc, char** argv) try {
  bw::gallery::Request request;
  CLI::App app("Takes a picture of every screen, at 9:20 and at 9:16, and makes a contact sheet of them.");
  app.add_option("filters", request.Filters, "Only the scenes whose names contain one of these");
  app.add_option("--out", request.Folder, "Where the pictures go");
  app.add_option("--width", request.Width, "In pixels")->check(CLI::Range(90, 2160));
  app.add_flag("--tall", request.TallOnly, "9:20 only");
  app.add_option("--height", request.Height, "In pixels: one picture of this size in place of the two shapes")
      ->check(CLI::Range(90, 4800));
  app.add_option("--language", request.Language, "English, Japanese, Portuguese or Spanish");
  app.add_flag("--judge", request.Judge,
               "No pictures: print each fault of what floats over each scene, in every shape of screen that the "
               "scenes are judged on, or at --width and --height where a height is given; fail for any");
  app.add_flag("--list", request.List, "Only print the names of the scenes, one a line");
  CLI11_PARSE(app, argc, argv);
  if (request.List) {
    for (const auto& scene : bw::gallery::FindScenes(request.Filters)) fmt::print("{}\n", scene.Name);
    return 0;
  }
  if (request.Judge) return bw::gallery::JudgeAll(request) ? 0 : 1;
  return bw::gallery::ShootAll(request) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
