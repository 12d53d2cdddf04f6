// All that the figures of one kind share: bones, parts, skins and clips. docs/figures.md describes the files.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/rig/rig_clip.h"

namespace bw {

struct Sprite;

struct RigData {
  struct Bone {
    static constexpr int NoParent = -1;

    std::string Name;
    int Parent = NoParent;  // Always stands earlier in the list.
    Vec2 Pivot;             // At rest, from the figure's origin.
    BonePose Rest;
    bool Flashes = true;
    // Runs for ever on top of any clip, each curve looping by itself: a blink, a turning cog.
    std::vector<BoneCurve> Motion;
  };
  struct Part {
    std::string Name;
    int Bone = 0;
    const Sprite* Picture = nullptr;
  };
  struct Skin {
    struct Swap {
      int Part;
      const Sprite* Picture;
    };

    std::string Name;
    std::vector<Swap> Swaps;
  };
  // Where a rig's files come from.
  struct Source {
    // The description of a rig or of a family.
    std::function<std::string(std::string_view name)> ReadText;
    // Null when the drawing has no such group.
    std::function<const Sprite*(std::string_view id)> FindPicture;
  };

  // From the asset catalogue; shared for as long as anyone holds it. Both throw, naming the rig and the fault.
  static Ptr<const RigData> Load(std::string_view name);
  static Ptr<const RigData> Read(std::string_view name, const Source& source);

  static bool Exists(std::string_view name);
  // Every rig of an asset group.
  static std::vector<std::string> NamesIn(std::string_view group);

  // Null when there is none.
  const RigClip* FindClip(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Bone* FindBone(std::string_view name) const;
  // Throw when there is none.
  const RigClip& GetClip(std::string_view name) const;
  int BoneIndex(std::string_view name) const;

  std::string Name;
  std::vector<Bone> Bones;
  std::vector<Part> Parts;  // Back to front.
  std::vector<Skin> Skins;
  std::vector<RigClip> Clips;
};

}  // namespace bw
