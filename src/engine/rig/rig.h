// A cut-out figure, in the world or on the canvas, with its origin on its node. It plays one clip at a time and fades
// from each into the next.
//
// A frame only moves its clocks. Bones are posed when it is drawn or asked for one, so a game without a display pays
// next to nothing for its figures.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig_data.h"

namespace bw {

// One playing of a clip.
struct RigTrack {
  bool IsComplete() const { return Time >= Duration; }

  std::string Name;
  float Duration = 0;
  bool Loop = false;
  float Time = 0;  // Since it began. May be set, to seek.
  // Something else has taken its place, so it will not complete any more.
  bool IsReplaced = false;
  // At the end of the clip, or of each lap.
  Event<> Completed;
};

class Rig final : public Renderer {
 public:
  static constexpr std::string_view IdleClip = "idle";
  static constexpr float DefaultMix = 0.08f;

  // Shows nothing until it is given data.
  Rig() = default;
  explicit Rig(std::string_view name, int sortingOrder = 0);

  // These start afresh: no mixes, no skin, and looping "idle" if there is such a clip.
  void Load(std::string_view name) { SetData(RigData::Load(name)); }
  void SetData(Ptr<const RigData> data);
  const Ptr<const RigData>& Data() const { return _data; }

  // Clips. Naming one that the rig lacks throws.

  bool HasClip(std::string_view clip) const { return _data && _data->FindClip(clip); }
  float Duration(std::string_view clip) const { return _data->GetClip(clip).Duration; }
  // In place of what plays and of all that is queued. A clip that does not loop holds its last pose.
  Ptr<RigTrack> Play(std::string_view clip, bool loop = false);
  // After the clips before it have each completed once.
  Ptr<RigTrack> Queue(std::string_view clip, bool loop = false);
  // Back to the rest pose, at once.
  void Stop();
  // Null when stopped.
  Ptr<RigTrack> Current() const { return _playing.empty() ? nullptr : _playing.back().Track; }
  // How long the fade from one clip into another takes; 0 is a cut.
  void SetMix(std::string_view from, std::string_view to, float seconds);
  // Lets that much of the figure's own time pass. Every frame does this by itself.
  void Advance(float seconds);

  // With the clip's name, after the track's own event. A handler may play another clip.
  Event<std::string> Completed;
  float TimeScale = 1;

  // Looks

  // The drawing's own parts, with those of each skin over them in turn. An empty name is no skin; an unknown one is
  // logged as an error and skipped.
  void SetSkins(std::initializer_list<std::string_view> skins);
  void SetSkin(std::string_view skin) { SetSkins({skin}); }

  Vec2 Scale{1, 1};  // Of the figure alone, not of the node's children. A negative x flips it.
  Color Tint = White;
  BlendMode Blend = BlendMode::Alpha;
  float Flash = 0;  // 1 is a white silhouette.
  bool Grey = false;

  void Draw(DrawList& list) override;

  // Bones. Naming one that the rig lacks throws.

  bool HasBone(std::string_view bone) const { return _data && _data->FindBone(bone); }
  // Its pivot in the node's units, at rest.
  Vec2 RestPosition(std::string_view bone) const;
  // Its pivot in the world, as the figure stands now.
  Vec2 BonePosition(std::string_view bone);
  // The upright rectangle in the world that its shown parts cover as the figure stands now; empty when it shows none.
  Rect Area();
  // The same over one lap of all that it plays now, its clip and the motions of its bones (a plume that flickers above
  // a head that bobs), as it will stand where it stands: what is kept clear of it for as long as it plays on stays
  // clear. Its clocks stay as they are.
  Rect Reach();

 private:
  struct Playing {
    const RigClip* Clip;
    Ptr<RigTrack> Track;
    float FadeIn = 0, Age = 0;
  };
  struct Mix {
    const RigClip *From, *To;
    float Seconds;
  };
  // Takes a point of the drawing to where its bone has carried it, in the node's units.
  struct Placement {
    Affine Transform;
    float Alpha = 1;
  };

  void OnUpdate() override;

  Playing Prepare(std::string_view clip, bool loop) const;
  void Begin(Playing next);
  void DropQueue();
  float MixBetween(const RigClip* from, const RigClip* to) const;
  void Sample(const Playing* playing, std::vector<BonePose>& pose) const;
  void MixClips();
  BonePose MotionOf(const RigData::Bone& bone) const;
  void PlaceBones();
  // How long all that it plays now takes to come round once: the longest of its clip and of its bones' motions.
  float Lap() const;
  void DrawParts(DrawList& list, Paint paint) const;

  Ptr<const RigData> _data;
  std::vector<const Sprite*> _pictures;  // For each part.
  std::vector<Playing> _playing;         // The last is the current one; those before it stand still and fade out.
  std::deque<Playing> _queue;
  std::vector<Mix> _mixes;
  double _motionTime = 0;
  std::vector<BonePose> _pose, _incoming;
  std::vector<Placement> _placements;
};

}  // namespace bw
