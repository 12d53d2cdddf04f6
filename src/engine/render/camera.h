// An upright orthographic view of the world, centred on its node and filling the screen.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace bw {

class Camera final : public Component {
 public:
  // The one that the screen shows: the first that was enabled and still is. Null when there is none.
  static Camera* Main();

  // Takes a `Layer`. All are drawn to begin with.
  bool Draws(int layer) const { return CullingMask >> layer & 1; }
  void SetDraws(int layer, bool draws) { CullingMask = (CullingMask & ~(1u << layer)) | uint32_t{draws} << layer; }

  // From the world to the screen, which is measured in pixels from its bottom left.
  Affine View() const;
  Vec2 WorldToScreen(Vec2 world) const { return View().Apply(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse().Apply(screen); }
  Rect VisibleWorld() const;

  // Half the height of the view, in world units.
  float OrthographicSize = 1200;
  uint32_t CullingMask = ~0u;
  Color Background = Color::Hex(0x16323f);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace bw
