/*
 * Stages the opening of a chest as one timed sequence. PlayAnimation kills the running sequence,
 * resets the stage and picks the single or the multiple show by the opening's count; both fill the
 * prize grid, then schedule the chest, the prizes and the button for another opening on _sequence.
 * All times are seconds from the start of that sequence. _canClose turns false at the start and
 * true from a callback late in the show, so whoever handles closing can ask CanClose first.
 */
#include "home_ui/shop/chest_window.h"

#include "economy/rewards/reward_tooltips_controller.h"
#include "engine/rig/rig.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"
#include "home_ui/equipment/equip_item_view.h"
#include "shell/tweens/ready_to_use_animations.h"
#include "shell/util/display_names.h"
#include "state/locale/localization.h"
#include "ui/rewards/reward_tile.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/widgets/grid_by_center_layout_group.h"

namespace bw::UI {
namespace {

using Game::Rarity;

constexpr Vec2 ChestPlace{0, -400}, PrizePlace{0, 330};
// Comes to {0, -350}, just above the chest's centre, so a single prize rises 680 units to reach
// PrizePlace.
constexpr Vec2 PrizeStart = ChestPlace + Vec2{0, 50};
constexpr float SinglePrizeSize = 280, BundlePrizeSize = 184;

const char* GlowSkin(Rarity rarity) {
  switch (rarity) {
    case Rarity::Uncommon: return "green";
    case Rarity::Rare: return "blue";
    case Rarity::Epic: return "purple";
    // None and Common end up here, as does any rarity without a case of its own.
    default: return "grey";
  }
}

// Null for anything but an item that the catalogue knows.
Ptr<Game::EquipData> ItemOf(const Ptr<Game::IReward>& reward) {
  const auto item = reward.As<Game::EquipReward>();
  return item ? item->Equip : nullptr;
}

}  // namespace

// Neither this nor Hide is a coroutine, so the service call runs at once, before the base class
// starts its own showing or hiding.
Task<> ChestWindow::Show() {
  _service->Init(*this, Argument);
  return BaseUIController::Show();
}

Task<> ChestWindow::Hide() {
  _service->Dispose();
  return BaseUIController::Hide();
}

void ChestWindow::PlayAnimation(const Game::ChestOpening& opening) {
  _canClose = false;
  // The old sequence must go before the stage is cleared: its callbacks and tweens refer to prizes
  // that ResetStage destroys, and one of them would set _canClose too early.
  _sequence.Kill();
  _sequence = Sequence(*this);

  ResetStage(opening);
  opening.Count == 1 ? OneItemAnimation(opening.Reward.rewards) : MultiplyItemAnimation(opening.Reward.rewards);
}

void ChestWindow::ResetStage(const Game::ChestOpening& opening) {
  const ChestLook& look = ChestLook::Of(opening.ChestType);
  _parts.chest->SetSkin(look.Skin);
  _parts.chest->Stop();
  _parts.rays->Tint = look.Light.WithAlpha(0.4f);

  // Old prizes are switched off as well as destroyed, so that they neither show nor take up cells
  // beside the new ones should the destruction take effect later.
  for (Node* prize : _parts.rewardParent->Children()) prize->SetActive(false);
  _parts.rewardParent->DestroyChildren();
  _parts.sparks->DestroyChildren();
  SetActive(_parts.itemGlow, false);
  SetActive(_parts.nameGroup, opening.Count == 1);

  _parts.again->SetCount(opening.Count);
  // Scaled to nothing until BounceIn brings it back near the end of either show.
  _parts.again->GetNode().SetLocalScale(0);
}

// Returns the grid cell, not the tile within it, so callers can scale and fade the whole prize. An
// item gets an equipment tile that opens a tooltip when tapped; the handler keeps its own pointer
// to the reward and is subscribed on behalf of the tile it refers to. Other rewards get the plain
// tile.
Node& ChestWindow::AddPrize(const Ptr<Game::IReward>& reward, float size) {
  const auto cell = ui::Builder(*_parts.rewardParent).Box("Prize");
  if (const auto item = ItemOf(reward)) {
    auto& tile = ItemTile(cell, size).Get<EquipItemView>();
    tile.Init(item);
    tile.Clicked.Subscribe(tile, [this, reward, &tile] { _tooltipsController->ShowTooltip(reward, tile.GetNode()); });
  } else {
    AddRewardTile(cell.GetNode(), reward, {.size = size});
  }
  return cell.GetNode();
}

// Without an item the name is that of the reward's type and the rarity line is blank, so its tint
// is left alone. The glow follows the reward's rarity in both cases.
void ChestWindow::NamePrize(const Ptr<Game::IReward>& reward) {
  const auto item = ItemOf(reward);
  _parts.itemName->SetText(item ? Localize(item->EquipModel->NameKey)
                                : Core::LocaleHelper::GetRewardName(reward->Type()));
  _parts.rarity->SetText(item ? Core::LocaleHelper::GetRarityName(reward->Rarity) : "");
  if (item) _parts.rarity->Tint = Core::ColorHelper::GetRarityColor(reward->Rarity);
  _parts.itemGlow->SetSkin(GlowSkin(reward->Rarity));
}

// A chest that holds several things is named after the last of them.
void ChestWindow::OneItemAnimation(const Game::RewardList& rewards) {
  // Here the opening's count is 1, but the chest may still yield several rewards; a lone one is
  // drawn at 280, several at 184 to fit the grid.
  for (const auto& reward : rewards) AddPrize(reward, rewards.size() == 1 ? SinglePrizeSize : BundlePrizeSize);
  NamePrize(rewards.at(rewards.size() - 1));
  _parts.nameGroup->GetNode().SetLocalScale(0);

  // The lid sound falls at 0.3 + 0.4 = 0.7, the moment the prizes start to rise. They turn visible
  // from 0.8, so the first tenth of a second of the rise is hidden.
  OpenChestAt(0.3f, 1.6333f);
  _sequence.InsertCallback(0.3f, [this] { SetActive(_parts.itemGlow, true); })
      .Insert(0.7f, tween::AnchoredMove(_parts.prizeGroup, PrizePlace, 0.33f).From(PrizeStart).SetEase(Ease::InOutSine))
      .Insert(0.8f, tween::Fade(*_parts.prizeGroup, 1, 0.1f).From(0))
      .Insert(0.8f, tween::Scale(_parts.prizeGroup, 1, 0.1f).From({0, 0}))
      .Insert(1.0f, tween::Fade(*_parts.nameGroup, 1, 0.11f).From(0))
      .Insert(1.1f, tween::Fade(*_parts.tapToContinue, 1, 0.15f).From(0))
      .InsertCallback(1.13f, [this] { _canClose = true; });
  BounceIn(1.0f, _parts.nameGroup->GetNode());
  BounceIn(1.3f, _parts.again->GetNode());
}

void ChestWindow::MultiplyItemAnimation(const Game::RewardList& rewards) {
  constexpr float Stagger = 0.05f;
  // Each prize runs 0.05 behind the one before. With ten, the last has a delay of 0.45: its spark
  // fires at 0.65 and its tile appears at about 1.12, well before closing is allowed at 1.7.
  for (float delay = 0; const auto& reward : rewards) {
    const Ref<Node> prize = AddPrize(reward, BundlePrizeSize);
    prize->SetLocalScale(0);
    // The prize's position is read when the callback fires, since the grid may not have placed the
    // new cell yet while this loop runs. The spark goes under its own parent, because in the
    // rewards node it would take up a grid cell.
    _sequence.InsertCallback(0.2f + delay, [this, prize, reward] {
      const auto spark = ui::Builder(*_parts.sparks).Box("Spark");
      spark.GetNode().SetPosition(prize->Position());
      auto& glow = spark.Add<Rig>("item_glow");
      glow.SetSkin(GlowSkin(reward->Rarity));
      glow.Stop();
      glow.Play("multiple_open_item");
    });
    _sequence.Insert(0.666f + delay, tween::Fade(prize->Add<ui::CanvasGroup>(), 1, 0.1f).From(0));
    BounceIn(0.666f + delay, *prize);
    delay += Stagger;
  }

  OpenChestAt(0.3f, 1.08f);
  _sequence.Insert(1.0f, tween::Fade(*_parts.tapToContinue, 1, 0.2f).From(0)).InsertCallback(1.7f, [this] {
    _canClose = true;
  });
  BounceIn(1.0f, _parts.again->GetNode(), 1.1f);
}

// Adds the chest's own track to the current sequence. The idle animation takes over from "open" at
// idleTime, which is an absolute time and not a delay after openTime.
void ChestWindow::OpenChestAt(float openTime, float idleTime) {
  constexpr float LidFliesAfter = 0.4f;
  _sequence.InsertCallback(openTime, [this] { _parts.chest->Play("open"); })
      .InsertCallback(openTime + LidFliesAfter, [this] { _soundManager->Play(AudioClipType::Sound_Reward_01); })
      .InsertCallback(idleTime, [this] { _parts.chest->Play("open_idle", true); });
}

// Swells the node to the peak, then settles it at full size. Callers set the scale to 0
// beforehand, so the node stays out of sight until its time comes.
void ChestWindow::BounceIn(float time, Node& node, float peak) {
  _sequence.Insert(time, Core::ReadyToUseAnimations::DoBounceInSequence(node, {peak, peak}, {1, 1}, 0.16f, 0.1f));
}

void BuildChestWindow(ChestWindow& view, ui::Builder& ui) {
  ChestWindow::Parts parts;
  kit::Backdrop(ui, theme::Night);
  // Made before the chest, prizes and button, so that it lies beneath them and leaves their taps
  // to them.
  parts.close = ui.Box("Close").Tappable();

  parts.rays = kit::Rays(ui, 1300).Around(ui::Center, ChestPlace + Vec2{0, 200});
  parts.chest = ui.Box("Chest").Around(ui::Center, ChestPlace).Scale(1.45f).Add<Rig>("chest");

  // Group gives the node the canvas group that the fades act on. The glow and sparks are added
  // before the rewards, so they are drawn behind the tiles.
  const auto prize = ui.Box("Prizes").Size(1000, 400).Around(ui::Center, PrizePlace).Group();
  parts.prizeGroup = prize;
  parts.itemGlow = prize.Box("ItemGlow").Scale(1.5f).Add<Rig>("item_glow");
  parts.sparks = prize.Box("Sparks");
  const auto grid = prize.Box("Rewards");
  // Five columns take 5 × 184 + 4 × 18 = 992 of the 1000 width, and ten prizes make two rows of 2
  // × 184 + 28 = 396 within the 400 height.
  grid.Add<GridByCenterLayoutGroup>(
      ui::GridOptions{.cell = {BundlePrizeSize, BundlePrizeSize}, .gap = {18, 28}, .columns = 5, .align = ui::Center});
  parts.rewardParent = grid;

  const auto name = ui.Column().Named("Name").Width(1000).Around(ui::Center, {0, 690}).Group();
  parts.nameGroup = name;
  parts.itemName = name.Label("", theme::Title.Sized(84)).Named("ItemName");
  parts.rarity = name.Label("", theme::Subtitle).Named("Rarity");

  parts.again = ChestButton(ui, 1).Named("Again").Around(ui::Center, {0, -600});
  parts.tapToContinue = kit::Text(ui, "TapToContinue_text", theme::LightBody)
                            .Named("TapToContinue")
                            .Size(900, 80)
                            .Around(ui::Center, {0, -800})
                            .Group();
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
