/*
 * Runs the start button of the home screen and the two feature buttons beside it. Show writes the
 * price and the label and unlocks the side buttons whose features are open. A tap on start pays
 * energy, loads the level and then changes the scene, while a tap on a side button opens its
 * window. The side buttons live in one map keyed by mechanic, which Bind must fill before the
 * clicks are wired.
 */
#include "home_ui/play/play_button_controller.h"

#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_records.h"
#include "economy/level_rewards/level_rewards_controller.h"
#include "progression/home/meta_scene_behaviour.h"
#include "progression/star_quests/quests_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/scenes/scene_flow.h"
#include "shell/scenes/start_level_controller.h"
#include "shell/tweens/ready_to_use_animations.h"
#include "state/config/configs_controller.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

using Game::MechanicType;

void PlayButtonController::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.startButton->Clicked.Subscribe(*this, &PlayButtonController::StartLevelClick);
  const auto& sides = _parts.buttonsDictionary;
  // The lookup by at() throws for a missing key, so both mechanics must be in the map.
  sides.at(MechanicType::LevelCap).Button->Clicked.Subscribe(*this, &PlayButtonController::ShowQuestsWindow);
  sides.at(MechanicType::Chests).Button->Clicked.Subscribe(*this, &PlayButtonController::ShowLevelRewardsWindow);
}

Task<> PlayButtonController::Show() {
  ShowPrice();
  // Side buttons are built locked, so Show only has to open them and never closes one.
  if (_questsController->IsShowQuests()) ShowButton(MechanicType::LevelCap);
  if (HasChests()) ShowButton(MechanicType::Chests);
  TranslateTerms();
  return BaseUIController::Show();
}

void PlayButtonController::ShowPrice() {
  const auto price = _configsController->SystemModel().EnergyModel->StartGameEnergyPrice;
  // A balance equal to the price is enough: at a price of 5, 5 energy gives a plain x5 and 4 a red
  // one. This only colours the text; at the tap the energy controller decides.
  const bool isAffordable =
      _userController->User().UserCurrencyData->GetValue(Core::CurrencyData::Types::Energy) >= price;
  _parts.energyValue->SetText(Format(isAffordable ? "x{0}" : "<color=#FF4265>x{0}</color> ", price));
}

// Runs from Show and again from LanguagePanel::UpdateLocale, since this label is composed here and
// has to be written anew in the new language.
void PlayButtonController::TranslateTerms() {
  const Core::UserGameData& progress = *_userController->User().GameData;
  // With location 3 as the highest completed, being at 3 is a replay and being at 4 is a start.
  const bool isReplay = progress.CurrentLocationIndex <= progress.MaxCompletedLocationIndex;
  _parts.startButtonText->SetText(Localize(isReplay ? "Replay_text" : "Start_Button"));
  kit::SetStyle(*_parts.startButton, isReplay ? kit::Gold : kit::Go);
}

Task<> PlayButtonController::StartLevelClick() {
  if (_clicked) co_return;
  if (!_energyController->TrySpendPlayEnergy()) {
    _viewManager->Show(UiPanel::MetaBuyEnergyPanel);
    co_return;
  }
  // Set only once the energy is paid, so a refused attempt leaves the button working. Nothing is
  // awaited between the test above and this line, so a second tap during loading returns early and
  // does not pay again.
  _clicked = true;
  _actionsController->SendActionsEvent({.name1 = "tabs", .action = "tap", .name2 = "home", .name3 = "start_button"});
  _userController->User().LevelStartFromWindow = Window::Empty;
  // Awaited in turn, so that the scene is switched only after the level has loaded.
  co_await _startLevelController->LoadNextLevel();
  co_await _sceneFlowManager->SwitchSceneAsync(Core::Scene::Core);
}

// Side buttons are wired even while locked, so the condition is asked again at the tap, and a
// locked one does nothing.
void PlayButtonController::ShowQuestsWindow() {
  if (_questsController->IsShowQuests()) _questsController->ShowQuestsWindow();
}

void PlayButtonController::ShowLevelRewardsWindow() {
  if (HasChests()) _viewManager->Show(Window::MetaLevelRewardsWindow);
}

void PlayButtonController::SetButtonOpen(MechanicType mechanic, bool isOpen) {
  const PlayButtonMechanicButtons& side = _parts.buttonsDictionary.at(mechanic);
  SetActive(side.LockedBackground, !isOpen);
  SetActive(side.Lock, !isOpen);
  SetActive(side.Icon, isOpen);
  // A locked button shows no notice, whatever there is to collect. Every mechanic but Chests is
  // answered by the quests controller, so a third one would need a case of its own.
  SetActive(side.Notif,
            isOpen && (mechanic == MechanicType::Chests ? _levelRewardsController->HasNotCollectedLevelReward()
                                                        : _questsController->HasTaskRewardAvailable()));
}

bool PlayButtonController::HasChests() const {
  return _userController->User().OpenMechanicsData->Contains(MechanicType::Chests);
}

void PlayButtonController::ShowAnimation(Sequence& sequence) {
  // MakeShowAnimation may have left the panel at alpha 0, and a later call from outside has to
  // make it visible again.
  CanvasGroup()->Alpha = 1;
  _parts.startButton->GetNode().SetLocalScale(0);
  sequence.Insert(0,
                  Core::ReadyToUseAnimations::DoBounceInSequence(_parts.startButton, {1.1f, 1.1f}, {1, 1}, 0.3f, 0.1f));

  // The side buttons come out from behind it.
  const auto emerge = [&](const Ref<Node>& button, float inwards) {
    constexpr float GrowTime = 0.1f, GrowSeconds = 0.1f, SlideTime = 0.2f, SlideSeconds = 0.2f, Slide = 300;
    // The resting place is read before the tween moves the button. With x at -400 and inwards at 1
    // it slides from -100 out to -400; with 400 and -1, from 100 to 400. The scale ends at inwards
    // too, which keeps the right holder mirrored.
    const float x = button->LocalPosition().x;
    sequence.Insert(GrowTime, tween::Scale(button, Vec2{inwards, 1}, GrowSeconds).From({0, 0}));
    sequence.Insert(SlideTime,
                    tween::LocalMoveX(button, x, SlideSeconds).From(x + inwards * Slide).SetEase(Ease::OutExpo));
  };
  emerge(_parts.leftButton, 1);
  emerge(_parts.rightButton, -1);
}

void PlayButtonController::MakeShowAnimation(Sequence& sequence) {
  ShowAnimation(sequence);
  BaseUIController::MakeShowAnimation(sequence);
  // The home scene brings the panel in itself, once its reveal is over.
  const auto home = _sceneFlowManager->GetSceneController<Game::MetaSceneBehaviour>();
  // Has to follow ShowAnimation, which sets the alpha to 1. There may be no home scene controller,
  // hence the null test.
  if (home && home->AnimationIsPlaying()) CanvasGroup()->Alpha = 0;
}

namespace {

PlayButtonMechanicButtons BuildSideButton(ui::Builder holder, const char* name, const char* icon, float facing) {
  // The facing undoes the mirroring of the holder: on the right -1 times -1 gives 1, so the icon
  // and the badge are not reversed.
  const auto button = kit::Pressable(holder.Image("kit_button_blue").Named(name).Fill().Scale(facing, 1));
  // Made ahead of the list below, which is evaluated in field order and would otherwise create
  // this background after the lock that belongs on top of it.
  const auto locked = button.Image("kit_button_dark").Fill();
  return {.Button = button,
          .Lock = button.Image("icon_lock").Size(84).Around(ui::Center, {0, 10}),
          .LockedBackground = locked,
          .Icon = button.Image(icon).Size(124).Around(ui::Center, {0, 12}).Hidden(),
          .Notif = kit::Badge(button).Hidden()};
}

}  // namespace

void BuildPlayButton(PlayButtonController& view, ui::Builder& ui) {
  constexpr float Height = theme::TabBarHeight + 150, Apart = 400;
  const auto left = ui.Box("Left").Size(180).Around(ui::Bottom, {-Apart, Height});
  const auto right = ui.Box("Right").Size(180).Around(ui::Bottom, {Apart, Height}).Scale(-1, 1);
  const auto start = kit::PriceButton(ui, "Energy", "Start_Button", kit::Go).Named("Start");
  start.Size(540, 220).Around(ui::Bottom, {0, Height}).Find("Label").Get<ui::Label>().SetFontSize(88);
  view.Bind({.startButton = start,
             .startButtonText = start.Find("Label"),
             .energyValue = start.Find("Price"),
             .leftButton = left,
             .rightButton = right,
             .buttonsDictionary = {{MechanicType::LevelCap, BuildSideButton(left, "StarQuests", "Stars", 1)},
                                   {MechanicType::Chests, BuildSideButton(right, "LevelRewards", "ChestReward", -1)}}});
}

}  // namespace bw::UI
