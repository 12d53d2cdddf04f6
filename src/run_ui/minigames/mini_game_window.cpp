/*
 * Gives a mini-game its frame and its link to the run: it listens to the prize popup, keeps the
 * health bars away until the window hides, and puts gold or a card on offer. Taking a prize leads
 * through OnGetClick to the derived GrantPrize, which pays it out and may call End.
 */
#include "run_ui/minigames/mini_game_window.h"

#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run_ui/current_run.h"
#include "ui/kit/kit.h"

namespace bw::UI {

void MiniGameWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _coreBehaviour = CurrentRun();
  _frame.popup->Taken.Subscribe(*this, &MiniGameWindow::OnGetClick);
  // The game's board stands where the hero's bar would be.
  KeepHealthBarsAway(true);
}

Task<> MiniGameWindow::Hide() {
  KeepHealthBarsAway(false);
  return BaseUIController::Hide();
}

void MiniGameWindow::MakeShowAnimation(Sequence& sequence) {
  // First, so that the window fades in while its parts appear and not after them.
  BaseUIController::MakeShowAnimation(sequence);
  PopIn(sequence, 0, _frame.header);
  PopIn(sequence, 0, _frame.desc);
}

void MiniGameWindow::PopIn(Sequence& sequence, float at, tween::Target part) {
  constexpr float PopSeconds = 0.3f;
  // Inserted at a set time and not appended, so parts given the same `at` grow together.
  sequence.Insert(at, tween::Scale(part, 1.f, PopSeconds).From({}).SetEase(Ease::OutCirc));
}

void MiniGameWindow::OnGetClick() {
  if (!IsRewardAvailable()) return;
  _frame.popup->HidePopup();
  GrantPrize();
}

void MiniGameWindow::End() {
  if (Argument.OnEnd) Argument.OnEnd();
}

void MiniGameWindow::OfferGold(int amount, std::string_view picture) {
  // The bonus is passed apart from the base. If elixirs turned 100 into 120, the popup would get
  // 100 and 20, and PayGold would add 120.
  _frame.popup->ShowPopup(amount, _elixirsController->ScaleGold(amount) - amount, picture);
}

// An amount that was already scaled would have the elixirs applied twice.
void MiniGameWindow::PayGold(int amount) {
  Game::LevelState& run = _coreBehaviour->LevelData().LevelState;
  run.SetMoney(run.Money() + _elixirsController->ScaleGold(amount));
}

void MiniGameWindow::OfferCard(const Ptr<Game::CardModel>& card) {
  Deck().OnCardChoose(card->Id);
  _frame.popup->ShowPopup(card, Deck());
}

Game::CardsController& MiniGameWindow::Deck() const { return _coreBehaviour->CardsController(); }

ui::Builder BuildMiniGameFrame(MiniGameWindow& view, ui::Builder window, const std::string& name,
                               kit::RibbonColor color) {
  constexpr float OverTheStats = 280;
  kit::PopIn(window);
  const auto board = window.Column({.gap = theme::Gap}).Named("Board").Width(1000).At(ui::Bottom, {0, OverTheStats});
  const auto rules =
      window.Image(kit::SpriteOf(kit::Surface::Card)).Named("Rules").Size(940, 200).At(ui::Top, {0, -210});
  kit::Text(rules, name + "_desc", theme::Body.Sized(40)).Fill({40, 62, 40, 28});
  // PrepareLinks subscribes to the popup, so the frame has to be bound before it runs.
  view.BindFrame({.header = kit::Ribbon(window, name + "_title", color).Width(860).At(ui::Top, {0, -126}),
                  .desc = rules,
                  .popup = PrizePopup(window)});
  return board;
}

}  // namespace bw::UI
