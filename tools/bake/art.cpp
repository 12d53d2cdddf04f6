/*
 * Turns the SVG files under art and rigs into one atlas per folder name. BakeArt works on the
 * groups in parallel and asks the cache for the whole atlas; making one goes through
 * CollectSprites, which asks the cache for each source's drawing, and then MakeAtlas. Both kinds
 * of result are stored as MessagePack, so one changed file need not cause its whole group to be
 * redrawn.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "bake/atlas.h"
#include "bake/parallel.h"
#include "bake/steps.h"
#include "bake/svg.h"

namespace bw::bake {
namespace {

using nlohmann::json;

// Goes up whenever the index of an atlas gains or changes a field, so that no earlier one is taken from the cache.
constexpr int AtlasVersion = 2;

// Initialisers run in declaration order: Svg needs File, and Key needs Name, Kind and Svg, so keep
// these fields in this order.
struct Source {
  fs::path File;
  std::string Name;
  SvgKind Kind;
  std::string Svg = ReadFile(File);
  std::string Key = fmt::format("svg {} {} {}\n", Name, static_cast<int>(Kind), Fingerprint(Svg));
  json Sprites = {};
};

struct Group {
  std::string Name;
  std::vector<Source> Sources;
};

std::string Pack(const json& value) {
  std::string bytes;
  json::to_msgpack(value, bytes);
  return bytes;
}

json AsPng(const Bitmap& image) {
  const std::string png = image.ToPng();
  return json::binary({png.begin(), png.end()});
}

// Folders of the same name under art and rigs share one group, with the art first.
// `coin.sheet.svg` has the stem `coin.sheet`, whose own extension makes it a sheet.
std::vector<Group> FindGroups(const fs::path& sources) {
  std::map<std::string, std::vector<Source>> byName;
  for (const fs::path& folder : FoldersIn(sources / "art"))
    for (const fs::path& file : FilesUnder(folder, ".svg"))
      byName[folder.filename()].push_back(
          {file, file.stem(), file.stem().extension() == ".sheet" ? SvgKind::Sheet : SvgKind::Single});
  for (const fs::path& folder : FoldersIn(sources / "rigs"))
    for (const fs::path& file : FilesUnder(folder, ".svg"))
      byName[folder.filename()].push_back({file, file.stem(), SvgKind::Rig});

  std::vector<Group> groups;
  for (auto& [name, files] : byName) groups.push_back({name, std::move(files)});
  return groups;
}

json DrawSprites(const Source& source) try {
  json sprites = json::array();
  for (const Raster& raster : Rasterise(source.Svg, source.Name, source.Kind)) {
    json sprite{{"name", raster.Name}, {"size", raster.Size}, {"pivot", raster.Pivot}, {"png", AsPng(raster.Image)}};
    if (raster.Slice != std::array<double, 4>{}) sprite["slice"] = raster.Slice;
    sprites.push_back(std::move(sprite));
  }
  return sprites;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", source.File.string(), error.what()));
}

json CollectSprites(Group& group, const Cache& cache) {
  // Each task writes only to its own source; the joining below runs serially in source order, so
  // timing can't change the result.
  ForEachInParallel(group.Sources, [&](Source& source) {
    source.Sprites = json::from_msgpack(cache.Remember(source.Key, [&] { return Pack(DrawSprites(source)); }));
  });

  json sprites = json::array();
  std::map<std::string, fs::path> drawnIn;
  for (Source& source : group.Sources) {
    for (json& sprite : source.Sprites) {
      // emplace keeps the earlier entry, so the error can name both files; a repeat within one
      // file fails too.
      if (const auto [first, isNew] = drawnIn.emplace(sprite.at("name"), source.File); !isNew)
        throw std::runtime_error(
            fmt::format("{}: the sprite {} is also in {}", source.File.string(), first->first, first->second.string()));
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

json MakeAtlas(json sprites) {
  std::vector<Bitmap> images;
  for (json& sprite : sprites) {
    const auto& png = sprite.at("png").get_binary();
    images.push_back(Bitmap::FromPng({reinterpret_cast<const char*>(png.data()), png.size()}));
    sprite.erase("png");
  }

  const Atlas atlas = PackAtlas(images);
  // Images, placements and sprites share one index, since PackAtlas answers in the order given
  // even though it places the tallest first.
  for (size_t index = 0; index < images.size(); ++index) {
    const auto& [page, area] = atlas.Placements[index];
    sprites[index]["page"] = page;
    sprites[index]["rect"] = {area.X, area.Y, area.Width, area.Height};
    if (images[index].IsOpaque()) sprites[index]["opaque"] = true;
  }
  json pages = json::array();
  for (const Bitmap& page : atlas.Pages)
    pages.push_back({{"file", fmt::format("atlas{}.png", pages.size())},
                     {"size", {page.Width, page.Height}},
                     {"png", AsPng(page)}});
  return {{"pages", std::move(pages)}, {"sprites", std::move(sprites)}};
}

}  // namespace

void BakeArt(const Job& job) {
  std::vector<Group> groups = FindGroups(job.Sources);
  ForEachInParallel(groups, [&](Group& group) {
    // Adding, removing, renaming or editing a source changes this key. The group's name is left
    // out, as nothing in the atlas depends on it.
    std::string key = fmt::format("atlas {}\n", AtlasVersion);
    for (const Source& source : group.Sources) key += source.Key;
    const auto make = [&] { return Pack(MakeAtlas(CollectSprites(group, job.Store))); };
    job.Out.AddAtlas(group.Name, json::from_msgpack(job.Store.Remember(key, make)));
  });
}

}  // namespace bw::bake
