/*
 * Picks a card at random from the deck's offer and then plays a spin that ends on it. Show fills
 * the cells from _cards, and from then on a cell and its card share one index. A roll stores that
 * index in _targetCell, walks the hand to it and offers the card; GrantPrize uses the same index
 * to take the card into the deck. The roll button doubles as the record of whether the spin is
 * still to be had.
 */
#include "run_ui/minigames/wheel_of_fortune.h"

#include <numbers>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "run/cards/cards_controller.h"
#include "run_ui/cards/skills_panel.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

using enum AudioClipType;

constexpr int NumOfCircles = 3;
// In seconds a step; each step of the last part takes `SlowSpeed` longer than the one before.
constexpr float TimeBetweenChange = 0.03f, SlowSpeed = 0.04f, SlowStagePart = 0.15f;
// For the eye to see where the hand has stopped, before the prize covers it.
constexpr float RestSeconds = 0.4f;

constexpr std::array Ticks{Sound_WheelSpin_3_01, Sound_WheelSpin_3_02, Sound_WheelSpin_3_03,
                           Sound_WheelSpin_3_04, Sound_WheelSpin_3_05, Sound_WheelSpin_3_06};
constexpr int MostTicksAtOnce = 15;

// As a share of a full turn.
float TurnTo(int cell) { return static_cast<float>(cell) / WheelOfFortune::CellCount; }

}  // namespace

// A null picture means a blank: the common background whatever the rarity, no icon, and the death
// picture if there is one.
void WheelCellView::InitCell(Game::CardRarity rarity, const Sprite* picture) const {
  using enum Game::CardRarity;
  commonPic->SetActive(!picture || rarity == Common);
  epicPic->SetActive(picture && rarity == Epic);
  legendaryPic->SetActive(picture && rarity == Legendary);
  if (deathPic) deathPic->SetActive(!picture);
  icon->Picture = picture;
  SetActive(icon, picture != nullptr);
}

Task<> WheelOfFortune::Show() {
  _parts.buttonRoll->Clicked.Subscribe(*this, &WheelOfFortune::OnRollClick);
  InitCells();
  if (_cards.Elements.empty()) {
    // Nothing to spin for: the cell is done with, as after a prize.
    Log::Warning("[WheelOfFortune] The deck gave no card for the wheel");
    _parts.buttonRoll->SetInteractable(false);
    End();
  }
  return BaseUIController::Show();
}

void WheelOfFortune::InitCells() {
  const Game::MiniGameSettings& wheel = Settings();
  _cards = Deck().SelectCardsForWheel(wheel.CommonWeight, wheel.EpicWeight, wheel.LegendaryWeight, wheel.CommonAmount,
                                      wheel.EpicAmount, wheel.LegendaryAmount);
  // The content is held to fill every cell; a deck that gives fewer cards leaves the rest blank, never to be won.
  for (size_t index = 0; const auto& cell : _parts.cells) {
    if (index < _cards.Elements.size()) {
      cell->InitCard(_cards.Elements[index++].Data);
    } else {
      cell->Disable();
    }
  }
}

bool WheelOfFortune::IsAvailable() const { return _parts.buttonRoll->Interactable(); }

// The result is settled before the hand moves. Turning the button off first makes IsAvailable
// false, so a second tap cannot start another roll.
void WheelOfFortune::OnRollClick() {
  if (!IsAvailable()) return;
  _parts.buttonRoll->SetInteractable(false);
  const auto* won = _cards.GetRandomElement();
  // The element's offset in the list is its cell number.
  _targetCell = won ? static_cast<int>(won - _cards.Elements.data()) : 0;
  RollingRoutine(_targetCell);
}

// For cell 3 there are 3 + 24 = 27 steps, of which 15 percent, cut down to 4, are slow. Steps 1 to
// 23 wait 0.03 seconds each, and the last four 0.07, 0.11, 0.15 and 0.19. Three full circles come
// first, so even cell 0 gets a spin of 24 steps.
Task<> WheelOfFortune::RollingRoutine(int targetCell) {
  const int steps = targetCell + CellCount * NumOfCircles;
  const int slowSteps = TruncateToInt(SlowStagePart * static_cast<float>(steps));
  float stepTime = TimeBetweenChange;
  for (int step = 1; step <= steps; ++step) {
    PointAt(step % CellCount);
    if (steps - step < slowSteps) stepTime += SlowSpeed;
    _soundManager->Play(Ticks[(step - 1) % Ticks.size()], {.maxSameClip = MostTicksAtOnce});
    co_await Delay(stepTime);
  }
  co_await Delay(RestSeconds);
  OfferCard(_cards.Elements.at(targetCell).Data);
}

void WheelOfFortune::PointAt(int cell) {
  _parts.selector->SetPosition(_parts.cells.at(cell)->GetNode().Position());
  // Negative angles turn clockwise, matching the order of the cells: cell 2 of 8 gives -90
  // degrees, pointing right.
  _parts.hand->SetLocalRotation(-360 * TurnTo(cell));
}

void WheelOfFortune::GrantPrize() {
  Deck().TakeCard(*_cards.Elements.at(_targetCell).Data);
  End();
}

void BuildWheelOfFortune(WheelOfFortune& view, ui::Builder& ui) {
  constexpr float Radius = 312;
  const auto board = BuildMiniGameFrame(view, ui, "WheelOfFortune", kit::RibbonColor::Teal);
  const auto wheel = board.Image("wheel_face").Named("Wheel").Size(960);
  WheelOfFortune::Parts parts;
  parts.selector = wheel.Image("wheel_selector").Named("Selector").Size(250).Around(ui::Center, {0, Radius});
  for (int cell = 0; cell < WheelOfFortune::CellCount; ++cell) {
    const float angle = 2 * std::numbers::pi_v<float> * TurnTo(cell);
    // Sine for x and cosine for y start the circle at the top and run clockwise: cell 0 lies at
    // (0, 312) and cell 2 at (312, 0).
    parts.cells.push_back(SkillItem(wheel, 180).Around(ui::Center, Vec2{std::sin(angle), std::cos(angle)} * Radius));
  }
  parts.hand = wheel.Image("wheel_hand").Named("Hand").Around(ui::Center);
  parts.buttonRoll = kit::Button(board, "MiniGame_spin").Named("Spin");
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
