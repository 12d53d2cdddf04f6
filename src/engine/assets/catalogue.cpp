/*
 * Turns baked folders into asset records and hands out claims on them. `Mount` has `ReadGroup`
 * parse an index into a `Group`, which owns the records, then enters them in two lookup tables of
 * plain pointers, by group and by name. Unmounting clears those entries but leaves the group in
 * `_everMounted`, so old pointers stay good. Loading finds the records, checks that their files
 * exist and shares one `Claim` between the caller's handle and `_claims`, from which the pages to
 * keep ready are gathered.
 */
#include "engine/assets/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"

namespace bw {

namespace fs = std::filesystem;
using nlohmann::json;

struct Catalogue::Group {
  std::string Name;
  fs::path Folder;
  std::vector<std::unique_ptr<Texture>> Pages;
  std::vector<std::unique_ptr<Asset>> Assets;

  template <class T>
  T& Add(std::string name) {
    // Each record has its own allocation, so the reference stays good while `Assets` grows.
    auto& asset = static_cast<T&>(*Assets.emplace_back(std::make_unique<T>()));
    asset.Name = std::move(name);
    asset.Group = Name;
    return asset;
  }

  // An index may have been downloaded, so it is not allowed to point outside its folder.
  fs::path PathOf(const json& fileName) const { return Folder / fs::path(fileName.get<std::string>()).filename(); }

  template <class T>
  void AddFiles(const json& files) {
    for (const auto& [name, file] : files.items()) Add<T>(name).File = PathOf(file);
  }

  void AddSprite(const json& entry) {
    const auto pair = [](const json& numbers) { return Vec2{numbers.at(0).get<float>(), numbers.at(1).get<float>()}; };
    auto& sprite = Add<Sprite>(entry.at("name"));
    sprite.Page = Pages.at(entry.at("page")).get();
    const std::array<float, 4> rect = entry.at("rect");
    const auto width = static_cast<float>(sprite.Page->Width()), height = static_cast<float>(sprite.Page->Height());
    // Pixels become fractions of the page: a rect of 64, 0, 32, 32 on a page of 256 by 128 gives
    // 0.25, 0, 0.125, 0.25.
    sprite.Uv = {rect[0] / width, rect[1] / height, rect[2] / width, rect[3] / height};
    sprite.Size = pair(entry.at("size"));
    sprite.Pivot = pair(entry.at("pivot"));
    const auto slice = entry.value("slice", std::array<float, 4>{});
    sprite.Slice = {slice[0], slice[1], slice[2], slice[3]};
    sprite.Opaque = entry.value("opaque", false);
  }
};

// Holds a copy of the caller's handle, so a claim outlives a handle that is merely dropped; it
// takes `Release` to end it.
struct Catalogue::Claimed {
  LoadHandle Handle;
  std::set<const Texture*> Pages;
};

Catalogue::Catalogue() = default;
Catalogue::~Catalogue() = default;

void Catalogue::MountAll(const fs::path& folder) {
  std::error_code absent;
  // Directory order is not fixed, so the set sorts the folders: `Find` returns the first match in
  // mount order, and a name shared by two groups should resolve alike on each run. A folder that
  // cannot be opened gives an empty set.
  const std::set<fs::path> sorted(fs::directory_iterator(folder, absent), fs::directory_iterator());
  for (const fs::path& group : sorted) {
    try {
      if (fs::exists(group / "index.json")) Mount(group);
    } catch (const std::exception&) {
      if (!_damagedGroup) _damagedGroup = std::current_exception();
    }
  }
}

std::unique_ptr<Catalogue::Group> Catalogue::ReadGroup(const fs::path& folder) try {
  auto group = std::make_unique<Group>(folder.filename(), folder);
  json index = json::parse(std::ifstream(folder / "index.json"));
  for (const json& page : index["pages"])
    group->Pages.push_back(
        std::make_unique<Texture>(page.at("size").at(0), page.at("size").at(1), group->PathOf(page.at("file"))));
  // Pages must be read first, since a sprite looks up its page and divides by its size. A section
  // missing from the index reads as null and adds nothing.
  for (const json& sprite : index["sprites"]) group->AddSprite(sprite);
  group->AddFiles<TextAsset>(index["texts"]);
  group->AddFiles<FontAsset>(index["fonts"]);
  group->AddFiles<SoundAsset>(index["sounds"]);
  return group;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", (folder.filename() / "index.json").string(), error.what()));
}

void Catalogue::Mount(const fs::path& groupFolder) {
  // Reading comes before `Unmount`, so a damaged index throws while the old group of that name is
  // still in place.
  const Group& group = *_everMounted.emplace_back(ReadGroup(groupFolder));
  Unmount(group.Name);
  _groups[group.Name] = &group;
  for (const auto& asset : group.Assets) _byName[asset->Name].push_back(asset.get());
}

void Catalogue::Unmount(std::string_view group) {
  const auto found = _groups.find(group);
  if (found == _groups.end()) return;
  // `at` cannot miss: `Mount` entered each of these names, and an emptied list stays in the map.
  for (const auto& asset : found->second->Assets) std::erase(_byName.at(asset->Name), asset.get());
  _groups.erase(found);
}

std::vector<std::string> Catalogue::Groups() const {
  std::vector<std::string> names;
  for (const auto& [name, group] : _groups) names.push_back(name);
  return names;
}

fs::path Catalogue::FolderOf(std::string_view group) const {
  const auto found = _groups.find(group);
  return found == _groups.end() ? fs::path() : found->second->Folder;
}

std::vector<const Asset*> Catalogue::Locate(std::string_view group) const {
  std::vector<const Asset*> assets;
  if (const auto found = _groups.find(group); found != _groups.end())
    for (const auto& asset : found->second->Assets) assets.push_back(asset.get());
  return assets;
}

std::span<const Asset* const> Catalogue::Named(std::string_view name) const {
  const auto found = _byName.find(name);
  if (found == _byName.end()) return {};
  return found->second;
}

LoadHandle Catalogue::LoadGroup(std::string_view group) {
  return HasGroup(group) ? Claim(Locate(group)) : Failure(fmt::format("No asset group is named {}", group));
}

LoadHandle Catalogue::LoadOne(const Asset* asset, std::string_view address) {
  return asset ? Claim({asset}) : Failure(fmt::format("No such asset has the address {}", address));
}

LoadHandle Catalogue::Claim(std::vector<const Asset*> assets) {
  std::set<const Texture*> pages;
  std::vector<fs::path> files;
  for (const Asset* asset : assets) {
    if (const auto* whole = dynamic_cast<const FileAsset*>(asset)) files.push_back(whole->File);
    if (const auto* sprite = dynamic_cast<const Sprite*>(asset); sprite && pages.insert(sprite->Page).second)
      files.push_back(sprite->Page->File());
  }
  for (const fs::path& file : files)
    if (!fs::exists(file)) return Failure(fmt::format("{} is missing", file.string()));

  const LoadHandle handle(std::make_shared<LoadHandle::Claim>(std::move(assets)));
  // Released claims are swept here, as `Release` knows nothing of the catalogue; until then
  // `ClaimedPages` skips them.
  std::erase_if(_claims, [](const Claimed& claimed) { return !claimed.Handle.IsValid(); });
  if (!pages.empty()) _claims.push_back({handle, std::move(pages)});
  return handle;
}

LoadHandle Catalogue::Failure(std::string error) {
  // A failed handle is valid, carries the error and does not enter `_claims`, so it holds no
  // pages.
  return LoadHandle(std::make_shared<LoadHandle::Claim>(LoadHandle::Claim{.Error = std::move(error)}));
}

std::vector<const Texture*> Catalogue::ClaimedPages() const {
  std::vector<const Texture*> pages;
  for (const Claimed& claimed : _claims)
    if (claimed.Handle.IsValid()) pages.insert(pages.end(), claimed.Pages.begin(), claimed.Pages.end());
  return pages;
}

}  // namespace bw
