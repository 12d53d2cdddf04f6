// A slot machine with one pull. The three reels' gold adds up, and three of a kind triple it. The outcome is drawn as
// the window opens; the roll only shows it.
#pragma once

#include <array>

#include "run_ui/minigames/mini_game_window.h"
#include "run_ui/minigames/reel.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

// A reel of prizes, which are known by their digits: 1 is the small one, 3 the big one.
struct LuckSlotView {
  void Setup(int resultNumber);
  Tween Roll() const { return reel->Spin(NumOfCells() - 1, duration); }
  int NumOfCells() const;

  Ref<Reel> reel;
  float duration = 0;
  int reward = 0;
};

class LuckTreasure final : public MiniGameWindow {
 public:
  struct Parts {
    std::array<LuckSlotView, 3> slotViews;
    Ref<Node> slotsParent, x3Pic;
    // What each digit pays.
    std::array<Ref<ui::Label>, 3> payTable;
    Ref<ui::Label> textGL, textGold;
    Ref<ui::Button> roll;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  bool IsAvailable() const override;
  void OnRollClick();

 private:
  void MakeShowAnimation(Sequence& sequence) override;
  void GrantPrize() override;
  Task<> OnRollEnd(int reward);
  void CountUp();
  void ShowGold(int amount);
  int AmountOf(int digit) const;

  Parts _parts;
  bool _needX3 = false;
  size_t _slotsCount = 0;
  // Won so far, and shown so far.
  int _targetRewardAmount = 0, _tempRewardAmount = 0;
  Tween _rewardTween;
};

void BuildLuckTreasure(LuckTreasure& view, ui::Builder& ui);

}  // namespace bw::UI
