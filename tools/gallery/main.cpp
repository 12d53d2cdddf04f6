#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>

#include "gallery/contact_sheet.h"
#include "gallery/not_yet_mended.h"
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
  // Judging every scene asked for in every language, unless one is given, the list of faults not yet mended anew.
  fs::path WriteList;
  bool OneLanguage = false;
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

// Each fault as a line of its own that names the scene, the shape and the language, and those of the list of faults
// not yet mended that still fall, marked so; false for any other, and for a listed one that no longer falls. Where a
// list is being written anew, every fault of what floats goes into it, as a line of it.
bool Judge(const Scene& scene, Shape shape, std::string_view language, std::vector<std::string>* list) {
  Verdict verdict;
  std::vector<std::string> errors;
  try {
    Driver game({.Program = scene.Program(),
                 .Width = shape.Width,
                 .Height = shape.Height,
                 .Tutorials = scene.Tutorials,
                 .Language = std::string(language)});
    scene.SetUp(game);
    if (list) {
      for (const std::string& fault : FloatingFaultsOf(scene, game)) {
        list->push_back(ListLine({scene.Name, shape, language}, fault));
        verdict.NotYetMended.push_back(
            fmt::format("{} at {} x {} in {}: {}", scene.Name, shape.Width, shape.Height, language, fault));
      }
    } else {
      verdict = JudgeFloating(scene, game, shape, language);
    }
    errors = game.TakeErrors();
    for (std::string& error : errors) error = "logged " + error;
  } catch (const std::exception& error) {
    errors.push_back(std::string("failed: ") + error.what());
  }
  for (const std::string& error : errors)
    verdict.Faults.push_back(
        fmt::format("{} at {} x {} in {}: {}", scene.Name, shape.Width, shape.Height, language, error));
  for (const std::string& line : verdict.NotYetMended) fmt::print("not yet mended: {}\n", line);
  for (const std::string& fault : verdict.Faults) fmt::print("{}\n", fault);
  std::fflush(stdout);
  return verdict.Faults.empty();
}

bool JudgeAll(const Request& request) {
  const std::vector<Scene> scenes = FindScenes(request.Filters);
  if (scenes.empty()) throw std::runtime_error("No scene has such a name");
  std::vector<std::string> list;
  std::vector<std::string_view> languages{request.Language};
  if (!request.WriteList.empty() && !request.OneLanguage) languages.assign(Languages.begin(), Languages.end());
  std::vector<std::string>* const writing = request.WriteList.empty() ? nullptr : &list;
  bool sound = true;
  for (const Scene& scene : scenes)
    for (const std::string_view language : languages) {
      if (request.Height > 0) {
        sound &= Judge(scene, {request.Width, request.Height}, language, writing);
        continue;
      }
      for (const Shape shape : ScreenShapes) sound &= Judge(scene, shape, language, writing);
    }
  if (writing) {
    std::ranges::sort(list);
    const auto [end, last] = std::ranges::unique(list);
    list.erase(end, last);
    std::ofstream out(request.WriteList);
    out << "# The faults of what floats over the gallery's scenes that are known and not yet mended, one a line.\n"
           "# Written by `brasswick-gallery --judge --write-list`; take a line out once its fault is mended.\n";
    for (const std::string& line : list) out << line << '\n';
    if (!out) throw std::runtime_error("Could not write " + request.WriteList.string());
    fmt::print("{} faults not yet mended written to {}\n", list.size(), request.WriteList.string());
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
  auto* language = app.add_option("--language", request.Language, "English, Japanese, Portuguese or Spanish");
  app.add_flag(
      "--judge", request.Judge,
      "No pictures: print each fault of what floats over each scene, in every shape of screen that the "
      "scenes are judged on, or at --width and --height where a height is given; fail for any but those listed "
      "as not yet mended, and for a listed one that no longer falls");
  app.add_option("--write-list", request.WriteList,
                 "With --judge: judge in every language, or the one given, and write every fault found to this file "
                 "as the list of faults not yet mended, in place of weighing them against it")
      ->needs("--judge");
  app.add_flag("--list", request.List, "Only print the names of the scenes, one a line");
  CLI11_PARSE(app, argc, argv);
  request.OneLanguage = language->count() > 0;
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
