/*
 * Runs a slot machine whose result is settled before the pull. Show draws a three-digit
 * combination, deals one digit to each reel and fills the pay table; a click on the roll button
 * spins all the reels at once. Each reel that stops adds its digit's gold to a running total, and
 * the last one applies the triple and offers the sum in the popup. Taking the offer pays the total
 * and ends the game.
 */
#include "run_ui/minigames/luck_treasure.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "shell/util/numbers.h"
#include "shell/util/random_choice.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

using Core::EnumerableExtensions::GetRandom;

// Read as three digits, one for each reel. No entry has three alike, so a triple can only come
// from X3Combo.
constexpr std::array RegularCombo{112, 113, 221, 223, 331, 332};
constexpr std::array X3Combo{111, 222, 333};
constexpr std::array Pictures{"prize_small", "prize_medium", "prize_large"};
constexpr int Digits = Pictures.size();

// Every combination holds at least a pair, and the prize shows what most reels stopped on; a result that is no prize
// size shows nothing.
std::string_view MostShown(const std::array<LuckSlotView, Digits>& slots) {
  // If the first reel matches neither other, the pair must be those two, so the second decides: 2,
  // 1, 1 gives 1.
  const int first = slots[0].reward;
  const int most = first == slots[1].reward || first == slots[2].reward ? first : slots[1].reward;
  return most >= 1 && most <= Digits ? Pictures[most - 1] : "";
}

Prefab LuckRewardView(int digit) {
  return {.Name = Pictures.at(digit - 1),
          .Build = [digit](Node& root) { ui::Builder(root).Size(210).Background(Pictures.at(digit - 1)); }};
}

}  // namespace

int LuckSlotView::NumOfCells() const {
  constexpr float SecondsForTwoCells = 0.3f;
  // A part cell is cut off: 2.5 seconds give 16.67 and so 16 cells. Setup and Roll share this
  // count, which is why the spin ends on the cell that holds the result.
  return static_cast<int>(duration / SecondsForTwoCells * 2);
}

void LuckSlotView::Setup(int resultNumber) {
  reward = resultNumber;
  const int last = NumOfCells() - 1;
  for (int place = 0; place <= last; ++place) {
    reel->AddCell(LuckRewardView(place == last ? reward : Random::Cosmetic().Int(1, Digits + 1)), place);
  }
}

Task<> LuckTreasure::Show() {
  // The payout follows this flag and not the digits, so the combination has to be picked by it
  // too.
  _needX3 = Random::Value() < Settings().X3Probability;
  const std::string combo = ToText(_needX3 ? GetRandom(X3Combo) : GetRandom(RegularCombo));
  Log::Info("combo: " + combo);
  for (size_t index = 0; LuckSlotView & slot : _parts.slotViews) slot.Setup(combo.at(index++) - '0');
  for (int digit = 1; const auto& pay : _parts.payTable) {
    pay->SetText(Core::DigitExtensions::FormatNumber(AmountOf(digit++)));
  }
  _parts.roll->Clicked.Subscribe(*this, &LuckTreasure::OnRollClick);
  return BaseUIController::Show();
}

void LuckTreasure::MakeShowAnimation(Sequence& sequence) {
  constexpr float ReelsAt = 0.7f;
  MiniGameWindow::MakeShowAnimation(sequence);
  PopIn(sequence, ReelsAt, _parts.slotsParent);
}

bool LuckTreasure::IsAvailable() const { return _parts.roll->Interactable(); }

void LuckTreasure::OnRollClick() {
  if (!IsAvailable()) return;
  // Nothing here turns the button on again, which keeps the game to one pull.
  _parts.roll->SetInteractable(false);
  const float longest = std::ranges::max(_parts.slotViews, {}, &LuckSlotView::duration).duration;
  _soundManager->PlayLastPart(AudioClipType::Sound_SlotsSpin_Loop_Stop, longest);
  SetActive(_parts.textGL, false);
  SetActive(_parts.textGold, true);
  ShowGold(0);
  for (const LuckSlotView& slot : _parts.slotViews) slot.Roll().OnComplete([this, &slot] { OnRollEnd(slot.reward); });
}

Task<> LuckTreasure::OnRollEnd(int reward) {
  constexpr float StampSeconds = 0.5f, StampScale = 1.5f;
  _targetRewardAmount += AmountOf(reward);
  CountUp();
  // The first two reels to stop leave here, and the third goes on with the full sum. If digit 2
  // paid 50, 222 would reach 150 and be offered as 450.
  if (++_slotsCount < _parts.slotViews.size()) co_return;

  if (_needX3) {
    _targetRewardAmount *= 3;
    _parts.x3Pic->SetActive(true);
    tween::Scale(_parts.x3Pic, 1.f, StampSeconds).From({StampScale, StampScale}).SetEase(Ease::OutCirc);
    co_await Delay(StampSeconds);
  }
  OfferGold(_targetRewardAmount, MostShown(_parts.slotViews));
}

// Counts on from the amount on display, which ShowGold stores at each step, so a reel that stops
// during a count causes no jump. With 100 gold left to show it takes half a second.
void LuckTreasure::CountUp() {
  constexpr float GoldPerSecond = 200;
  const float seconds = static_cast<float>(_targetRewardAmount - _tempRewardAmount) / GoldPerSecond;
  _rewardTween.Kill();
  _rewardTween = tween::Count(*this, _tempRewardAmount, _targetRewardAmount, seconds,
                              [this](int64_t amount) { ShowGold(static_cast<int>(amount)); });
}

void LuckTreasure::ShowGold(int amount) {
  _tempRewardAmount = amount;
  _parts.textGold->SetText(Format("{0} + {1}", Localize("Gold_text"), amount));
}

// Digits start at 1; one outside 1 to 3 makes at() throw.
int LuckTreasure::AmountOf(int digit) const {
  return std::array{Rewards().SmallAmount, Rewards().MediumAmount, Rewards().BigAmount}.at(digit - 1);
}

void LuckTreasure::GrantPrize() {
  PayGold(_targetRewardAmount);
  End();
}

void BuildLuckTreasure(LuckTreasure& view, ui::Builder& ui) {
  // Rising durations stop the reels one after another.
  constexpr std::array Durations{1.5f, 2.0f, 2.5f};
  const auto board = BuildMiniGameFrame(view, ui, "LuckTreasure", kit::RibbonColor::Red);
  const auto machine = board.Image("slot_cabinet").Named("Machine").Size(1000, 780);
  LuckTreasure::Parts parts{.slotsParent = machine};

  const auto reels = machine.Row({.gap = 14}).Around(ui::Center, {0, -24});
  const auto pays = machine.Row({.gap = 64}).Named("PayTable").Around(ui::Bottom, {0, 112});
  for (size_t index = 0; index < Durations.size(); ++index) {
    parts.slotViews[index] = {ReelWindow(reels), Durations[index]};
    parts.payTable[index] = kit::Amount(pays, Pictures[index]);
  }

  const auto display = machine.Box("Display").Size(520, 90).Around(ui::Top, {0, -146});
  parts.textGL = kit::Text(display, "LuckTreasure_good_luck", theme::Subtitle);
  parts.textGold = display.Label("", theme::Subtitle.Colored(theme::Gold)).Named("Total").Hidden();
  const auto triple = machine.Image("luck_burst").Named("Triple").Size(250).Around(ui::TopRight, {-130, -130}).Hidden();
  triple.Label("x3", theme::Banner.Sized(104));
  parts.x3Pic = triple;
  parts.roll = kit::Button(board, "MiniGame_spin").Named("Spin");
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
