/*
 * Builds a row of three chests, fills it with one location's rewards and hands a reward out when
 * its chest is tapped. ChestPanel::Init picks the entries and StateOf judges each one; the chest
 * then keeps its entry and state, and SetState makes its look follow. The chest itself writes a
 * claim to the player's data, and a claim made by tapping is announced through the panel's own
 * event.
 */
#include "home_ui/level_rewards/chest_panel.h"

#include "economy/level_rewards/level_rewards_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_enums.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/ease.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/device/vibration_controller.h"
#include "shell/popups/popup_controller.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

using State = ChestPanelItemState;

Ref<ChestPanelItem> Chest(ui::Builder row, int number, std::string_view skin) {
  const auto slot = row.Box(Format("Chest{0}", number)).Size(280, 300);
  const auto glow = slot.Box("Ready").Size(0).Around(ui::Center, {0, 40});
  kit::Rays(glow, 440);
  glow.Add<ParticleSystem>("twinkle", true);
  // The Stand takes the offset of 84, so that the Chest within it rests at local zero, where
  // SetState puts it back and where each round of EnableGlow ends.
  const auto chest = slot.Box("Stand").Size(0).Around(ui::Bottom, {0, 84}).Box("Chest");
  auto& figure = chest.Box("Figure").Scale(0.68f).Add<Rig>("chest");
  figure.SetSkin(skin);

  auto& view = slot.Add<ChestPanelItem>();
  view.Bind({.glow = glow,
             .chest = chest,
             .checkMark = slot.Image("icon_tick").Named("Opened").Size(90).Around(ui::BottomRight, {-50, 110}),
             .figure = figure,
             .button = kit::Pressable(slot),
             .percentText = slot.Label("", theme::Subtitle).Dock(ui::Bottom, 70)});
  return view;
}

}  // namespace

void ChestPanelItem::OnCreate() { _parts.button->Clicked.Subscribe(*this, &ChestPanelItem::GetReward); }

void ChestPanelItem::Init(Ptr<Core::LocationRewardModel> entry, State state) {
  _entry = std::move(entry);
  GetNode().SetActive(_entry != nullptr);
  SetState(state);
  if (_entry) _parts.percentText->SetText(Format("{0}%", Percent()));
}

Game::RewardModel ChestPanelItem::ClaimRewardWithButton() {
  // The state guards against a double claim: once it is Opened, a second call returns an empty
  // model. RewardCollected is left to GetReward.
  if (_state != State::Ready) return {};
  SetState(State::Opened);
  _userController->User().GameData->LocationsRewards.push_back({_entry->LocationIndex, _entry->RewardIndex});
  return *_entry->Reward;
}

void ChestPanelItem::GetReward() {
  // Reported before the claim, so the event carries the state the player tapped on.
  ReportTap();
  if (_state == State::Closed)
    _popupController->ShowTextPopupAbout(Localize("completeLocReward_text", Percent()), GetNode(), &GetScope());
  if (_state != State::Ready) return;

  const Game::RewardModel rewards = ClaimRewardWithButton();
  _vibrationController->VibrateEffect(Core::VibrationEffect::SHORT_VIBRATION);
  _rewardController->ApplyRewardWithWindow(rewards, Game::RewardSource::REWARD_WINDOW);
  RewardCollected(_entry->LocationIndex, _entry->RewardIndex);
}

void ChestPanelItem::ReportTap() {
  // The reported numbers are kept apart from the enum, where Opened is 1, Ready 2 and Closed 3, so
  // reordering it leaves the reports alone.
  constexpr int Closed = 0, Ready = 1, Opened = 2;
  const int state = _state == State::Closed ? Closed : (_state == State::Ready ? Ready : Opened);
  _actionsController->SendActionsEvent({.name1 = "tabs",
                                        .action = "tap",
                                        .name2 = "home",
                                        .name3 = "chest",
                                        .int1 = state,
                                        .str1 = std::to_string(_entry->LocationIndex),
                                        .str2 = std::to_string(_entry->RewardIndex)});
}

void ChestPanelItem::SetState(State state) {
  _state = state;
  // The loop of a ready chest has no end of its own, and killing it can leave the chest raised or
  // turned, hence the reset of both below.
  _sequence.Kill();
  _parts.chest->SetLocalPosition({});
  _parts.chest->SetLocalRotation(0);
  _parts.figure->Play(state == State::Opened ? "open_idle" : "idle", true);
  _parts.figure->Grey = state == State::Closed;
  SetActive(_parts.checkMark, state == State::Opened);
  SetActive(_parts.glow, state == State::Ready);
  if (state == State::Ready) EnableGlow();
}

// It rises, rattles and sinks again while its light swells.
void ChestPanelItem::EnableGlow() {
  // Times are before the speed-up: the chest rises until 1, rattles until 1.5 and is down at 1.5 +
  // 0.9 = 2.4, so at speed 2 a round lasts 1.2 s.
  constexpr float Speed = 2, Rise = 20, RattleAt = 1, RattleSeconds = 0.5f, SinkAt = 1.5f, SwellSeconds = 0.8f;
  _sequence = Sequence(*this);
  _sequence.Insert(0, tween::LocalMoveY(_parts.chest, Rise, RattleAt).SetEase(Ease::OutSine))
      .Insert(0.5f, tween::Scale(_parts.glow, 1, SwellSeconds).From({0.5f, 0.5f}))
      .Insert(RattleAt, tween::ShakePosition(_parts.chest, {10, 0}, RattleSeconds, 10, 0))
      .Insert(RattleAt, tween::PunchRotation(_parts.chest, 10, RattleSeconds))
      .Insert(SinkAt, tween::Scale(_parts.glow, 0.5f, SwellSeconds))
      .Insert(SinkAt, tween::LocalMoveY(_parts.chest, 0, 0.9f).SetEase(Ease::InSine))
      .SetTimeScale(Speed)
      .SetLoops(Forever);
}

int ChestPanelItem::Percent() const { return RoundToInt(_entry->ProgressPercent * 100); }

ChestPanel::ChestPanel(std::vector<Ref<ChestPanelItem>> chests) : _chests(std::move(chests)) {
  for (const auto& chest : _chests) {
    chest->RewardCollected.Subscribe(*this, [this](int location, int reward) { RewardCollected(location, reward); });
  }
}

void ChestPanel::Init(int locationIndex) {
  const auto entries = _configsController->SystemModel().LocationsRewardsModel->GetModelsByLocationIndex(locationIndex);
  // The last entry at which a full row can still start. With 5 entries and 3 chests it is index 2;
  // with 2 entries it is the first, and one chest stays empty.
  const auto latestStart = entries.end() - std::min(std::ssize(entries), std::ssize(_chests));
  // If everything before `latestStart` is opened, the search yields `latestStart` itself. With
  // those 5 entries and only index 0 opened, the row shows 1, 2 and 3.
  auto entry =
      std::find_if(entries.begin(), latestStart, [this](const auto& each) { return StateOf(*each) != State::Opened; });
  for (const auto& chest : _chests) {
    if (entry == entries.end()) {
      chest->Init(nullptr, State::None);
    } else {
      chest->Init(*entry, StateOf(**entry));
      ++entry;
    }
  }
}

State ChestPanel::StateOf(const Core::LocationRewardModel& entry) const {
  // Collected comes first, so a claimed chest is Opened whatever the progress says.
  if (_levelRewardsController->IsLevelRewardCollected(entry.LocationIndex, entry.RewardIndex)) return State::Opened;
  const float progress = _levelRewardsController->GetProgress(entry.LocationIndex);
  const bool isReady = _levelRewardsController->IsLevelRewardReady(entry.LocationIndex, entry.RewardIndex, progress);
  return isReady ? State::Ready : State::Closed;
}

ui::Builder ChestShelf(ui::Builder parent) {
  const auto shelf = kit::PanelRow(parent, kit::Surface::Plate).Named("ChestPanel");
  // A braced list is evaluated from left to right, so the chests are built in the order in which
  // ChestPanel::Init fills them.
  shelf.Add<ChestPanel>(std::vector{Chest(shelf, 1, "simple"), Chest(shelf, 2, "rare"), Chest(shelf, 3, "gold")});
  return shelf;
}

}  // namespace bw::UI
