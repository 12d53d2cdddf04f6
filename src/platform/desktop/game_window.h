// The phone-shaped window. The game's screen is the largest part of it that is between 9:16 and 9:21, counted in real
// pixels; the rest is bars.
#pragma once

#include "engine/core/math.h"
#include "platform/drawing/painter.h"

namespace bw {

class GameWindow {
 public:
  GameWindow();

  // Follows the window's size into `Screen`. Call it before each frame.
  void Measure();
  bool IsMinimised() const;

  // From SDL's window coordinates, which on a dense display are not pixels.
  Vec2 ToScreen(float x, float y) const;
  // From fractions of the window, in which SDL reports fingers.
  Vec2 FractionToScreen(float x, float y) const;

  void Draw(const DrawList& list) { _painter.Draw(list, _area); }
  Painter& GetPainter() { return _painter; }

 private:
  sdl::Video _video;
  sdl::Owned<SDL_Window> _window;
  Painter _painter;
  Vec2 _points, _pixels;
  SDL_Rect _area{};
};

}  // namespace bw
