/*
 * Turns the platform's input events into state that can be asked for at any moment in a frame. The
 * executor stamps each event with the frame number, so "went down" or "came up" is a comparison
 * with the current frame and nothing has to be reset. The free functions pass their questions on
 * to the one executor held here.
 */
#include "ui/input/input_manager.h"

namespace bw::UI {
namespace {

Ref<IInputExecutor> executor;

}  // namespace

DefaultInputExecutor::DefaultInputExecutor(Input& input) {
  input.Touched.Subscribe(*this, &DefaultInputExecutor::OnTouch);
  input.KeyPressed.Subscribe(*this, [this](KeyCode key) { _keyFrames[key] = Time::Frame(); });
  input.WheelTurned.Subscribe(*this, [this](const WheelTurn& turn) {
    // Turns within one frame add up: 1 and then 2 notches give 3, while the first turn of a later
    // frame starts again from 0. The old sum must be read before the frame is stamped below, or a
    // stale one would count as current.
    _notches = MouseScrollDelta().y + turn.Notches;
    _wheelFrame = Time::Frame();
  });
}

void DefaultInputExecutor::OnTouch(const Touch& touch) {
  _position = touch.Position;
  if (touch.Phase == TouchPhase::Down) {
    _downFrames[touch.Finger] = Time::Frame();
  } else if (!_touches.contains(touch.Finger)) {
    // A finger whose press was not seen here is not tracked, so its moves and its release are
    // dropped; the position above follows it all the same.
    return;
  }
  _touches.insert_or_assign(touch.Finger, touch);
  if (touch.Phase == TouchPhase::Up || touch.Phase == TouchPhase::Cancel) {
    // The release has its own stamp because the touch is forgotten here. A tap that begins and
    // ends in one frame therefore reads as both down and up, but not as held.
    _upFrames[touch.Finger] = Time::Frame();
    _touches.erase(touch.Finger);
  }
}

Vec2 DefaultInputExecutor::MouseScrollDelta() const { return {0, _wheelFrame == Time::Frame() ? _notches : 0}; }

// `index` is a place in the order of finger numbers, not a finger: with fingers 0 and 2 down,
// index 1 gives finger 2.
Touch DefaultInputExecutor::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) throw std::out_of_range("There is no such touch");
  return std::next(_touches.begin(), index)->second;
}

namespace InputManager {

void SetInputExecutor(Ref<IInputExecutor> inputExecutor) { executor = std::move(inputExecutor); }
bool GetKey(KeyCode key) { return executor && executor->GetKey(key); }
bool GetKeyDown(KeyCode key) { return executor && executor->GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return executor && executor->GetKeyUp(key); }
bool GetMouseButton(int id) { return executor && executor->GetMouseButton(id); }
bool GetMouseButtonDown(int id) { return executor && executor->GetMouseButtonDown(id); }
bool GetMouseButtonUp(int id) { return executor && executor->GetMouseButtonUp(id); }
Vec2 MousePosition() { return executor ? executor->MousePosition() : Vec2{}; }

}  // namespace InputManager
}  // namespace bw::UI
