/*
 * Builds reward tiles and writes rewards on them. `BuildRewardTile` makes the nodes and binds
 * them, and `Init` then fills them, so it must come second. The equipment tile lets the base class
 * fill everything and then replaces the amount with a level. `AddRewardTile` does the whole path
 * in code, while `FindVisual` picks a prefab for callers that instantiate one.
 */
#include "ui/rewards/reward_tile.h"

#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_tooltips_controller.h"
#include "engine/ui/tweens.h"
#include "progression/equipment/equip_data.h"
#include "shell/tweens/ready_to_use_animations.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "ui/kit/buttons.h"

namespace bw::UI {

std::string CurrencyIcon(Core::CurrencyData::Types currency) {
  // The hard currency's picture goes by "Gold"; the others go by their enum name.
  return currency == Core::CurrencyData::Types::Hard ? "Gold" : EnumName(currency);
}

void RewardWindowObject::Init(const Ptr<Game::IReward>& reward) {
  // A rarity below Common is shown as Common.
  Tile().SetRarity(std::max(reward->Rarity, Game::Rarity::Common));
  Tile().Icon->Picture = _rewardController->GetSpriteForReward(*reward);
  const std::string amount = (_parts.useX ? "x" : "") + Core::DigitExtensions::FormatNumber(reward->Value);
  // Only currencies show an amount. For the rest the text is emptied, which also clears what an
  // earlier reward left.
  Tile().Amount->SetText(Game::CurrencyOf(reward->Type()) ? amount : "");

  if (_parts.description) {
    const auto item = reward.As<Game::EquipReward>();
    // Equipment without its `Equip` falls back to the reward's general name, as other rewards do.
    const bool isKnownItem = item && item->Equip;
    _parts.description->SetText(Localize(isKnownItem ? item->Equip->EquipModel->NameKey : reward->GetVisualNameKey()));
  }
  SubscribeClick(reward);
}

void RewardWindowObject::SubscribeClick(const Ptr<Game::IReward>& reward) {
  if (!_parts.button) return;
  // A second `Init` drops the old subscription first, or one tap would ask for the tooltips of
  // both rewards.
  _click.Dispose();
  // Captures `reward` by value: the reference passed in may be gone by the time of the tap.
  _click = _parts.button->Clicked.Subscribe(*this, [this, reward] {
    OnClicked();
    _tooltipsController->ShowTooltip(reward, _parts.button->GetNode());
  });
}

void RewardWindowObject::MakeShowAnimation(Sequence& sequence, float offset) {
  // Both tweens start at `offset`, so a caller can stagger several tiles within one sequence.
  sequence.Insert(offset, tween::Fade(CanvasGroup(), 1, 0.15f).From(0));
  sequence.Insert(offset, Core::ReadyToUseAnimations::DoBounceInSequence(*this, {1.2f, 1.2f}, {1, 1}, 0.16f, 0.1f));
}

void RewardEquipWindowObject::Init(const Ptr<Game::IReward>& reward) {
  RewardWindowObject::Init(reward);
  // Needs an `EquipReward`, as the result of the cast is used directly. A level of 0 is shown as
  // 1.
  const int level = std::max(reward.As<Game::EquipReward>()->Level, 1);
  Tile().Amount->SetText(Localize("equipment_level_text") + ToText(level));
}

void BuildRewardTile(RewardWindowObject& view, ui::Builder& ui, RewardTileOptions options) {
  RewardWindowObject::Parts parts{.canvasGroup = ui.Size(options.size).Group(), .useX = options.useX};
  const auto tile = kit::Tile(ui, Game::Rarity::Common, {}, options.size);
  parts.tile = tile;
  // Without a button `SubscribeClick` returns early, and the tile shows its reward but takes no
  // tap.
  if (options.tappable) parts.button = kit::Pressable(tile);
  if (options.named) {
    const auto style = theme::LightCaption.Colored(theme::Parchment).Aligned(ui::Top);
    // Hangs from the tile's lower edge, from 6 to 92 below it and 14 wider on either side.
    parts.description = ui.Label("", style).Named("Name").Span({0, 0}, {1, 0}, {-14, 6, -14, -92});
  }
  view.Bind(parts);
}

ui::Builder RewardTile(ui::Builder parent, RewardTileOptions options) {
  // Left unfilled: the caller still has to give it a reward through `Init`.
  auto root = parent.Box("RewardTile");
  BuildRewardTile(root.Add<RewardWindowObject>(), root, options);
  return root;
}

RewardWindowObject& AddRewardTile(Node& parent, const Ptr<Game::IReward>& reward, RewardTileOptions options) {
  auto root = ui::Builder(parent).Box("RewardTile");
  // The class is settled before building, by the same cast that `RewardEquipWindowObject` depends
  // on.
  RewardWindowObject& view =
      reward.As<Game::EquipReward>() ? root.Add<RewardEquipWindowObject>() : root.Add<RewardWindowObject>();
  BuildRewardTile(view, root, options);
  view.Init(reward);
  return view;
}

const Prefab& RewardVisualFinder::FindVisual(const Game::IReward& reward,
                                             const Game::RewardController& rewardController) const {
  // A visual for this reward type comes first, then the one for all types, then the controller's.
  // An entry that is present but empty counts as none.
  if (const Prefab* own = UniqueVisuals.Find(reward.Type()); own && *own) return *own;
  return UniqueVisual ? UniqueVisual : rewardController.GetVisual(reward);
}

}  // namespace bw::UI
