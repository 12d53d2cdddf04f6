// The prize of a mini-game, gold with the picture of what was won or a card, with the button that takes it. Its window
// decides what taking does.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "engine/ui/builder.h"

namespace bw::ui {
class Button;
class Image;
}  // namespace bw::ui

namespace bw::Game {
class CardsController;
struct CardModel;
}  // namespace bw::Game

namespace bw::UI {

class CardView;
class ISoundManager;
class StatView;

class WinCardPopup final : public Component {
 public:
  struct Parts {
    Ref<Node> body, gold;
    Ref<ui::Image> goldPicture;
    Ref<StatView> statView;
    Ref<CardView> card;
    Ref<ui::Button> getButton;
  };

  explicit WinCardPopup(Parts parts);

  void ShowPopup(int goldAmount, int goldElixirBonus, std::string_view picture);
  void ShowPopup(Ptr<Game::CardModel> cardModel, const Game::CardsController& cardsController);
  void HidePopup() { GetNode().SetActive(false); }
  bool IsShown() const { return GetNode().ActiveSelf(); }

  // A tap on the button or on the card.
  Event<> Taken;

 private:
  void Show(bool isGold);

  Inject<ISoundManager> _soundManager;
  Parts _parts;
};

// Named "Prize", and hidden. It covers its window, so add it last. Converts to a `WinCardPopup`.
ui::Builder PrizePopup(ui::Builder window);

}  // namespace bw::UI
