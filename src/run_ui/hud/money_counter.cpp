/*
 * Shows a change of money in stages: UpdateMoney notes the amounts and slides the counter in, the
 * end of the slide releases the coins, and the first coin to arrive starts the count through
 * UpdateCounter. When the count completes, HideCounter slides the counter out. _newMoney is the
 * amount asked for and _targetMoney the one already being counted to, so the two differ only while
 * a count is still due.
 */
#include "run_ui/hud/money_counter.h"

#include "engine/ui/tweens.h"
#include "run_ui/current_run.h"
#include "shell/util/numbers.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

constexpr float SlideInSeconds = 0.1f, CountSeconds = 0.5f, LingerSeconds = 0.6f, SlideOutSeconds = 0.3f;

}  // namespace

void CoreMoneyCounter::PrepareLinks() {
  BaseUIController::PrepareLinks();
  Game::LevelState& state = CurrentRun()->LevelData().LevelState;
  _parts.attractor->Attracted.Subscribe(*this, [this] { UpdateCounter(true); });
  state.MoneyAmountChanged.Subscribe(*this, &CoreMoneyCounter::OnMoneyChanged);
  // The built position is read before the counter is moved away, since it is where each slide in
  // ends.
  _initialPosition = _parts.counter->AnchoredPosition();
  _parts.counter->SetAnchoredPosition(_parts.hiddenPoint);
  _newMoney = _targetMoney = state.Money();
  Write(state.Money());
}

// A fight's reward drives the counter itself, once its bubble has been shown.
void CoreMoneyCounter::OnMoneyChanged(int64_t oldMoney, int64_t newMoney) {
  if (!_viewManager->IsShowing(Window::BattleWindow)) UpdateMoney(oldMoney, newMoney, true);
}

void CoreMoneyCounter::UpdateMoney(int64_t oldMoney, int64_t newMoney, bool showAnim) {
  if (oldMoney == newMoney) return Write(oldMoney);
  _oldMoney = oldMoney;
  _newMoney = newMoney;
  // Without the animation the count starts at once, with no slide in, coins or sound.
  if (!showAnim) return UpdateCounter(false);
  _slide.Kill();
  _slide = tween::AnchoredMove(_parts.counter, _initialPosition, SlideInSeconds);
  // Hung on the kill and not on completion, so that the coins also fly when the slide is cut
  // short.
  _slide.OnKill([this] { _parts.particleSystem->Play(); });
}

void CoreMoneyCounter::UpdateCounter(bool playSound) {
  // Many coins may arrive for one change. Going from 100 to 150, the first sets _targetMoney to
  // 150 and starts the count; the others stop here.
  if (_newMoney == _targetMoney) return;
  _targetMoney = _newMoney;
  if (playSound) _soundManager->Play(AudioClipType::Sound_CoinCount_01);
  _count.Kill();
  _count = tween::Count(*this, _oldMoney, _newMoney, CountSeconds, [this](int64_t money) { Write(money); });
  _count.OnComplete([this] { HideCounter(LingerSeconds); });
}

void CoreMoneyCounter::HideCounter(float delay) {
  // A count that is cut off would leave a number from halfway on the label, so the final amount is
  // written first.
  if (_count) Write(_newMoney);
  _count.Kill();
  _slide.Kill();
  _slide = tween::AnchoredMove(_parts.counter, _parts.hiddenPoint, SlideOutSeconds).SetDelay(delay);
}

void CoreMoneyCounter::Write(int64_t money) { _parts.text->SetText(Core::DigitExtensions::FormatNumber(money)); }

void BuildMoneyCounter(CoreMoneyCounter& view, ui::Builder& ui) {
  const auto pill = kit::Pill(ui, "Gold").Named("Counter").At(ui::TopLeft, {20, -20});
  auto& attractor = pill.Find("Icon").Add<ParticleAttractor>();
  auto& coins = ui.Box("Coins").Size(0).Around(ui::Center, {0, 200}).Add<ParticleSystem>("fly_coins");
  attractor.AddParticleSystem(coins);
  // The hidden point has the same height as the counter's place, so the slide is purely sideways.
  view.Bind({.counter = pill,
             .hiddenPoint = {-280, -20},
             .text = pill.Find("Amount"),
             .particleSystem = coins,
             .attractor = attractor});
}

}  // namespace bw::UI
