/*
 * Fills card views with content and passes their clicks on. A card becomes a CardFace with its
 * texts already localized, Setup writes that face to the parts and stores the handler, and a click
 * calls the stored handler with the view, from which the caller can read the card. DealCards does
 * this for a list of slots.
 */
#include "run_ui/cards/card_view.h"

#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "run/cards/card_model.h"
#include "run/cards/card_names.h"
#include "run/cards/cards_controller.h"
#include "state/locale/localization.h"
#include "ui/widgets/animated_click_button.h"

namespace bw::UI {

CardFace CardFace::Of(Ptr<Game::CardModel> card, const Game::CardsController& deck) {
  return {card->Id, IconOf(*card), card->Rarity, Localize(card->NameLocale), deck.GetDescriptionLocale(*card), card};
}

CardView::CardView(Parts parts) : _parts(std::move(parts)) {
  // Subscribed once, here; Setup only swaps the stored handler, so setting a view up again does
  // not make one click count twice.
  _parts.button->Clicked.Subscribe(*this, [this] {
    // A copy, because the handler may set the view up anew.
    if (const ClickHandler onClick = _onClick) onClick(*this);
  });
}

void CardView::Setup(CardFace face, ClickHandler onClick) {
  _face = std::move(face);
  _onClick = std::move(onClick);
  _parts.titleText->SetText(_face.Title);
  _parts.descriptionText->SetText(_face.Description);

  const CardRarityLook& look = CardRarityLook::Of(_face.Rarity);
  _parts.emblem->Show(_face.Icon, _face.Rarity, _face.Card.get());
  _parts.border->Tint = look.Tint;
  _parts.titleText->Tint = _parts.rarityText->Tint = look.TextTint;
  _parts.rarityText->SetText(_face.Card ? Game::CardRarityExtensions::Localize(_face.Rarity) : "");
  // Off after every setup, so a caller that wants the icon has to switch it on afterwards, as
  // LevelUpWindow::Offer does.
  EnableElixirIcon(false);
  _parts.newObject->SetActive(_face.Card && _face.Card->New);
}

void CardView::SetupForEvent(std::string eventId, CardFace face, ClickHandler onClick) {
  EventId = std::move(eventId);
  Setup(std::move(face), std::move(onClick));
}

void CardView::SetInteractable(bool value) { _parts.animatedClickButton->Interactable(value); }

void CardView::HideWithAnimation() {
  constexpr float HidingSeconds = 0.3f;
  // The node goes inactive only on completion, and its scale stays at 0. To use the view again,
  // end this tween and restore the scale.
  tween::Scale(*this, 0.f, HidingSeconds).OnComplete([this] { GetNode().SetActive(false); });
}

CardStatsView::CardStatsView(Parts parts) : _parts(std::move(parts)) {
  _parts.button->Clicked.Subscribe(*this, [this] {
    if (const ClickHandler onClick = _onClick) onClick(*this);
  });
}

void CardStatsView::Initialize(const CardFace& face, Game::CardViewType cardViewType, ClickHandler onClick) {
  using enum Game::CardViewType;
  _id = face.Id;
  _onClick = std::move(onClick);
  _parts.iconImage->Picture = face.Icon;
  _parts.titleText->SetText(face.Title);
  _parts.descriptionText->SetText(face.Description);
  // Other view types throw, after the texts are set but before either marker changes.
  if (cardViewType != Give && cardViewType != Take) throw std::out_of_range("cardViewType");
  _parts.giveView->SetActive(cardViewType == Give);
  _parts.takeView->SetActive(cardViewType == Take);
}

void DealCards(const std::vector<Ref<CardView>>& slots, const std::vector<Ptr<Game::CardModel>>& cards,
               const Game::CardsController& deck, const CardView::ClickHandler& onClick) {
  // With 5 slots and 3 cards the last two slots are left as they were, not hidden; cards beyond
  // the last slot are not shown.
  for (size_t index = 0; index < std::min(slots.size(), cards.size()); ++index) {
    slots[index]->Setup(CardFace::Of(cards[index], deck), onClick);
    SetActive(slots[index], true);
  }
}

std::string GetCardsForStata(const std::vector<Ptr<Game::CardModel>>& cards) {
  std::vector<std::string> ids;
  for (const auto& card : cards) {
    // Null entries are skipped and leave no empty place between the commas.
    if (card) ids.push_back(card->Id);
  }
  return Join(ids, ",");
}

}  // namespace bw::UI
