// The words that rise over one fighter: a critical hit, a dodge, a heal, a stat that has changed. Words that are up at
// once, over one fighter or over several, never cover each other, nor the damage numbers beside them.
#pragma once

#include <optional>

#include "engine/async/task.h"
#include "run/level/combat_records.h"
#include "run_ui/overlays/overlay_canvas.h"
#include "run_ui/overlays/text_queue.h"

namespace bw::ui {
class Image;
class Label;
}  // namespace bw::ui

namespace bw::UI {

class DamageCanvas;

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

  // Its letters and arrow, in the space of `space`; none while it has no letters.
  std::optional<Rect> AreaIn(const Node& space);
  // Raises it that much higher, measured in the space of `space`, for the rest of its rise and its time.
  void Lift(float by, const Node& space);
  double ShownAt() const { return _shownAt; }

  // From `Init` until it has faded.
  bool IsActive = false;

 private:
  void Place();

  Parts _parts;
  float _risen = 0, _lift = 0;
  double _shownAt = 0;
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

// Keeps the words of all its panels apart: the youngest stand where they rise, and an older one that one of them meets
// is lifted clear of it. A word that meets a damage number is lifted clear of it as well: a number is seen for a second
// at most, and is put where it meets no other number, so it never makes way.
class StatusesCanvas final : public OverlayCanvas<StatusPanel> {
 public:
  StatusesCanvas();

  void KeepClearOf(Ref<DamageCanvas> numbers) { _numbers = std::move(numbers); }

 private:
  // After the words, the numbers and the fighters under them have moved in this frame.
  void OnLateUpdate() override;

  Ref<DamageCanvas> _numbers;
};

}  // namespace bw::UI
