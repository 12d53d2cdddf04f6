// Fitting scene objects to screens of another shape than the one they were laid out for.
#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace bw {
class Camera;
}

namespace bw::Core {

namespace ScreenSize {

inline constexpr float TabletRatio = 4.f / 3, WideRatio = 16.f / 9, UltraWideRatio = 7.f / 3, DefaultRatio = 9.f / 16;

inline float Width() { return Screen::Size().x; }
inline float Height() { return Screen::Size().y; }
inline float Ratio() { return Width() / Height(); }
inline float SafeAreaWidth() { return Screen::SafeArea().width; }
inline float SafeAreaHeight() { return Screen::SafeArea().height; }
inline float SafeAreaRatio() { return SafeAreaWidth() / SafeAreaHeight(); }

inline bool UseTabletConstraint() { return Ratio() <= 5.f / 3; }
inline bool TabletOrLess() { return Ratio() <= TabletRatio; }
inline bool SmallerThanTablet() { return Ratio() < 1.32f; }
inline bool SmallerThanFhd() { return Ratio() < 1.76f; }

}  // namespace ScreenSize

// Shrinks its node on a screen that is narrower than the reference, or much wider, and lifts it by as much.
class TransformScaler final : public Component {
 public:
  // From `scaleFactorThreshold` times the reference's width on, the node loses `scaleMult` for each further time.
  TransformScaler(float scaleFactorThreshold, float scaleMult)
      : _scaleFactorThreshold(scaleFactorThreshold), _scaleMult(scaleMult) {}

  static float CalculateScaleFactor(Vec2 currentResolution);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void AdjustTransform();

  float _scaleFactorThreshold, _scaleMult;
  float _baseScale = 1;
  Vec2 _initialPosition, _lastScreenResolution;
};

// Stretches the battle's stage to the screen's width, and sets it a little above the middle.
class FightScaler final : public Component {
 public:
  // Without a target it places its own node.
  explicit FightScaler(Ref<Node> targetObject = {}) : _targetObject(targetObject ? targetObject : GetNode()) {}

  // Only the x of `intPos` counts. Without a camera nothing happens.
  void Init(const Camera* camera, Vec2 intPos);

 private:
  Ref<Node> _targetObject;
};

}  // namespace bw::Core
