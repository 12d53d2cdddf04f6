// The skill card as windows offer it, and the smaller row that says whether a card is given or taken.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "run_ui/cards/card_emblem.h"

namespace bw::Game {
class CardsController;
}

namespace bw::UI {

class AnimatedClickButton;

// What a card view shows. An event's choice looks like a card without being one, and has no `Card`.
struct CardFace {
  static CardFace Of(Ptr<Game::CardModel> card, const Game::CardsController& deck);

  std::string Id;
  const Sprite* Icon = nullptr;
  Game::CardRarity Rarity{};
  std::string Title, Description;
  Ptr<Game::CardModel> Card;
};

class CardView final : public Component {
 public:
  using ClickHandler = std::function<void(CardView&)>;
  struct Parts {
    Ref<ui::Button> button;
    Ref<AnimatedClickButton> animatedClickButton;
    Ref<CardEmblem> emblem;
    Ref<ui::Image> border;
    Ref<ui::Label> titleText, rarityText, descriptionText;
    Ref<Node> elixirIcon, newObject;
  };
  explicit CardView(Parts parts);

  // Throws for a rarity that has no frame.
  void Setup(CardFace face, ClickHandler onClick = {});
  void SetupForEvent(std::string eventId, CardFace face, ClickHandler onClick = {});
  void EnableElixirIcon(bool value) { _parts.elixirIcon->SetActive(value); }
  void SetInteractable(bool value);
  // Shrinks away.
  void HideWithAnimation();

  const std::string& Id() const { return _face.Id; }
  const Ptr<Game::CardModel>& CardModel() const { return _face.Card; }
  const Ref<ui::Button>& Button() const { return _parts.button; }

  // Of the choice event that the card belongs to, if any.
  std::string EventId;

 private:
  Parts _parts;
  CardFace _face;
  ClickHandler _onClick;
};

class CardStatsView final : public Component {
 public:
  using ClickHandler = std::function<void(CardStatsView&)>;
  struct Parts {
    Ref<ui::Button> button;
    Ref<ui::Image> iconImage;
    Ref<ui::Label> titleText, descriptionText;
    Ref<Node> giveView, takeView;
  };
  explicit CardStatsView(Parts parts);

  void Initialize(const CardFace& face, Game::CardViewType cardViewType, ClickHandler onClick = {});
  const std::string& Id() const { return _id; }

 private:
  Parts _parts;
  std::string _id;
  ClickHandler _onClick;
};

// Named "Card" and "CardStats"; they convert to their views.
ui::Builder Card(ui::Builder parent);
ui::Builder CardStats(ui::Builder parent);

// A column of hidden cards, named "Card1" and so on.
std::vector<Ref<CardView>> CardSlots(ui::Builder column, int count);

// Sets up and shows a slot for each card, as far as the slots go.
void DealCards(const std::vector<Ref<CardView>>& slots, const std::vector<Ptr<Game::CardModel>>& cards,
               const Game::CardsController& deck, const CardView::ClickHandler& onClick);

// The ids, joined by commas, for analytics.
std::string GetCardsForStata(const std::vector<Ptr<Game::CardModel>>& cards);

}  // namespace bw::UI
