// The words that rise over one fighter: a critical hit, a dodge, a heal, a stat that has changed.
#pragma once

#include "engine/async/task.h"
#include "run/level/combat_records.h"
#include "run_ui/overlays/overlay_canvas.h"
#include "run_ui/overlays/text_queue.h"

namespace bw::ui {
class Image;
class Label;
}  // namespace bw::ui

namespace bw::UI {

// One word, with an arrow for a stat that rose or fell.
class StatusItem final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> text;
    Ref<ui::CanvasGroup> group;
    Ref<ui::Image> arrowUp, arrowDown;
  };

  explicit StatusItem(Parts parts) : _parts(std::move(parts)) {}

  void Init(std::string text, Color color, bool showArrow, float value);
  Task<> PlayAppearAnimation();
  void Hide();

  // From `Init` until it has faded.
  bool IsActive = false;

 private:
  Parts _parts;
};

class StatusPanel final : public TextQueue<Game::StatusTask> {
 public:
  static constexpr float DelayBetweenTexts = 1;

  StatusPanel() : TextQueue(DelayBetweenTexts) {}
  void Bind(std::vector<Ref<StatusItem>> items) { _statusItems = std::move(items); }
  // A value of 0 is left out.
  void ShowText(Game::ViewStatusType type, float value) { Enqueue({.ViewStatusType = type, .Value = value}); }

 private:
  void Present(const Game::StatusTask& task) override;

  std::vector<Ref<StatusItem>> _statusItems;
};

class StatusesCanvas final : public OverlayCanvas<StatusPanel> {
 public:
  StatusesCanvas();
};

}  // namespace bw::UI
