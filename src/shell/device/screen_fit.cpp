/*
 * Compares the screen's shape with a 1080 by 2400 reference and scales nodes to match. One
 * component checks the screen size in every update and adjusts its node when it changes; the other
 * places its target once per Init() call, using the camera's world coordinates.
 */
#include "shell/device/screen_fit.h"

#include "engine/render/camera.h"

namespace bw::Core {
namespace {

constexpr Vec2 ReferenceResolution{1080, 2400};
// How far below the top of the safe area the stage stands, as a share of that height.
constexpr float StageTopOffset = 0.4f;

}  // namespace

// 1 means the reference's shape, less is narrower. 1536 by 2048 gives 0.75 / 0.45, about 1.67.
float TransformScaler::CalculateScaleFactor(Vec2 currentResolution) {
  return (currentResolution.x / currentResolution.y) / (ReferenceResolution.x / ReferenceResolution.y);
}

void TransformScaler::OnCreate() {
  // Scale and position are remembered once, so that repeated adjustments start from the layout and
  // do not pile up.
  _baseScale = GetNode().LocalScale().x;
  _initialPosition = GetNode().Position();
  AdjustTransform();
}

void TransformScaler::OnUpdate() {
  if (Screen::Size() != _lastScreenResolution) AdjustTransform();
}

void TransformScaler::AdjustTransform() {
  // Stored before the early return, or OnUpdate() would come back here in every frame.
  _lastScreenResolution = Screen::Size();
  const float factor = CalculateScaleFactor(_lastScreenResolution);
  if (factor > 1 && factor < _scaleFactorThreshold) return;

  // With a base of 1, a factor of 0.9 gives 0.9 and a lift of 0.1. With a threshold of 1.2 and a
  // multiplier of 0.5, a factor of 1.6 gives 0.8 and a lift of 0.2.
  const float scale = factor <= 1 ? _baseScale * factor : _baseScale - (factor - _scaleFactorThreshold) * _scaleMult;
  GetNode().SetLocalScale(scale);
  GetNode().SetPosition(_initialPosition + Vec2{0, _baseScale - scale});
}

void FightScaler::Init(const Camera* camera, Vec2 intPos) {
  if (!camera) return;
  const Vec2 origin = camera->ScreenToWorld({0, 0});
  const Vec2 extent = camera->ScreenToWorld({ScreenSize::Width(), ScreenSize::SafeAreaHeight()}) - origin;
  _targetObject->SetLocalScale(extent.x / ReferenceResolution.x);
  // The height is 0.6 of the way up: an origin at -5 and an extent of 10 give 1.
  _targetObject->SetPosition({intPos.x, origin.y + extent.y * (1 - StageTopOffset)});
}

}  // namespace bw::Core
