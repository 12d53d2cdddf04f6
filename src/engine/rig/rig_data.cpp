/*
 * Loads rigs through the asset catalogue, sharing one copy among all holders, and looks up their
 * clips, skins and bones by name. `Load` hands `Read` the two lookups it needs, while the finders
 * scan the lists in order and return pointers into them.
 */
#include "engine/rig/rig_data.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"

namespace bw {
namespace {

// Keeps a rig's description apart from any other text of the same name.
constexpr std::string_view Suffix = ".rig";

std::string AssetName(std::string_view rig) { return fmt::format("{}{}", rig, Suffix); }

// The first of several equal names wins. The pointer is good only while the vector is neither
// changed nor destroyed.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::Name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

Ptr<const RigData> RigData::Load(std::string_view name) {
  // Held weakly, so nothing here outlives the figures or the catalogue that their sprites are in.
  static std::map<std::string, std::weak_ptr<const RigData>, std::less<>> inUse;
  // Asking makes an empty entry if there is none. It is filled only once `Read` has succeeded, so
  // after a failure the next call reads again.
  std::weak_ptr<const RigData>& shared = inUse[std::string(name)];
  if (auto data = shared.lock()) return data;

  // A family's text is read under the family's own name, but pictures are sought under this rig's:
  // "head" of "cat" is "cat/head".
  Ptr<const RigData> data =
      Read(name, {.ReadText = [](std::string_view file) { return ReadTextAsset(AssetName(file)); },
                  .FindPicture = [&](std::string_view id) { return FindSprite(fmt::format("{}/{}", name, id)); }});
  shared = data;
  return data;
}

bool RigData::Exists(std::string_view name) { return Assets().Find<TextAsset>(AssetName(name)) != nullptr; }

std::vector<std::string> RigData::NamesIn(std::string_view group) {
  std::vector<std::string> names;
  for (const Asset* asset : Assets().Locate(group)) {
    if (asset->Name.ends_with(Suffix)) names.push_back(asset->Name.substr(0, asset->Name.size() - Suffix.size()));
  }
  return names;
}

const RigClip* RigData::FindClip(std::string_view name) const { return FindNamed(Clips, name); }
const RigData::Skin* RigData::FindSkin(std::string_view name) const { return FindNamed(Skins, name); }
const RigData::Bone* RigData::FindBone(std::string_view name) const { return FindNamed(Bones, name); }

const RigClip& RigData::GetClip(std::string_view name) const {
  if (const RigClip* clip = FindClip(name)) return *clip;
  throw std::out_of_range(fmt::format("{} has no clip named {}", Name, name));
}

int RigData::BoneIndex(std::string_view name) const {
  // `FindBone` points into `Bones` itself, so the distance from its start is the index.
  if (const Bone* bone = FindBone(name)) return static_cast<int>(bone - Bones.data());
  throw std::out_of_range(fmt::format("{} has no bone named {}", Name, name));
}

}  // namespace bw
