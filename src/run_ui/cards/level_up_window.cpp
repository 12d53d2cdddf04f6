/*
 * Celebrates a new level and lets the player pick cards. Show sets the digits, deals the offer and
 * calls OnNewLevel, which builds the main sequence: cheer, digit flip, cards, bar. ShowCards makes
 * the cards tappable, each tap uses up one pick, and the last pick reports the choice and hides
 * the window. Replacing the main sequence has to go through SafeResetMainSequence, because the
 * kill handler would start the celebration again. CurrentExpPbValue carries the bar's fill from
 * one sequence to the next.
 */
#include "run_ui/cards/level_up_window.h"

#include "battle/outcome/exp_controller.h"
#include "engine/core/strings.h"
#include "engine/rig/rig.h"
#include "engine/ui/tweens.h"
#include "progression/equipment/equip_controller.h"
#include "run/board/game_play_interface.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"
#include "shell/util/numbers.h"
#include "state/config/system_model.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Game::ElixirType;

// Any further cards come from an elixir.
constexpr int OrdinaryOffer = 3;
constexpr int DoublePicks = 2;

// The celebration, in its own seconds. It is hurried through so that a run of levels does not keep the player waiting;
// what its callbacks start takes its proper time.
constexpr float CelebrationSpeed = 100;
// Sped up a hundredfold, the cheer comes after 14 ms and the cards after about 26 ms of real time.
constexpr float CheerAt = 1.4f, CardsAt = 2.59f;
constexpr float DigitFadeSeconds = 0.3f, DigitFlipSeconds = 0.5f, DigitFlySeconds = 0.4f, DigitFlyOvershoot = 2;
constexpr float PopSeconds = 0.4f, PopOvershoot = 0.8f;
constexpr float GlowTurnSeconds = 2, ExplosionFadeSeconds = 1;
constexpr float BarPopSeconds = 1, BarFillSeconds = 0.8f, BarRefillSeconds = 0.3f;

// Activates the target first and grows it from nothing; the OutBack ease shoots past full size and
// settles back at 1.
Tween Pop(tween::Target target, float seconds = PopSeconds) {
  target.Node.SetActive(true);
  return tween::Scale(target, 1.f, seconds).From({}).SetEase(Ease::OutBack, PopOvershoot);
}

}  // namespace

void LevelUpWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _sceneBehaviour = _sceneFlowManager->GetSceneController<Game::BaseCoreSceneBehaviour>();
  _parts.hero->SetSkin(_equipController->GetCurrentSkin());
  _parts.closeButton->Clicked.Subscribe(*this, [this] { _viewManager->Hide(Window::LevelUpWindow); });
  _parts.refreshSkillsButton->Clicked.Subscribe(*this, &LevelUpWindow::UpdateSkillsClick);
}

Task<> LevelUpWindow::Show() {
  // Has to come before the level is counted up: at level 4 the old digits read 4 and the new ones
  // 5.
  for (const auto& digit : {_parts.smallOldDigit, _parts.bigOldDigit}) digit->SetText(ToText(CurrentLevel));
  for (const auto& digit : {_parts.smallNewDigit1, _parts.smallNewDigit2, _parts.bigNewDigit})
    digit->SetText(ToText(CurrentLevel + 1));
  co_await BaseUIController::Show();

  // The level counts even when there is nothing to offer and the window closes at once.
  ++CurrentLevel;
  if (Argument.empty()) {
    _viewManager->Hide(Window::LevelUpWindow);
    co_return;
  }
  _soundManager->PlayJingle(AudioClipType::Jingle_LevelUp_1);
  Offer(Argument, "show");
  // No more picks than cards: with the elixir and a single card, a limit of 2 would leave the
  // window waiting for a second pick.
  _takeSkillsMaxCount = std::min<int>(HasElixir(ElixirType::SkillsDouble) ? DoublePicks : 1, std::ssize(_cards));
  // Dealing has made the slots active, so they are shrunk to nothing until ShowCards pops them up.
  for (const auto& cardView : _parts.cardViews) cardView->GetNode().SetLocalScale({});
  OnNewLevel();
}

Task<> LevelUpWindow::Hide() {
  // Without this, a kill of the sequence while the window closes could start the celebration
  // again.
  _mainSequence.ClearOnKill();
  _parts.hero->Play("idle", true);
  return BaseUIController::Hide();
}

void LevelUpWindow::Offer(std::vector<Ptr<Game::CardModel>> cards, const std::string& action) {
  _cards = std::move(cards);
  DealCards(_parts.cardViews, _cards, _sceneBehaviour->CardsController(),
            [this](CardView& view) { OnCardViewClick(view); });
  // Comes after dealing, since Setup switches the icon off. With five slots it marks the fourth
  // and fifth.
  for (const auto& cardView : _parts.cardViews | std::views::drop(OrdinaryOffer)) cardView->EnableElixirIcon(true);
  _sceneBehaviour->GamePlayController().SendCustomStata({"skill", action, GetCardsForStata(_cards)});
}

void LevelUpWindow::OnCardViewClick(CardView& cardView) {
  if (_takeSkillsMaxCount == 0) return;
  --_takeSkillsMaxCount;
  // Keeps the same card from being taken twice when there are two picks.
  cardView.SetInteractable(false);
  _soundManager->Play(AudioClipType::Sound_Card_Reward_02);
  _sceneBehaviour->CardsController().TakeCard(*cardView.CardModel());
  _takenCards.push_back(cardView.CardModel());
  ShowPicksMade();

  if (_takeSkillsMaxCount > 0) return cardView.HideWithAnimation();
  ReportChoice();
  _viewManager->Hide(Window::LevelUpWindow);
}

// Needs at least one taken card because of back(); the click handler adds one before it calls
// this. The powers stand in the same order as the taken ids.
void LevelUpWindow::ReportChoice() const {
  std::vector<std::string> powers;
  for (const auto& card : _takenCards) powers.push_back(ToText(card->Power));
  _sceneBehaviour->GamePlayController().SendCustomStata({"skill", "choose", GetCardsForStata(_cards),
                                                         GetCardsForStata(_takenCards), Join(powers, ","), "level_up",
                                                         !_takenCards.back()->NewForStata});
}

void LevelUpWindow::ShowPicksMade() {
  const Core::DigitExtensions::OfMaximum picks(static_cast<float>(_takenCards.size()), DoublePicks);
  _parts.elixirSkillCounterText->SetText(picks.Text("/"));
}

void LevelUpWindow::UpdateSkillsClick() {
  using enum Game::CardRarity;
  const Game::CoreProgressionModel& progression = *_sceneBehaviour->SystemModel().CoreProgressionModel;
  const Game::CardRarity rarity =
      progression.GetLevelProgression(_sceneBehaviour->ExpController().LastRewardedLevel())->CardsRarity;
  auto cards = _cards;
  // For Uncommon and Rare there is no new draw, and the same cards are dealt again.
  if (rarity != Uncommon && rarity != Rare) {
    const Game::CardProbability& chances = progression.CardProbabilities.at(rarity);
    cards = _sceneBehaviour->CardsController().SelectMultipleCards(
        OrdinaryOffer, chances.CommonProbability, chances.EpicProbability, chances.LegendaryProbability);
  }
  Offer(std::move(cards), "reroll");
  // A slot that has been picked from is filled again too.
  for (const auto& cardView : _parts.cardViews | std::views::take(_cards.size())) {
    // A picked card may still be shrinking, and the end of that tween would switch the refilled
    // slot off.
    tween::KillOf(cardView->GetNode());
    cardView->SetInteractable(true);
    Pop(cardView);
  }
  SetActive(_parts.refreshSkillsButton, false);
}

void LevelUpWindow::OnNewLevel() {
  try {
    SetActive(_parts.bigOldDigit, true);
    _parts.progressBar->SetValue(CurrentExpPbValue);
    SafeResetMainSequence();
    _mainSequence.InsertCallback(CheerAt, [this] { Cheer(); });
    FlipDigit(CheerAt);
    _mainSequence.InsertCallback(CardsAt, [this] { ShowCards(); });
    // The bar only fills for the last of several levels.
    if (CurrentLevel == _sceneBehaviour->ExpController().CurrentLevel())
      _mainSequence.Insert(CardsAt, FillBar(BarRefillSeconds));
    _mainSequence.Append(tween::Fade(*_parts.explosionGraphic, 0, ExplosionFadeSeconds));
    _mainSequence.SetTimeScale(CelebrationSpeed);
  } catch (const std::exception& error) {
    Log::Error(Format("[LevelUpWindow] Exception in OnNewLevel: {0}", error.what()));
  }
}

// Without the end of the celebration no card can be tapped, so it starts again if anything else kills it.
void LevelUpWindow::SafeResetMainSequence() {
  // The old handler goes first, or the kill on the next line could call OnNewLevel and come back
  // here.
  _mainSequence.ClearOnKill();
  _mainSequence.Kill();
  _mainSequence = Sequence(*this);
  // A finished sequence drops its handler, so only one that is cut off restarts, and only while
  // the window lives and has cards.
  _mainSequence.OnComplete([this] { _mainSequence.ClearOnKill(); }).OnKill([this] {
    if (GetScope().Ended() || _cards.empty()) return;
    Log::Warning("LevelUpWindow: not allowed sequence kill attempt! Restarting...");
    OnNewLevel();
  });
}

void LevelUpWindow::Cheer() {
  _parts.hero->Play("level_up");
  _parts.hero->Queue("idle", true);
  _parts.graphics->SetActive(true);
  Pop(_parts.sun);
  tween::Rotate(_parts.sun, -360, GlowTurnSeconds).SetEase(Ease::Linear).SetLoops(Forever);
}

// Started at 1.4, the digits swap at 1.65 when the old one is edge-on; the new one faces front at
// 1.9, shrinks from 2.1 and lands at 2.3, before the cards at 2.59.
void LevelUpWindow::FlipDigit(float at) {
  constexpr float HalfFlip = DigitFlipSeconds / 2, EdgeOn = 90, SmallSize = 0.5f;
  const auto replace = [](Ref<ui::Label> from, Ref<ui::Label> to) {
    return [=] {
      SetActive(from, false);
      SetActive(to, true);
    };
  };
  const float turned = at + HalfFlip, flipped = at + DigitFlipSeconds;
  const Vec2 smallPlace = _parts.smallNewDigit2->GetNode().LocalPosition();
  _mainSequence.Insert(at, tween::RotateY(_parts.bigOldDigit, EdgeOn, HalfFlip))
      .InsertCallback(turned, replace(_parts.bigOldDigit, _parts.bigNewDigit))
      .InsertCallback(turned, [this] { tween::Fade(*_parts.smallNewDigit1, 0, DigitFadeSeconds); })
      .Insert(turned, tween::RotateY(_parts.bigNewDigit, 0, HalfFlip).From(-EdgeOn))
      .Insert(
          flipped,
          tween::LocalMove(_parts.bigNewDigit, smallPlace, DigitFlySeconds).SetEase(Ease::InBack, DigitFlyOvershoot))
      .Insert(flipped + DigitFlySeconds / 2,
              tween::Scale(_parts.bigNewDigit, SmallSize, DigitFlySeconds / 2).SetEase(Ease::InOutQuad))
      .InsertCallback(flipped + DigitFlySeconds, replace(_parts.bigNewDigit, _parts.smallNewDigit2));
}

void LevelUpWindow::ShowCards() {
  using enum AudioClipType;
  Pop(_parts.skillsTitle);
  _soundManager->PlayRandom({Sound_Card_01, Sound_Card_02, Sound_Card_03, Sound_Card_04});
  for (const auto& cardView : _parts.cardViews | std::views::take(_cards.size())) {
    // Locked until its own pop ends, 0.4 s later.
    cardView->SetInteractable(false);
    Pop(cardView).OnComplete([cardView] { cardView->SetInteractable(true); });
  }
  SetActive(_parts.refreshSkillsButton, HasElixir(ElixirType::SkillsUpdate));
  _parts.elixirSkillCounterPanel->SetActive(HasElixir(ElixirType::SkillsDouble));
  ShowPicksMade();
  // Empties the bar and remembers that; on the last level FillBar, inserted at the same moment,
  // then fills it from 0.
  _parts.progressBar->SetValue(CurrentExpPbValue = 0);
}

Tween LevelUpWindow::FillBar(float seconds) {
  const Game::ExpController& exp = _sceneBehaviour->ExpController();
  // 30 points of 120 give 0.25. The lower bound of 1 prevents a division by zero.
  const float fill = static_cast<float>(exp.Exp()) / static_cast<float>(std::max<int64_t>(exp.ExpToNextLevel(), 1));
  return tween::Fill(*_parts.progressBar, fill, seconds).OnComplete([fill] { CurrentExpPbValue = fill; });
}

void LevelUpWindow::OnExpChanged() {
  SetActive(_parts.closeButton, true);
  _parts.progressBar->SetValue(CurrentExpPbValue);
  SafeResetMainSequence();
  // The fill starts at 0.8 s, while the container still pops until 1 s, and ends at 1.6 s. The new
  // sequence gets no time scale here, so it is not hurried like the celebration.
  _mainSequence.Append(Pop(_parts.progressBarContainer, BarPopSeconds)).Insert(BarFillSeconds, FillBar(BarFillSeconds));
}

bool LevelUpWindow::HasElixir(ElixirType type) const { return _elixirsController->IsActiveElixir(type); }

}  // namespace bw::UI
