// What the four mini-games share: a title and a line of rules that pop in, the prize popup, the paying of gold, and
// telling the run that the game is over.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "run/minigames/mini_game_models.h"
#include "run_ui/minigames/win_card_popup.h"
#include "ui/kit/frames.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class BaseCoreSceneBehaviour;
class IElixirsController;
}  // namespace bw::Game

namespace bw::UI {

class MiniGameWindow : public BaseUIControllerOf<Game::MiniGameRequest> {
 public:
  struct Frame {
    Ref<Node> header, desc;
    Ref<WinCardPopup> popup;
  };

  void BindFrame(Frame frame) { _frame = std::move(frame); }

  // Whether the player can make a move, and whether a prize waits to be taken.
  virtual bool IsAvailable() const = 0;
  bool IsRewardAvailable() const { return _frame.popup->IsShown(); }
  // Takes the prize on show, if there is one.
  void OnGetClick();

  Task<> Hide() override;

 protected:
  void PrepareLinks() override;
  void MakeShowAnimation(Sequence& sequence) override;
  // Makes a part grow from nothing at that time of the show.
  static void PopIn(Sequence& sequence, float at, tween::Target part);

  virtual void GrantPrize() = 0;
  void End();

  // Both take the amount before any elixir. The picture is that of the prize won.
  void OfferGold(int amount, std::string_view picture);
  void PayGold(int amount);
  void OfferCard(const Ptr<Game::CardModel>& card);

  const Game::MiniGameSettings& Settings() const { return Argument.Model->Settings; }
  const Game::MiniGameRewards& Rewards() const { return Argument.Model->Rewards; }
  Game::CardsController& Deck() const;

  Inject<ISoundManager> _soundManager;
  Frame _frame;

 private:
  Inject<Game::IElixirsController> _elixirsController;
  Ref<Game::BaseCoreSceneBehaviour> _coreBehaviour;
};

// The texts are the terms `<name>_title` and `<name>_desc`. Returns the board.
ui::Builder BuildMiniGameFrame(MiniGameWindow& view, ui::Builder window, const std::string& name,
                               kit::RibbonColor color);

}  // namespace bw::UI
