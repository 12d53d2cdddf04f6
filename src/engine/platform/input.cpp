/*
 * Holds raw input until the frame's input phase, then raises it in order.
 */
#include "engine/platform/input.h"

#include <algorithm>

#include "engine/async/loop.h"
#include "engine/core/log.h"

namespace bw {

Input::Input() {
  Loop::Current().Every(Phase::Input, *this, [this] { Deliver(); });
}

bool Input::WentDown(KeyCode key) const { return std::ranges::count(_wentDown, key) > 0; }

void Input::Deliver() {
  _wentDown.clear();
  // The queue is emptied before any handler runs, so input fed by a handler waits for the next
  // delivery.
  for (const Raw& raw : std::exchange(_waiting, {}))
    Guarded([&] { std::visit([this](const auto& happened) { Raise(happened); }, raw); });
}

void Input::Raise(KeyCode key) {
  _wentDown.push_back(key);
  KeyPressed(key);
}

}  // namespace bw
