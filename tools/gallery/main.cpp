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
  CLI11_PARSE(app, argc, argv);
  return bw::gallery::ShootAll(request) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
