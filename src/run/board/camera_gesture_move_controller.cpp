/*
 * Touches are added up in _drag as they arrive, and the late update turns the sum into
 * _screenDelta, applies it, and only then advances a glide towards _nextPosition. Drags and glides
 * both pass through TryMoveTo, which keeps the limits and tells whether the camera moved.
 * MoveCameraToAsync sets the position directly instead, and holds the other two off through
 * _isMoving.
 */
#include "run/board/camera_gesture_move_controller.h"

#include "engine/async/loop.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "ui/camera/camera_manager.h"

namespace bw::Game {
namespace {

// Less than this is no distance at all.
constexpr float Accuracy = 0.01f;
// The share of the remaining way that a glide covers in a second.
constexpr float SmoothMovingSpeed = 3;

}  // namespace

// Moves the camera at once, so that it cannot stay outside the new limits: with -100 and 100, a
// camera at y 250 jumps to 100.
void CameraGestureMoveController::SetMaxYPositions(float minY, float maxY) {
  _minY = minY;
  _maxY = maxY;
  MoveCameraInstantlyTo(CameraNode().Position());
}

void CameraGestureMoveController::SetFixedX(float x) {
  _fixedX = x;
  CameraNode().SetPosition({x, CameraNode().Position().y});
}

void CameraGestureMoveController::SmoothMoveTo(Vec2 newPos) {
  if (Distance(CameraNode().Position(), newPos) <= Accuracy) return;
  _nextPosition = newPos;
  // A drag that a limit has held up is stale by now.
  _screenDelta.reset();
}

// The speed becomes a duration, so 600 units at 300 a second take two seconds. A fixed x still
// replaces that of `position`. A glide under way is not cancelled and goes on afterwards.
Task<> CameraGestureMoveController::MoveCameraToAsync(Vec2 position, float speed) {
  const Vec2 from = CameraNode().Position(), to{_fixedX.value_or(position.x), position.y};
  _isMoving = true;
  co_await tween::Progress(*this, Distance(from, to) / speed,
                           [=, this](float t) { CameraNode().SetPosition(Lerp(from, to, t)); });
  _isMoving = false;
}

void CameraGestureMoveController::HandleFingerUpdate(const Finger& finger) {
  if (IsHeld() || finger.Delta.Length() <= Accuracy || finger.StartedOverGui || finger.IsOverGui) return;
  _screenDelta = finger.IsActive ? std::optional(finger.Delta) : std::nullopt;
}

void CameraGestureMoveController::OnCreate() { _input->Touched.Subscribe(*this, &CameraGestureMoveController::Track); }

// Follows the first finger down, and adds up its moves until the frame ends.
void CameraGestureMoveController::Track(const Touch& touch) {
  // A second finger cannot take over while the first is still down.
  if (touch.Phase == TouchPhase::Down && !(_drag && _drag->State.IsActive)) {
    _drag = Drag{touch.Finger, touch.Position, {.StartedOverGui = ui::Canvas::HitTest(touch.Position) != nullptr}};
  }
  if (!_drag || _drag->Id != touch.Finger || !_drag->State.IsActive) return;

  const Camera& camera = *_cameraManager->MainCamera;
  const Vec2 previous = std::exchange(_drag->ScreenPosition, touch.Position);
  // Both points are converted with the camera as it stands now, so its own movement since the last
  // touch does not count as the finger's.
  _drag->State.Delta += camera.ScreenToWorld(touch.Position) - camera.ScreenToWorld(previous);
  _drag->State.IsOverGui = ui::Canvas::HitTest(touch.Position) != nullptr;
  _drag->State.IsActive = touch.Phase == TouchPhase::Down || touch.Phase == TouchPhase::Move;
}

void CameraGestureMoveController::OnLateUpdate() {
  if (_drag) {
    HandleFingerUpdate(_drag->State);
    // Cleared once handed over, or the same movement would be applied again in the next frame.
    _drag->State.Delta = {};
  }
  if (IsMovingByGestures) HandleScreenDelta();
  HandleSmoothMove();
}

void CameraGestureMoveController::HandleScreenDelta() {
  if (IsHeld()) _screenDelta.reset();
  // The camera goes against the finger, so that the board goes with it: a drag of 30 up lowers the
  // camera by 30. A refused delta is kept and tried again until it succeeds, is replaced or is
  // dropped.
  if (!_screenDelta || !TryMoveTo(CameraNode().Position() - *_screenDelta)) return;
  _screenDelta.reset();
  // The tail of a glide would pull the board out from under the finger.
  _nextPosition.reset();
}

void CameraGestureMoveController::HandleSmoothMove() {
  if (IsHeld() || !_nextPosition) return;
  const Vec2 position = CameraNode().Position();
  const bool isThere = Distance(position, *_nextPosition) <= Accuracy;
  // At 60 frames a second a step covers about 5% of the remaining way. A limit or a fixed x can
  // put the target out of reach, so a refused move ends the glide as well.
  if (isThere || !TryMoveTo(LerpUnclamped(position, *_nextPosition, Time::Delta() * SmoothMovingSpeed)))
    _nextPosition.reset();
}

bool CameraGestureMoveController::TryMoveTo(Vec2 position) {
  const Vec2 from = CameraNode().Position(), to = Constrained(position);
  if (Approximately(from.x, to.x) && Approximately(from.y, to.y)) return false;
  CameraNode().SetPosition(to);
  return true;
}

Vec2 CameraGestureMoveController::Constrained(Vec2 position) const {
  // The lower limit is applied last and wins if the two cross: with a minimum of 10 and a maximum
  // of -20, the result is 10.
  return {_fixedX.value_or(position.x), std::max(std::min(position.y, _maxY), _minY)};
}

Node& CameraGestureMoveController::CameraNode() const { return _cameraManager->MainCamera->GetNode(); }

}  // namespace bw::Game
