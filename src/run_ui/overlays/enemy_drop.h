// What flies out of an enemy: its gold, with its experience beside it, and then a line of text.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/events/event.h"
#include "run_ui/overlays/overlay_canvas.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

class EnemyDrop final : public Component {
 public:
  struct Line {
    Ref<ui::CanvasGroup> group;
    Ref<ui::Label> label;
  };
  struct Parts {
    Line gold, xp, text;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  // Cuts a running show short. Experience is shown only beside gold.
  void Show(int gold, int xp, const std::string& text);

  // The show is over.
  Event<Ref<EnemyDrop>> OnHide;

 private:
  Task<> Play(Scope& show, bool hasGold, bool hasXp, bool hasText);
  static Task<> Float(Scope& show, Line line);

  Parts _parts;
  Scope _show{GetScope()};
};

class DropsCanvas final : public OverlayCanvas<EnemyDrop> {
 public:
  DropsCanvas();
};

}  // namespace bw::UI
