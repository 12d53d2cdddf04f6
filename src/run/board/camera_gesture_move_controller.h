// Moves the camera over the board, never beyond its limits: under a dragging finger, at once, or gliding to a point.
#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/scene/node.h"

namespace bw {
class Input;
struct Touch;
}  // namespace bw
namespace bw::UI {
class CameraManager;
}

namespace bw::Game {

class CameraGestureMoveController final : public Component {
 public:
  // What a finger has done in one frame.
  struct Finger {
    // In world units, so that the board keeps up with the finger on any screen.
    Vec2 Delta;
    bool IsActive = true;
    bool StartedOverGui = false;
    bool IsOverGui = false;
  };

  void SetMaxYPositions(float minY, float maxY);
  float MinY() const { return _minY; }
  void SetFixedX(float x);
  void UnfixX() { _fixedX.reset(); }

  void MoveCameraInstantlyTo(Vec2 position) { CameraNode().SetPosition(Constrained(position)); }
  void SmoothMoveTo(Vec2 newPos);
  // At `speed` units a second, whatever the limits. Nothing else moves the camera meanwhile.
  Task<> MoveCameraToAsync(Vec2 position, float speed);
  // While it is blocked, drags are dropped and a glide waits.
  void BlockMoving(bool isBlocked) { _isMovingBlocked = isBlocked; }
  void HandleFingerUpdate(const Finger& finger);

  bool IsMoving() const { return _isMoving; }
  bool IsMovingBlocked() const { return _isMovingBlocked; }

  bool IsMovingByGestures = true;

 private:
  struct Drag {
    int Id;
    Vec2 ScreenPosition;
    Finger State;
  };

  void OnCreate() override;
  void OnLateUpdate() override;
  void Track(const Touch& touch);
  void HandleScreenDelta();
  void HandleSmoothMove();
  // False when the camera is there already, or at the limit on the way there.
  bool TryMoveTo(Vec2 position);
  Vec2 Constrained(Vec2 position) const;
  bool IsHeld() const { return _isMoving || _isMovingBlocked; }
  Node& CameraNode() const;

  Inject<UI::CameraManager> _cameraManager;
  Inject<Input> _input;
  float _minY = -4200, _maxY = 4200;
  std::optional<float> _fixedX;
  std::optional<Vec2> _nextPosition, _screenDelta;
  std::optional<Drag> _drag;
  bool _isMoving = false, _isMovingBlocked = false;
};

}  // namespace bw::Game
