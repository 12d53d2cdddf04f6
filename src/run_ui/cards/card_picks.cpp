/*
 * Runs two windows in which one card is picked. Show fetches the scene's behaviour, which the
 * click handlers rely on, and deals the cards into slots that the build functions made; a click
 * gives the card to the cards controller and hides the window. The start window draws its cards
 * itself and reports offer and choice, while the panel gets them as its argument.
 */
#include "run_ui/cards/card_picks.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "engine/async/wait.h"
#include "run/board/game_play_interface.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

constexpr int OfferSize = 3;

// Converts to the node of the whole offer.
ui::Builder OfferColumn(ui::Builder parent, const kit::Words& title) {
  const auto column = parent.Column({.gap = theme::Gap}).Named("Offer").Around(ui::Center).Width(1040);
  kit::Ribbon(column, title, kit::RibbonColor::Purple);
  return column;
}

}  // namespace

Task<> StartSkillWindow::Show() {
  // The chances are for common, epic and legendary in that order, here 0, 0.6 and 0.4.
  constexpr float EpicChance = 0.6f;
  _sceneBehaviour = _sceneFlowManager->GetSceneController<Game::BaseCoreSceneBehaviour>();
  const auto cards = _sceneBehaviour->CardsController().SelectMultipleCards(OfferSize, 0, EpicChance, 1 - EpicChance);
  DealCards(_cardViews, cards, _sceneBehaviour->CardsController(), [this](CardView& view) { OnCardViewClick(view); });
  // Kept so that the report of the choice names the same offer as this one.
  _cardsForStata = GetCardsForStata(cards);
  _sceneBehaviour->GamePlayController().SendCustomStata({"skill", "show", _cardsForStata});
  return BaseUIController::Show();
}

void StartSkillWindow::OnCardViewClick(CardView& view) {
  // The first click finds false and goes on; another one, made while the window is still closing,
  // finds true and is dropped.
  if (std::exchange(_clicked, true)) return;
  for (const auto& slot : _cardViews) slot->SetInteractable(false);
  const Game::CardModel& card = *view.CardModel();
  _soundManager->Play(AudioClipType::Sound_Card_Reward_02);
  _sceneBehaviour->CardsController().TakeCard(card);
  _viewManager->Hide(Window::StartSkillsWindow);
  _sceneBehaviour->GamePlayController().SendCustomStata(
      {"skill", "choose", _cardsForStata, card.Id, ToText(card.Power), "start_skill", !card.NewForStata});
}

Task<> CoreLevelUpPanel::Show() {
  constexpr float FlourishSeconds = 0.3f;
  _sceneBehaviour = _sceneFlowManager->GetSceneController<Game::BaseCoreSceneBehaviour>();
  DealCards(_parts.cardViews, Argument, _sceneBehaviour->CardsController(),
            [this](CardView& view) { OnCardViewClick(view); });
  // The cards are already dealt, but the root hides them while the hero moves for 0.3 s. It is on
  // again before the base class shows the panel, or nothing would be seen.
  _parts.rootObject->SetActive(false);
  _sceneBehaviour->LevelData().LevelState.Character->AnimationController().ActionAnimation();
  co_await Delay(FlourishSeconds);
  _parts.rootObject->SetActive(true);
  co_await BaseUIController::Show();
}

void CoreLevelUpPanel::OnCardViewClick(CardView& view) {
  _sceneBehaviour->CardsController().TakeCard(*view.CardModel());
  _viewManager->Hide(UiPanel::CoreLevelUpPanel);
}

void BuildStartSkillWindow(StartSkillWindow& view, ui::Builder& ui) {
  kit::PopIn(ui);
  kit::Dim(ui);
  kit::Rays(ui, 1900, theme::Violet.WithAlpha(0.35f));
  const auto offer = OfferColumn(ui, "StartSkill_title");
  kit::Text(offer, "StartSkill_desc", theme::LightBody);
  view.Bind(CardSlots(offer, OfferSize));
}

void BuildCoreLevelUpPanel(CoreLevelUpPanel& view, ui::Builder& ui) {
  // The dim lies under the root too, so one switch hides the whole panel.
  const auto root = ui.Box("Root");
  kit::Dim(root);
  view.Bind({.rootObject = root, .cardViews = CardSlots(OfferColumn(root, "LevelUp_choose"), OfferSize)});
}

}  // namespace bw::UI
