// Twelve hatches hide four prizes of each size. Every one that is opened lights a lamp on the strip of its size, and
// the first strip to fill is the gold won.
#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/prefab.h"
#include "run_ui/minigames/mini_game_window.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

// Small is the zero value, so a reward type initialised with {} reads as Small until it is set.
enum class TreasureRewardType { Small, Normal, Large };

class TreasureSlotView final : public Component {
 public:
  struct Parts {
    Ref<ui::Button> hidePanel;
    OrderedMap<TreasureRewardType, Ref<Node>> prizeViews;
  };

  // Subscribes the hatch to Open, but the slot ignores taps until Construct has given it a type
  // and enabled it.
  explicit TreasureSlotView(Parts parts);

  void Construct(TreasureRewardType type);
  void Enable(bool value);
  void Open();

  TreasureRewardType RewardType() const { return _rewardType; }
  bool IsOpened() const { return _isOpened; }

  // Raised at most once, when the hatch opens.
  Event<> OnClick;

 private:
  Inject<ISoundManager> _soundManager;
  Parts _parts;
  TreasureRewardType _rewardType{};
  bool _isOpened = false, _isEnabled = false;
};

// The strip of one size of prize.
class TreasureRewardPanelView final : public Component {
 public:
  static constexpr int Icons = 3;

  TreasureRewardPanelView(std::vector<Ref<Node>> rewardIcons, Ref<ui::Label> amountText)
      : _rewardIcons(std::move(rewardIcons)), _amountText(amountText) {}

  void SetAmount(int gold);
  void SetNextRewardIconActive();

  Event<> OnComplete;

 private:
  std::vector<Ref<Node>> _rewardIcons;
  Ref<ui::Label> _amountText;
  // How many lamps are lit, and so the index of the next one to light.
  size_t _iconIndex = 0;
};

class TreasureWindow final : public MiniGameWindow {
 public:
  // The divisor is the number of prize sizes: 12 / 3 gives 4 of each. Another size would need it
  // changed, or the slots would no longer add up to MaxSlots.
  static constexpr int MaxSlots = 12, MaxOfEachType = MaxSlots / 3;
  static_assert(TreasureRewardPanelView::Icons <= MaxOfEachType, "A longer strip could never fill");

  struct Parts {
    Ref<Node> grid;
    Prefab slot;
    OrderedMap<TreasureRewardType, Ref<TreasureRewardPanelView>> rewardPanelViews;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  // Stays true while hatches are being opened and turns false as soon as a strip fills, before the
  // gold is offered.
  bool IsAvailable() const override { return !_isGameOver; }
  const std::vector<Ref<TreasureSlotView>>& SlotViews() const { return _slotViews; }

 private:
  void MakeShowAnimation(Sequence& sequence) override;
  void GrantPrize() override;
  static std::vector<TreasureRewardType> GenerateRandomRewards();
  void OnSlotClick(const TreasureSlotView& slot);
  void OnRewardComplete(TreasureRewardType type);
  Task<> ShowReward(TreasureRewardType type);
  int GetRewardAmount(TreasureRewardType type) const;

  Parts _parts;
  // In the order they were dealt, which is also the order they pop in.
  std::vector<Ref<TreasureSlotView>> _slotViews;
  // Means something only once ShowReward has set it; until then it reads as Small.
  TreasureRewardType _wonReward{};
  bool _isGameOver = false;
};

void BuildTreasureWindow(TreasureWindow& view, ui::Builder& ui);

}  // namespace bw::UI
