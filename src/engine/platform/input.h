// Raw touches and keys. The platform feeds them in whenever they come; they are raised in order in the next frame's
// input phase. The mouse is one more finger.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/events/event.h"

namespace bw {

// `Cancel` ends a touch that the system took away; it is no tap.
enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
  TouchPhase Phase;
  Vec2 Position;  // On the screen.
  int Finger = 0;
};

// A turn of the mouse wheel, in notches; away from the player is positive.
struct WheelTurn {
  Vec2 Position;
  float Notches;
};

enum class KeyCode { Backspace, Delete, Enter, Escape, Left, Right, Paste, F12 };

class Input : public Scoped {
 public:
  // A string is typed text, in UTF-8.
  using Raw = std::variant<Touch, WheelTurn, KeyCode, std::string>;

  Input();

  void Feed(Raw raw) { _waiting.push_back(std::move(raw)); }
  // In this frame.
  bool WentDown(KeyCode key) const;

  Event<Touch> Touched;
  Event<WheelTurn> WheelTurned;
  Event<KeyCode> KeyPressed;
  Event<std::string> TextTyped;

 private:
  void Deliver();
  void Raise(Touch touch) { Touched(touch); }
  void Raise(WheelTurn turn) { WheelTurned(turn); }
  void Raise(KeyCode key);
  void Raise(const std::string& text) { TextTyped(text); }

  std::vector<Raw> _waiting;
  std::vector<KeyCode> _wentDown;
};

}  // namespace bw
