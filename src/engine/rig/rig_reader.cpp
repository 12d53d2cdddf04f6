// Turns a rig's description, laid over those of its families, into `RigData`.
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"
#include "engine/json/record.h"
#include "engine/json/serialize.h"
#include "engine/rig/rig_data.h"

namespace bw {
namespace {

// The rig itself is depth 0, so it may have eight ancestors; a ninth is taken for a loop.
constexpr int DeepestFamily = 8;

using TextTable = OrderedMap<std::string, std::string>;

// The flags are optional so that a rig can tell "not given" from false, and show a bone that its
// family hides.
struct BoneFile {
  std::string On;
  std::vector<float> At;
  std::string Motion;
  std::optional<bool> Hidden, Flashes;

  BW_RECORD(On, With<OnScreen>("At", At), Motion, Hidden, Flashes);
};

struct RigFile {
  std::string Family;
  bool FacesLeft = false;
  OrderedMap<std::string, BoneFile> Bones;
  std::vector<std::string> Parts;
  OrderedMap<std::string, TextTable> Skins, Motions, Clips;
  TextTable Aliases;

  BW_RECORD(Family, FacesLeft, Bones, Parts, Skins, Motions, Clips, Aliases);
};

// Files speak as the drawing does, y down and turns clockwise, and of a figure that faces right.
struct Channel {
  std::string_view Name;
  float BonePose::* Field;
  float FacingRight = 1, FacingLeft = 1;
};

// "turn 30" is stored as -30 for a figure drawn facing right and as 30 for one facing left. Scales
// and alpha keep the default factor of 1 either way.
constexpr Channel Channels[] = {
    {"x", &BonePose::X, 1, -1},  {"y", &BonePose::Y, -1, -1},    {"turn", &BonePose::Turn, -1, 1},
    {"scale", &BonePose::Scale}, {"scale_x", &BonePose::ScaleX}, {"scale_y", &BonePose::ScaleY},
    {"alpha", &BonePose::Alpha},
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Empty text or an empty list counts as not given, so a rig can replace an inherited parent, place
// or motion but not clear it.
void LayOver(BoneFile& inherited, const BoneFile& own) {
  if (!own.On.empty()) inherited.On = own.On;
  if (!own.At.empty()) inherited.At = own.At;
  if (!own.Motion.empty()) inherited.Motion = own.Motion;
  if (own.Hidden) inherited.Hidden = own.Hidden;
  if (own.Flashes) inherited.Flashes = own.Flashes;
}

// A family hands down its bones, motions and clips.
RigFile ReadWithFamilies(std::string_view name, const RigData::Source& source, int depth = 0) {
  if (depth > DeepestFamily) Fail("the family {} descends from itself", name);
  RigFile file = FromJson<RigFile>(source.ReadText(name), std::string(name));
  // The family comes back with its own ancestors already laid under it, so the nearest file wins.
  RigFile family = file.Family.empty() ? RigFile() : ReadWithFamilies(file.Family, source, depth + 1);

  for (const auto& [bone, own] : file.Bones) LayOver(family.Bones[bone], own);
  // Unlike bones, which merge field by field, a motion or clip of the same name is replaced whole.
  for (auto& [motion, own] : file.Motions) family.Motions[motion] = std::move(own);
  for (auto& [clip, own] : file.Clips) family.Clips[clip] = std::move(own);
  // Runs after the rig's own clips are in, so an alias may name one of those or an inherited one.
  // The alias is a copy: if a family aliases "run" to "walk" and the rig replaces "walk", "run"
  // keeps the family's keys. The explicit temporary is complete before the alias is inserted, so
  // the insertion cannot disturb what is being copied.
  for (const auto& [alias, clip] : file.Aliases) family.Clips[alias] = TextTable(family.Clips.at(clip));

  // Only these three are taken over. Parts, skins and the facing stay the rig's own, so inherited
  // clips are read with the facing of the rig that uses them.
  file.Bones = std::move(family.Bones);
  file.Motions = std::move(family.Motions);
  file.Clips = std::move(family.Clips);
  return file;
}

class RigBuilder {
 public:
  RigBuilder(std::string_view name, const RigData::Source& source)
      : _source(source), _file(ReadWithFamilies(name, source)) {
    _rig.Name = name;
  }

  // The order matters: parts look up bone indices, skins look up parts, and clips need the bones'
  // rest poses. The rig is moved out, so a builder serves once.
  RigData Build() && {
    for (const auto& [name, bone] : _file.Bones) AddBone(name);
    for (const std::string& part : _file.Parts) AddPart(part);
    for (const auto& [name, swaps] : _file.Skins) AddSkin(name, swaps);
    for (const auto& [name, curves] : _file.Clips) AddClip(name, curves);
    return std::move(_rig);
  }

 private:
  // Adds its ancestors first, and gives its index.
  int AddBone(const std::string& name, size_t depth = 0) {
    // It may have been added already as the ancestor of an earlier bone.
    if (_rig.FindBone(name)) return _rig.BoneIndex(name);
    // A chain without a loop cannot be longer than the list. With two bones on each other, depth 3
    // exceeds 2 and ends the recursion.
    if (depth > _file.Bones.size()) Fail("the bone {} hangs on itself", name);
    const BoneFile* file = _file.Bones.Find(name);
    if (!file) Fail("there is no bone named {}", name);

    RigData::Bone bone{.Name = name, .Flashes = file->Flashes.value_or(true)};
    if (!file->On.empty()) {
      bone.Parent = AddBone(file->On, depth + 1);
      // Without a place of its own, the bone turns about its parent's pivot.
      bone.Pivot = _rig.Bones[bone.Parent].Pivot;
    }
    if (!file->At.empty()) {
      if (file->At.size() != 2) Fail("the bone {} is not at an x and a y", name);
      // Measured from the figure's origin, not from the parent. Only y changes sign: 3 and -40
      // become (3, 40).
      bone.Pivot = {file->At[0], -file->At[1]};
    }
    if (file->Hidden.value_or(false)) bone.Rest.Alpha = 0;

    // Taken only now, because adding the parent has lengthened the list.
    const int index = static_cast<int>(_rig.Bones.size());
    // Motions start from a neutral pose and not from the bone's rest, since they are laid on top
    // of it. A late alpha key on a hidden bone therefore starts from 1, not 0.
    if (!file->Motion.empty()) {
      for (const auto& [channel, keys] : _file.Motions.at(file->Motion))
        bone.Motion.push_back(ReadCurve(index, channel, keys, BonePose()));
    }
    _rig.Bones.push_back(std::move(bone));
    return index;
  }

  // "hat@head" rides the bone "head"; a plain "head" rides the bone of its own name.
  void AddPart(std::string_view text) {
    // Without an "@" there is a single piece, so the front and the back are the same name.
    const auto names = Split(text, '@');
    _rig.Parts.push_back({std::string(names.front()), _rig.BoneIndex(names.back()), &Picture(names.front())});
  }

  void AddSkin(const std::string& name, const TextTable& swaps) {
    RigData::Skin skin{.Name = name};
    for (const auto& [partName, picture] : swaps) {
      const auto part = std::ranges::find(_rig.Parts, partName, &RigData::Part::Name);
      if (part == _rig.Parts.end()) Fail("the skin {} dresses {}, which is no part", name, partName);
      skin.Swaps.push_back({static_cast<int>(part - _rig.Parts.begin()), &Picture(picture)});
    }
    _rig.Skins.push_back(std::move(skin));
  }

  void AddClip(const std::string& name, const TextTable& curves) {
    RigClip clip{.Name = name};
    for (const auto& [target, keys] : curves) {
      try {
        const auto names = Split(target, '.');
        const int bone = _rig.BoneIndex(names.front());
        // The rest is passed so that a curve with a late first key leaves from it: a hidden bone
        // with the key "0.5 1" on alpha fades in from 0.
        clip.Curves.push_back(ReadCurve(bone, names.back(), keys, _rig.Bones[bone].Rest));
      } catch (const std::exception& error) {
        Fail("{} of the clip {}: {}", target, name, error.what());
      }
      // The curve that ends last sets the length; shorter ones hold their last key until then. A
      // clip without curves lasts 0.
      clip.Duration = std::max(clip.Duration, clip.Curves.back().Curve.Duration());
    }
    _rig.Clips.push_back(std::move(clip));
  }

  BoneCurve ReadCurve(int bone, std::string_view channelName, std::string_view keys, const BonePose& rest) const {
    const auto channel = std::ranges::find(Channels, channelName, &Channel::Name);
    if (channel == std::end(Channels)) Fail("there is no channel named {}", channelName);
    const float factor = _file.FacesLeft ? channel->FacingLeft : channel->FacingRight;
    return {bone, channel->Field, KeyCurve::Parse(keys, rest.*channel->Field, factor)};
  }

  const Sprite& Picture(std::string_view id) const {
    const Sprite* picture = _source.FindPicture(id);
    if (!picture) Fail("the drawing has no group named {}", id);
    return *picture;
  }

  // Held by reference, so the source must outlive the builder.
  const RigData::Source& _source;
  const RigFile _file;
  RigData _rig;
};

}  // namespace

// The try block spans the whole function, so faults from families, JSON and curves all leave with
// the rig's name in front.
Ptr<const RigData> RigData::Read(std::string_view name, const Source& source) try {
  return Make<RigData>(RigBuilder(name, source).Build());
} catch (const std::exception& error) {
  Fail("Cannot read the rig {}: {}", name, error.what());
}

}  // namespace bw
