/*
 * Drains SDL's event queue and feeds the application touches, keys, text, wheel turns and focus.
 * Mouse and fingers take one path, HandleTouch, which uses the map of pointers now down to drop
 * events that belong to no touch and to give each touch a small finger number. Losing focus
 * empties that map.
 */
#include "platform/desktop/window_events.h"

#include <algorithm>

#include "engine/app/application.h"
#include "platform/desktop/game_window.h"

namespace bw {
namespace {

constexpr std::pair<SDL_Keycode, KeyCode> Keys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete}, {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},         {SDLK_F12, KeyCode::F12},
};

}  // namespace

WindowEvents::WindowEvents(const GameWindow& window, Application& application)
    : _window(window), _application(application) {
  // One tap is one touch: neither device may stand in for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void WindowEvents::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
  const auto finger = [&](TouchPhase phase) {
    HandleTouch(event.tfinger.fingerId, phase, _window.FractionToScreen(event.tfinger.x, event.tfinger.y));
  };
  const auto mouse = [&](TouchPhase phase, const auto& at) {
    // Noted even while the mouse hovers, because a wheel turn is fed with this position.
    _mouse = _window.ToScreen(static_cast<float>(at.x), static_cast<float>(at.y));
    HandleTouch(std::nullopt, phase, _mouse);
  };

  switch (event.type) {
    case SDL_FINGERDOWN: return finger(TouchPhase::Down);
    case SDL_FINGERMOTION: return finger(TouchPhase::Move);
    case SDL_FINGERUP: return finger(TouchPhase::Up);
    case SDL_MOUSEMOTION: return mouse(TouchPhase::Move, event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return mouse(event.button.state == SDL_PRESSED ? TouchPhase::Down : TouchPhase::Up, event.button);
    case SDL_MOUSEWHEEL: return _application.Feed(WheelTurn{_mouse, event.wheel.preciseY});
    case SDL_KEYDOWN: return HandleKey(event.key.keysym);
    case SDL_TEXTINPUT: return _application.Feed(std::string(event.text.text));
    case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
    // Stays set once raised; the application itself is told nothing here.
    case SDL_QUIT: _closeRequested = true;
  }
}

void WindowEvents::HandleKey(SDL_Keysym key) {
  // Returns before the table is searched. Ordinary letters are not in the table either: they
  // arrive as SDL_TEXTINPUT.
  if (key.sym == SDLK_v && key.mod & KMOD_CTRL) return _application.Feed(KeyCode::Paste);
  for (const auto& [code, meaning] : Keys)
    if (code == key.sym) _application.Feed(meaning);
}

void WindowEvents::HandleWindow(Uint8 change) {
  if (change == SDL_WINDOWEVENT_FOCUS_GAINED) _application.SetFocused(true);
  if (change != SDL_WINDOWEVENT_FOCUS_LOST) return;
  // The map is emptied before the cancels are fed, so a later move or release of the same pointer
  // finds no touch and is dropped. The application gets the cancels before it learns that the
  // focus is gone.
  for (const auto& [pointer, touch] : std::exchange(_down, {}))
    _application.Feed(Touch{TouchPhase::Cancel, touch.Position, touch.Finger});
  _application.SetFocused(false);
}

void WindowEvents::HandleTouch(Pointer pointer, TouchPhase phase, Vec2 position) {
  const bool wasDown = _down.contains(pointer);
  // Only a press of a pointer that is up, or a move or release of one that is down, goes on. A
  // second press without a release is dropped too.
  if (wasDown == (phase == TouchPhase::Down)) return;  // Hovering, or the rest of a cancelled touch.

  // A touch keeps the number it got when pressed, whatever other fingers do meanwhile.
  const Touch touch{phase, position, wasDown ? _down.at(pointer).Finger : LowestFreeFinger()};
  _down[pointer] = touch;
  if (phase == TouchPhase::Up) _down.erase(pointer);
  _application.Feed(touch);
}

// Numbers are reused: with 0 and 1 down, lifting 0 makes the next touch 0 again, while the other
// remains 1. With nothing down the result is 0.
int WindowEvents::LowestFreeFinger() const {
  int finger = 0;
  while (std::ranges::any_of(_down, [&](const auto& entry) { return entry.second.Finger == finger; })) ++finger;
  return finger;
}

}  // namespace bw
