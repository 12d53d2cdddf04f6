/*
 * Sells stat levels and shows progress through the current rank. A tap on a card goes to
 * CardClicked, which buys through the upgrades controller and then redraws cards, bar and chests
 * from the player's progress, so the widgets hold no totals of their own. When a purchase
 * completes a rank, CurrentLevelChanged starts UpdateRankDelayAsync: _canPress shuts out taps, and
 * _levelChanged holds the bar at full until the rank-up panel is due. UpdateCheckpoints settles
 * the chests after each purchase and each time the reward window closes.
 */
#include "home_ui/upgrades/upgrades_window.h"

#include <algorithm>

#include "abilities/characters/character_data.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_enums.h"
#include "economy/rewards/reward_tooltips_controller.h"
#include "engine/async/wait.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "engine/events/signal_bus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"
#include "progression/equipment/equip_controller.h"
#include "progression/home/meta_pool_manager.h"
#include "progression/home/meta_scene_behaviour.h"
#include "progression/stats/stats_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/scenes/scene_flow.h"
#include "shell/version_origin.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "state/wallet/user_currency_data.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Game::StatName;
using Game::UpgradeLevelsPerRank;
using Status = UpgradeCheckpointChest::Status;

constexpr float SliderSeconds = 0.5f, SecondsBeforeRankPanel = 0.5f, SecondsBeforeNextRank = 1;
constexpr int PlusOnesInStock = 10;

// Both anchors get the same point, so the element is not stretched and sits at that share of the
// bar, from 0 to 1.
void PlaceAlongBar(ui::RectTransform& rect, float share) {
  const Vec2 anchor{share, rect.AnchorMin().y};
  rect.SetAnchors(anchor, anchor);
}

}  // namespace

void UpgradesWindow::OnCreate() {
  BaseUIController::OnCreate();
  Pools().TryCreateParticlePool(Game::MetaPoolManager::ParticleType::LevelUp, _parts.plusOneParticle, PlusOnesInStock);
  // Lifts these panels so that this window does not cover them; one that does not exist is
  // skipped.
  for (const UiPanel panel : {UiPanel::MetaValuePanel, UiPanel::MetaSettingsButton, UiPanel::MetaProfilePanel}) {
    if (const auto view = _viewManager->Get(panel)) view->GetNode().SetAsLastSibling();
  }
  _parts.metaHeroComponent->SetSkin(_equipController->GetCurrentSkin());
  UpdateCards();
  UpdateRank();
  CreateCheckpoints();

  _upgradesController->CurrentLevelChanged.Subscribe(*this, [this] { UpdateRankDelayAsync(); });
  _userController->User().UserCurrencyData->MoneyAmountChanged.Subscribe(*this, &UpgradesWindow::UpdateCards);
  for (const auto& card : _parts.upgradeCards) card->Clicked.Subscribe(*this, &UpgradesWindow::CardClicked);
  _parts.rankButton->Clicked.Subscribe(*this, &UpgradesWindow::RankClicked);
  _parts.plusOneAttractor->Attracted.Subscribe(*this, &UpgradesWindow::UpdateLevelBubble);
  _parts.cheatBuyAllButton->Clicked.Subscribe(*this, &UpgradesWindow::BuyAll);
  _viewManager->WindowFullHidden.Subscribe(*this, [this](Window window) {
    if (window == Window::VRRWindow) UpdateCheckpoints();
  });
  SetActive(_parts.cheatBuyAllButton, Core::VersionOrigin::IsCheatsEnabled());
}

// Chests need no refresh here: they show numbers, and their tooltip is localized when tapped.
void UpgradesWindow::TranslateTerms() {
  UpdateCards();
  UpdateRank();
}

// The name "cards" points at the second card alone, and an unknown name at the whole window.
Node* UpgradesWindow::GetTutorialElement(const std::string& elementName) {
  if (elementName == "cards") return &_parts.upgradeCards.at(1)->GetNode();
  if (elementName == "slider") return &_parts.slider->GetNode();
  return &GetNode();
}

void UpgradesWindow::CardClicked(StatName stat) {
  // Tested before ReportTap, which dereferences the current model; that pointer can be null, as
  // UpdateCards allows for. The report and the tutorial signal then go out even if the tap buys
  // nothing.
  if (!_canPress || !_upgradesController->HasUpgrades()) return;
  ReportTap(stat);
  _signalBus->Fire(Game::TutorialSignal{"stat_upgraded"});
  if (_upgradesController->IsMaxLevelIncreased(stat)) return;
  if (!_upgradesController->EnoughMoney(true)) {
    // One refusal is enough: a finger that stays down must not ask again twenty times a second.
    for (const auto& card : _parts.upgradeCards) card->StopRepeating();
    return;
  }

  // Has to be read before the purchase, since FinalValue works from the live base stats.
  const float before = FinalValue(stat);
  _upgradesController->IncreaseStatLevel(stat);
  UpdateCards();
  UpdateSlider();
  UpdateCheckpoints();
  // The bubble is not updated here: it waits until the plus one reaches the attractor, whose event
  // calls UpdateLevelBubble.
  SendPlusOne(stat);
  // Rebuilds the stats, and so the power on the top bar. The frame counts to the stat as every screen now reads it:
  // the items' bonuses make more of what was bought.
  const float after = FinalValue(stat);
  // Frames take turns, so quick purchases overlap instead of cutting each other short; with three
  // frames, the fourth purchase takes over the first.
  _parts.upgradeFrames.at(_framesShown++ % _parts.upgradeFrames.size())->Show(stat, before, after - before);
  _userController->SaveUserData();
}

// Called ahead of the purchase, so cost, gain and level are those from before it.
void UpgradesWindow::ReportTap(StatName stat) {
  const Game::UpgradeModel& model = *_upgradesController->CurrentUpgradeModel();
  _actionsController->SendActionsEvent({.name1 = "tabs",
                                        .action = "tap",
                                        .name2 = "upgrades",
                                        .name3 = "stat_card",
                                        .int1 = model.Cost,
                                        .int2 = _upgradesController->GetGainPerPurchase(stat),
                                        .int3 = _upgradesController->GetStatLevel(stat),
                                        .str1 = EnumName(stat)});
}

void UpgradesWindow::SendPlusOne(StatName stat) {
  // The stat has to be one of the cards' own, which holds because it comes from a card's Clicked.
  const auto card = std::ranges::find(_parts.upgradeCards, stat, [](const auto& each) { return each->Stat; });
  Game::MetaPoolManager& pools = Pools();
  const Ref<Game::PooledParticle> particle = pools.GetParticle(Game::MetaPoolManager::ParticleType::LevelUp);
  particle->Init(*_parts.plusOneAttractor, (*card)->GetNode().Position(),
                 [&pools, particle] { pools.Return(Game::MetaPoolManager::ParticleType::LevelUp, *particle); });
}

void UpgradesWindow::RankClicked() {
  _rewardTooltipsController->ShowTextTooltip(_parts.rankButton->GetNode(), Localize("upgrades_checkpoint_rank_title"),
                                             Localize("upgrades_checkpoint_rank_description"));
}

void UpgradesWindow::BuyAll() {
  // The model pointer identifies the rank: once a purchase completes it, the pointer changes and
  // the loops stop, so one press never buys beyond the current rank. Damage is filled up first,
  // then health, then protection.
  const Game::UpgradeModel* rank = _upgradesController->CurrentUpgradeModel();
  for (const StatName stat : {StatName::Damage, StatName::MaxHealth, StatName::Protection}) {
    while (_upgradesController->CurrentUpgradeModel() == rank && _upgradesController->EnoughMoney(false) &&
           !_upgradesController->IsMaxLevelIncreased(stat)) {
      _upgradesController->IncreaseStatLevel(stat);
      UpdateCheckpoints();
    }
  }
  UpdateCards();
  if (!_levelChanged) UpdateRank();
}

Task<> UpgradesWindow::UpdateRankDelayAsync() {
  // Counted from the completed rank: at 0 s the cards lock, at 0.5 s the rank-up panel is due and
  // the bar switches to the new rank, and at 1.5 s the new chests appear and taps count again.
  _canPress = false;
  _levelChanged = true;
  UpdateCards();
  // The view manager's scope outlives the window.
  co_await After(*_viewManager, SecondsBeforeRankPanel, [&views = *_viewManager, &scenes = *_sceneFlowManager] {
    // The player may have left the home scene during the wait.
    if (scenes.CurrentSceneIsMeta() && !scenes.IsLoading()) views.Show(UiPanel::LevelUpPanel);
  });

  _levelChanged = false;
  UpdateCards();
  UpdateRank();
  co_await Delay(SecondsBeforeNextRank);
  CreateCheckpoints();
  _canPress = true;
}

void UpgradesWindow::UpdateCards() {
  const Game::UpgradeModel* model = _upgradesController->CurrentUpgradeModel();
  // Without a model there is nothing to sell, which a price of 0 expresses: every card then shows
  // as sold out.
  const int price = model ? model->Cost : 0;
  for (const auto& card : _parts.upgradeCards) {
    const bool isSoldOut = price == 0 || _upgradesController->IsMaxLevelIncreased(card->Stat);
    if (isSoldOut) card->StopRepeating();
    // The label is one below the stat's level, so level 4 reads as 3. During a rank change every
    // card shows its maximum state.
    card->Setup({.price = price,
                 .currentValue = _upgradesController->GetStatValue(card->Stat),
                 .level = Format("{0} {1}", Localize("LVL_text"), _upgradesController->GetStatLevel(card->Stat) - 1),
                 .isMax = _levelChanged || isSoldOut,
                 .enoughMoney = _upgradesController->EnoughMoney(false)});
  }
}

void UpgradesWindow::UpdateRank() {
  _parts.currentRank->SetText(_upgradesController->GetCurrentRank());
  _parts.nextRank->SetText(_upgradesController->GetNextRank());
  // If a rank had 30 levels, a CurrentLevel of 2 would read 60, 75 and 90.
  _parts.prevLevelText->SetText(std::to_string(FirstLevelOfRank()));
  _parts.middleLevelText->SetText(std::to_string(FirstLevelOfRank() + UpgradeLevelsPerRank / 2));
  _parts.nextLevelText->SetText(std::to_string(FirstLevelOfRank() + UpgradeLevelsPerRank));
  UpdateSlider();
  UpdateLevelBubble();
}

void UpgradesWindow::UpdateSlider() {
  // A completed rank has already moved CurrentLevel on, so the computed share would be 0 and the
  // bar would run back; the fixed 1 lets it fill up first.
  const float target = _levelChanged ? 1 : ShareOfRank(Progress().TotalLevel());
  // Killed even if the bar is at its target, or an older tween would carry it away again.
  _sliderTween.Kill();
  if (!Approximately(_parts.slider->Value(), target)) _sliderTween = tween::Fill(*_parts.slider, target, SliderSeconds);
}

void UpgradesWindow::UpdateLevelBubble() {
  PlaceAlongBar(*_parts.levelBubble, _levelChanged ? 1 : ShareOfRank(Progress().TotalLevel()));
  _parts.levelBubbleText->SetText(std::to_string(Progress().TotalLevel()));
}

void UpgradesWindow::CreateCheckpoints() {
  _parts.checkpointsParent->DestroyChildren();
  _checkpointChests.clear();
  const int first = FirstLevelOfRank();
  for (const auto* config : _upgradesController->GetCheckpointsForLevels(first, first + UpgradeLevelsPerRank)) {
    auto& chest = _parts.checkpointChest.Instantiate<UpgradeCheckpointChest>(*_parts.checkpointsParent);
    chest.Config = config;
    chest.LevelText->SetText(std::to_string(config->Level));
    chest.TooltipButton->Clicked.Subscribe(chest, [this, &chest] { OnLockedCheckpointChestClick(chest); });
    PlaceAlongBar(chest.GetNode().Get<ui::RectTransform>(), ShareOfRank(config->Level));
    _checkpointChests.push_back(chest);
  }
  UpdateCheckpoints();
}

// One chest opens at a time, the lowest that is due first, and the next only once the reward window of the one before
// has gone: each pays, as a start after a kill during an opening or a damaged save can leave several due.
void UpgradesWindow::UpdateCheckpoints() {
  bool busy = _viewManager->IsShowing(Window::VRRWindow);
  UpgradeCheckpointChest* lowest = nullptr;
  for (const auto& chest : _checkpointChests) {
    const int level = chest->Config->Level;
    busy |= chest->ChestStatus == Status::Opening;
    if (chest->ChestStatus != Status::Closed || Progress().TotalLevel() < level) continue;
    // With the last collected at 10 and a total level of 30, chest 10 is shown open, chest 20
    // opens now and chest 30 waits. The loop runs to its end even when busy, so collected chests
    // are still shown open.
    if (Progress().LastCollectedCheckpointChest >= level) {
      ShowOpen(*chest);
    } else if (!lowest || level < lowest->Config->Level) {
      lowest = &*chest;
    }
  }
  if (lowest && !busy) OpenChest(*lowest);
}

void UpgradesWindow::ShowOpen(UpgradeCheckpointChest& chest) {
  chest.ChestStatus = Status::Open;
  chest.Figure->Play("open_idle", true);
}

// The wait belongs to the controller, so that closing the window does not cost the player the reward.
void UpgradesWindow::OpenChest(UpgradeCheckpointChest& chest) {
  // Marked before the wait begins, so that an update in the meantime sees a busy chest and opens
  // no second one.
  chest.ChestStatus = Status::Opening;
  const float seconds = chest.Figure->Play("open")->Duration;
  chest.Figure->Queue("open_idle", true);
  // The level is held as a number and the chest as a Ref that is tested, because the chest can be
  // destroyed before the animation ends. Its status stays Opening until the reward call returns.
  After(*_upgradesController, seconds,
        [&upgrades = *_upgradesController, level = chest.Config->Level, view = Ref<UpgradeCheckpointChest>(chest)] {
          upgrades.TryShowRewardForCheckpoint(level);
          if (view) view->ChestStatus = Status::Open;
        });
}

// Of each type of reward, the tooltip shows what the largest win holds.
void UpgradesWindow::OnLockedCheckpointChestClick(const UpgradeCheckpointChest& chest) {
  OrderedMap<Game::RewardType, Ptr<Game::IReward>> byType;
  for (const auto& [size, win] : chest.Config->Rewards) {
    // A later win replaces an earlier one's reward of the same type, so this relies on Rewards
    // running from the smallest win to the largest.
    for (const auto& reward : win.Reward.rewards) byType[reward->Type()] = reward;
  }
  Game::RewardModel contents;
  for (const auto& [type, reward] : byType) contents.rewards.push_back(reward);
  _rewardTooltipsController->ShowMultipleResourcesTooltip(contents, chest.TooltipButton->GetNode(),
                                                          Localize("upgrades_checkpoint_chest_title"),
                                                          Localize("upgrades_checkpoint_chest_description"));
}

const Game::UpgradesData& UpgradesWindow::Progress() const { return *_userController->User().UpgradesData; }

// CurrentLevel counts ranks from 0, so the first rank starts at level 0.
int UpgradesWindow::FirstLevelOfRank() const { return Progress().CurrentLevel * UpgradeLevelsPerRank; }

float UpgradesWindow::ShareOfRank(int level) const {
  // The cast keeps the division from dropping the fraction: level 45 in a rank of 30 levels that
  // starts at 30 gives 0.5. Levels outside the rank are clamped to 0 or 1.
  return Clamp01(static_cast<float>(level - FirstLevelOfRank()) / UpgradeLevelsPerRank);
}

// Works out the whole table from the base stats to read one entry, so it is no cheap getter.
float UpgradesWindow::FinalValue(StatName stat) {
  return _statsController->GetAllStatsValues(_userController->User().CharacterData->BaseStatsData).at(stat);
}

// Needs the home scene's controller, so it can be called only while that scene is loaded.
Game::MetaPoolManager& UpgradesWindow::Pools() const {
  return _sceneFlowManager->GetSceneController<Game::MetaSceneBehaviour>()->PoolManager();
}

}  // namespace bw::UI
