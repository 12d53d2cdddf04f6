// Input for code that would rather ask than subscribe.
#pragma once

#include <map>

#include "engine/async/loop.h"
#include "engine/core/ref.h"
#include "engine/platform/input.h"

namespace bw::UI {

class IInputExecutor {
 public:
  virtual ~IInputExecutor() = default;

  // The platform reports keystrokes, not keys held: a key is down for one frame and comes up in the next.
  virtual bool GetKey(KeyCode key) const = 0;
  virtual bool GetKeyDown(KeyCode key) const = 0;
  virtual bool GetKeyUp(KeyCode key) const = 0;
  // A button is the finger of that number; the mouse is finger 0.
  virtual bool GetMouseButton(int id) const = 0;
  virtual bool GetMouseButtonDown(int id) const = 0;
  virtual bool GetMouseButtonUp(int id) const = 0;
  virtual Vec2 MousePosition() const = 0;
  virtual Vec2 MouseScrollDelta() const = 0;
  virtual bool TouchSupported() const = 0;
  virtual int TouchCount() const = 0;
  virtual Touch GetTouch(int index) const = 0;
};

class DefaultInputExecutor final : public Scoped, public IInputExecutor {
 public:
  explicit DefaultInputExecutor(Input& input);

  bool GetKey(KeyCode key) const override { return GetKeyDown(key); }
  bool GetKeyDown(KeyCode key) const override { return Happened(_keyFrames, key, 0); }
  bool GetKeyUp(KeyCode key) const override { return Happened(_keyFrames, key, 1); }
  bool GetMouseButton(int id) const override { return _touches.contains(id); }
  bool GetMouseButtonDown(int id) const override { return Happened(_downFrames, id, 0); }
  bool GetMouseButtonUp(int id) const override { return Happened(_upFrames, id, 0); }
  Vec2 MousePosition() const override { return _position; }
  Vec2 MouseScrollDelta() const override;
  bool TouchSupported() const override { return true; }
  int TouchCount() const override { return static_cast<int>(_touches.size()); }
  Touch GetTouch(int index) const override;

 private:
  template <class Id>
  static bool Happened(const std::map<Id, int64_t>& frames, Id id, int framesAgo) {
    return frames.contains(id) && frames.at(id) == Time::Frame() - framesAgo;
  }
  void OnTouch(const Touch& touch);

  std::map<KeyCode, int64_t> _keyFrames;
  std::map<int, int64_t> _downFrames, _upFrames;
  std::map<int, Touch> _touches;
  Vec2 _position;
  float _notches = 0;
  int64_t _wheelFrame = -1;
};

// Answers false and zero while there is no executor.
namespace InputManager {

void SetInputExecutor(Ref<IInputExecutor> inputExecutor);
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetMouseButton(int id);
bool GetMouseButtonDown(int id);
bool GetMouseButtonUp(int id);
Vec2 MousePosition();

}  // namespace InputManager
}  // namespace bw::UI
