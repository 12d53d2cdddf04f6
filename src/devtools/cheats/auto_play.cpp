/*
 * Update counts time and hands over to TickAutoplay, which makes the moves. A tick first tries the
 * dice; if they were not rolled, it goes through the windows of the run one after another, and
 * each helper returns at once when its own window is not found. Nothing is remembered between
 * ticks but the switch and the timer, so a step that is not ready is simply tried again on the
 * next one.
 */
#include "devtools/cheats/auto_play.h"

#include "devtools/cheats/cheat_actions.h"
#include "engine/async/loop.h"
#include "run/board/dice_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run_ui/cards/card_view.h"
#include "run_ui/cards/level_up_window.h"
#include "run_ui/choices/choice_window.h"
#include "run_ui/dice/dice_panel.h"
#include "run_ui/elixirs/elixir_choice_window.h"
#include "run_ui/minigames/luck_treasure.h"
#include "run_ui/minigames/lucky_merchant.h"
#include "run_ui/minigames/treasure_window.h"
#include "run_ui/minigames/wheel_of_fortune.h"
#include "shell/scenes/scene_flow.h"
#include "ui/views/view_manager.h"

namespace bw::Core {
namespace {

using UI::Window;

constexpr float GameSpeed = 10, TickSeconds = 1;

void ClickFirstOf(const std::vector<Ref<UI::CardView>>& cards) {
  // Skips empty references and cards that cannot be pressed; with none left, nothing is clicked.
  const auto card =
      std::ranges::find_if(cards, [](const auto& each) { return each && each->Button()->IsInteractable(); });
  if (card != cards.end()) (*card)->Button()->Clicked();
}

}  // namespace

AutoPlay::AutoPlay() { Resolve<ISceneFlowManager>().OnAfterShow.Subscribe(*this, &AutoPlay::OnSceneChanged); }

void AutoPlay::Toggle() {
  // The flag and the time scale change together here, which is why OnSceneChanged calls this
  // instead of clearing the flag: the speed has to return to 1 as well.
  _isAutoPlay = !_isAutoPlay;
  Time::SetScale(_isAutoPlay ? GameSpeed : 1);
}

void AutoPlay::OnSceneChanged(Scene scene) {
  if (scene == Scene::Meta && _isAutoPlay) Toggle();
}

void AutoPlay::Update() {
  _timer += Time::Delta();
  if (_timer < TickSeconds) return;
  // Starts again from zero, so one long frame of 3 seconds makes one move, not three. The timer
  // also runs while autoplay is off, and the first move can come less than a second after
  // switching on.
  _timer = 0;
  TickAutoplay();
}

void AutoPlay::TickAutoplay() {
  // The order matters: RollDice uses the run scene without testing it. A roll ends the tick.
  if (!_isAutoPlay || !_actions->RunScene() || RollDice()) return;
  PlayLuckTreasure();
  if (TakeMerchantPrizeOrRoll()) return;
  PlayWheel();
  PlayTreasure();
  PlayChoice();
  PlayLevelUp();
  PlayElixirs();
}

bool AutoPlay::RollDice() {
  const auto dice = UI::DicePanel::Find();
  if (!dice || !dice->IsAvailable()) return false;
  _actions->RunScene()->DiceController().RollNext(0);
  return true;
}

void AutoPlay::PlayLuckTreasure() {
  const auto window = _viewManager->Get<UI::LuckTreasure>(Window::LuckTreasure);
  if (!window) return;
  if (window->IsAvailable()) window->OnRollClick();
  // Asked anew after the roll, so a reward that is ready at once is taken in the same tick.
  if (window->IsRewardAvailable()) window->OnGetClick();
}

// True when it took a prize.
bool AutoPlay::TakeMerchantPrizeOrRoll() {
  const auto window = _viewManager->Get<UI::LuckyMerchant>(Window::LuckyMerchant);
  if (!window) return false;
  if (window->IsRewardAvailable()) {
    window->OnGetClick();
    return true;
  }
  // Rolling does not end the tick; taking the prize does.
  if (window->IsAvailable()) window->CheatRollRandom();
  return false;
}

void AutoPlay::PlayWheel() {
  const auto window = _viewManager->Get<UI::WheelOfFortune>(Window::WheelOfFortune);
  if (!window) return;
  if (window->IsAvailable()) window->OnRollClick();
  if (window->IsRewardAvailable()) window->OnGetClick();
}

void AutoPlay::PlayTreasure() {
  const auto window = _viewManager->Get<UI::TreasureWindow>(Window::TreasureWindow);
  if (!window) return;
  const auto& slots = window->SlotViews();
  // The first slot still shut; one is opened per tick.
  const auto shut = std::ranges::find_if(slots, [](const auto& slot) { return !slot->IsOpened(); });
  if (window->IsAvailable() && shut != slots.end()) (*shut)->Open();
  if (window->IsRewardAvailable()) window->OnGetClick();
}

void AutoPlay::PlayChoice() {
  const auto window = _viewManager->Get<UI::ChoiceWindow>(Window::ChoiceWindow);
  if (!window) return;
  if (const auto& cards = window->CardViews(); !cards.empty())
    cards.at(cards.size() == 1 ? 0 : CardByHealth())->OnClick();
  if (const auto& results = window->CardViewsResult(); !results.empty()) results.front()->OnClick();
  ClickFirstOf(window->SkillCardViews());
  window->TapToContinueHandler();
}

void AutoPlay::PlayLevelUp() {
  if (const auto window = _viewManager->Get<UI::LevelUpWindow>(Window::LevelUpWindow))
    ClickFirstOf(window->CardViews());
}

void AutoPlay::PlayElixirs() {
  const auto window = _viewManager->Get<UI::ElixirChoiceWindow>(Window::ElixirChoiceWindow);
  if (!window) return;
  constexpr size_t Offers = Game::ElixirBundleModel::Offers;
  // More cards than Offers means the last is taken, exactly Offers leaves it to health, and fewer
  // means no card is clicked.
  if (const auto& cards = window->CardViews(); cards.size() >= Offers) {
    (cards.size() > Offers ? cards.back() : cards.at(CardByHealth()))->OnClick();
  }
  window->OnTapToContinue();
}

size_t AutoPlay::CardByHealth() const {
  // 60 of 100 gives 0.6 and the second card, 50 of 100 the first. Without a hero both stats are 0,
  // and the NaN of 0 / 0 fails the comparison, which gives 0.
  return _actions->Stat(Game::StatName::CurrentHealth) / _actions->Stat(Game::StatName::MaxHealth) > 0.5f ? 1 : 0;
}

}  // namespace bw::Core
