// The words that rise over one fighter: a critical hit, a dodge, a heal, a stat that has changed. Words that are up at
// once, over one fighter or over several, never cover each other, nor the damage numbers beside them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

// Lifts boxes clear of each other. Each of the rising, in turn, goes up to the lowest place at or above its own where
// it meets, by `gap`, none of the fixed boxes and none of the rising before it, as they stand by then: lifted past one,
// it is clear of it for good, so that place is the one that lifting past whatever it meets, again and again, comes to.
// A box looks only at those in the columns it spans, so the work grows with the boxes while few of them share a column.
class LiftClear {
 public:
  // How far each of `rising` goes up.
  const std::vector<float>& Lifts(std::span<const Rect> rising, std::span<const Rect> fixed, float gap);

 private:
  // Grown by the gap: a box meets another when it meets its room.
  std::vector<Rect> _rooms;
  std::vector<std::vector<uint32_t>> _columns;
  // Which box last looked at each room, so that a room in several of its columns is looked at once.
  std::vector<uint32_t> _lookedAt;
  std::vector<uint32_t> _near;
  std::vector<float> _lifts;
};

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
// at most, and is put where it meets no other number, so it never makes way. It keeps the words that are up as they
// are shown and as they fade, and does nothing while none of them, and none of the numbers, has moved.
class StatusesCanvas final : public OverlayCanvas<StatusPanel> {
 public:
  StatusesCanvas();

  void KeepClearOf(Ref<DamageCanvas> numbers) { _numbers = std::move(numbers); }
  // Shown in this frame by one of its panels.
  void Showing(StatusItem& word, const StatusPanel& panel);

 private:
  struct Shown {
    Ref<StatusItem> word;
    // When it was shown, and its panel's place on the canvas, negated.
    std::pair<double, int> order = {};
    // Where the last pass left it.
    std::optional<Rect> area = {};
  };

  // After the words, the numbers and the fighters under them have moved in this frame.
  void OnLateUpdate() override;

  Ref<DamageCanvas> _numbers;
  // The youngest first, and among those shown in one frame, in the order of their panels.
  std::vector<Shown> _shown;
  // The numbers as the last pass saw them, and whether a word has come or gone since.
  std::vector<Rect> _numbersSeen, _numbersNow;
  bool _changed = false, _unsorted = false;
  LiftClear _lift;
  std::vector<Rect> _areas;
  std::vector<size_t> _placed;
};

}  // namespace bw::UI
