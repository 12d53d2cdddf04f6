// The effects that are animated figures, not particles.
#pragma once

#include "abilities/effects/vfx.h"

namespace bw {
class Rig;
struct RigData;
}  // namespace bw

namespace bw::Game {

// Plays one of its clips, chosen at random, once on each of its figures.
class SpineVfx : public BaseVfx {
 public:
  SpineVfx(std::vector<Ref<Rig>> figures, std::vector<std::string> animations)
      : _figures(std::move(figures)), _animations(std::move(animations)) {}

  void Init(bool hasTransform, const std::string& bone) override;
  void Reset() override;

 protected:
  std::vector<Ref<Rig>> _figures;

 private:
  std::vector<std::string> _animations;
};

// One whose figure gets its rig after the template has been built.
class SpineRefVfx final : public SpineVfx {
 public:
  using SpineVfx::SpineVfx;
  void SetSkeletonData(Ptr<const RigData> data);

  // The name of that rig.
  std::string SkeletonDataReference;
};

// Its figure goes on as the template set it up for as long as it is shown.
class SpineLoopVfx final : public BaseVfx {};

// Enters, loops until it is hidden, and leaves.
class SequenceSpineVfx final : public BaseVfx {
 public:
  struct Clips {
    std::string Enter, Loop, Exit;
  };

  SequenceSpineVfx(Ref<Rig> figure, Clips clips) : _figure(std::move(figure)), _clips(std::move(clips)) {}

  void Init(bool hasTransform, const std::string& bone) override;
  void Hide(std::function<void()> callback) override;
  void Reset() override;

 private:
  Ref<Rig> _figure;
  Clips _clips;
};

}  // namespace bw::Game
