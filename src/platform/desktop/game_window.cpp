/*
 * Opens the window and keeps the geometry that drawing and input share. Measure stores the
 * window's size in points and in pixels and the game's area within it; the two conversions rely on
 * those values, so they are right only as of the latest Measure.
 */
#include "platform/desktop/game_window.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "platform/drawing/game_area.h"

namespace bw {
namespace {

// A width for a height of 1.
constexpr float Usual = 9.f / 20;
constexpr float ShareOfDisplay = 0.92f;
constexpr int SmallestHeight = 400;

SDL_Window* OpenWindow() {
  // Stands in if SDL cannot tell the display's bounds. At 1080 high, the window becomes 994 by
  // 447.
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const float height = static_cast<float>(display.h) * ShareOfDisplay;
  return SDL_CreateWindow("Brasswick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(height * Usual),
                          RoundToInt(height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// At least 1 each way, because ToScreen divides by the size.
Vec2 SizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0, height = 0;
  query(window, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

GameWindow::GameWindow() : _window(sdl::Own(OpenWindow(), "open a window")), _painter(*_window) {
  SDL_SetWindowMinimumSize(_window.get(), RoundToInt(SmallestHeight * Usual), SmallestHeight);
  Measure();
}

void GameWindow::Measure() {
  _points = SizeFrom(SDL_GetWindowSize, _window.get());
  _pixels = SizeFrom(SDL_GL_GetDrawableSize, _window.get());
  const Vec2 size = GameAreaIn(_pixels);
  const Vec2 bars = (_pixels - size) / 2;
  _area = {FloorToInt(bars.x), FloorToInt(bars.y), RoundToInt(size.x), RoundToInt(size.y)};
  // The area is stored before this return, since the bars can change while the game's size does
  // not, as when a window with side bars is widened.
  if (size == Screen::Size()) return;

  Screen::Current = {.Size = size};
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &Screen::Current.Dpi, nullptr, nullptr);
}

bool GameWindow::IsMinimised() const {
  return SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vec2 GameWindow::ToScreen(float x, float y) const { return FractionToScreen(x / _points.x, y / _points.y); }

// SDL counts y down from the window's top, the game up from the bottom of its area. In a window of
// 1000 by 1000 pixels the area is 563 wide and starts at x 218, so (0.5, 0.25) becomes (282, 750).
// A point in the bars falls outside the screen's range.
Vec2 GameWindow::FractionToScreen(float x, float y) const {
  return {x * _pixels.x - static_cast<float>(_area.x), static_cast<float>(_area.y + _area.h) - y * _pixels.y};
}

}  // namespace bw
