// Translates what SDL reports into the application's touches, keys, focus and pause.
#pragma once

#include <map>
#include <optional>

#include "engine/platform/input.h"
#include "platform/drawing/sdl.h"

namespace bw {

class Application;
class GameWindow;

class WindowEvents {
 public:
  WindowEvents(const GameWindow& window, Application& application);

  // Passes on all that has happened since the last call.
  void Pump();
  bool CloseRequested() const { return _closeRequested; }

 private:
  // SDL's name for a finger on the glass; none for the mouse.
  using Pointer = std::optional<SDL_FingerID>;

  void Handle(const SDL_Event& event);
  void HandleKey(SDL_Keysym key);
  void HandleWindow(Uint8 change);
  void HandleTouch(Pointer pointer, TouchPhase phase, Vec2 position);
  int LowestFreeFinger() const;

  const GameWindow& _window;
  Application& _application;
  std::map<Pointer, Touch> _down;
  Vec2 _mouse;
  bool _closeRequested = false;
};

}  // namespace bw
