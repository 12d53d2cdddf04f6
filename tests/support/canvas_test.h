// A fixture with a canvas on a 1080 x 2400 screen, and a finger. Points are the canvas's own, from its middle.
#pragma once

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"

namespace bw {

class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    Screen::Current = {};
    container.BindInstance(input);
  }

  // For a test that does not install the game's own canvas.
  static ui::Builder BareCanvas() {
    auto& camera = Stage::Root().AddChild("Camera").Add<Camera>();
    Stage::Root().AddChild("Events").Add<ui::EventSystem>();
    return Stage::Root().AddChild("Canvas").Add<ui::Canvas>(camera).GetNode();
  }

  void Feed(TouchPhase phase, Vec2 point, int finger = 0) {
    input.Feed(Touch{phase, point + Screen::Size() / 2, finger});
    Step();
  }
  void Tap(Vec2 point) {
    Feed(TouchPhase::Down, point);
    Feed(TouchPhase::Up, point);
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Feed(TouchPhase::Down, from);
    for (int i = 1; i <= frames; ++i) Feed(TouchPhase::Move, Lerp(from, to, static_cast<float>(i) / frames));
    Feed(TouchPhase::Up, to);
  }

  Input input;
};

}  // namespace bw
