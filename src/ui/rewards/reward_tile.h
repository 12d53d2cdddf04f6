// One reward on a framed tile, as every screen shows it: its icon, its amount, and a tooltip when it is tapped.
//
//   Ref<RewardWindowObject> prize = RewardTile(row, {.size = 160});  // in a template; later prize->Init(reward)
//   AddRewardTile(*_rewardsParent, reward);                           // at run time, one for each reward of a list
#pragma once

#include <string>

#include "economy/rewards/reward.h"
#include "engine/core/inject.h"
#include "ui/kit/displays.h"

namespace bw {
class Sequence;
}
namespace bw::Game {
class RewardController;
class RewardTooltipsController;
}  // namespace bw::Game

namespace bw::UI {

// The name of the sprite that stands for a currency.
std::string CurrencyIcon(Core::CurrencyData::Types currency);

class RewardWindowObject : public Component {
 public:
  struct Parts {
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<kit::TileView> tile;
    Ref<ui::Label> description;  // may be absent, as may the button
    Ref<ui::Button> button;
    bool useX = false;  // "x25" in place of "25"
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  // May be called again, for another reward.
  virtual void Init(const Ptr<Game::IReward>& reward);
  void MakeShowAnimation(Sequence& sequence, float offset);
  ui::CanvasGroup& CanvasGroup() const { return *_parts.canvasGroup; }
  kit::TileView& Tile() const { return *_parts.tile; }

  Event<> OnClicked;

 private:
  void SubscribeClick(const Ptr<Game::IReward>& reward);

  Inject<Game::RewardController> _rewardController;
  Inject<Game::RewardTooltipsController> _tooltipsController;
  Parts _parts;
  Subscription _click;
};

// Shows an item's level in place of an amount.
class RewardEquipWindowObject : public RewardWindowObject {
 public:
  void Init(const Ptr<Game::IReward>& reward) override;
};

struct RewardTileOptions {
  float size = 200;
  bool useX = false;
  bool named = false;    // with the reward's name hanging underneath, for a dark ground
  bool tappable = true;  // for the tooltip
};

// A tile that can show any reward.
ui::Builder RewardTile(ui::Builder parent, RewardTileOptions options = {});
RewardWindowObject& AddRewardTile(Node& parent, const Ptr<Game::IReward>& reward, RewardTileOptions options = {});
// For a template whose root is a tile, or a class derived from one.
void BuildRewardTile(RewardWindowObject& view, ui::Builder& ui, RewardTileOptions options);

// Chooses a reward's template: the view's own for that type, else its own for all types, else the configured one.
struct RewardVisualFinder {
  OrderedMap<Game::RewardType, Prefab> UniqueVisuals;
  Prefab UniqueVisual;

  const Prefab& FindVisual(const Game::IReward& reward, const Game::RewardController& rewardController) const;
};

}  // namespace bw::UI
