// A clock face of skill cards with one spin. The hand ticks round, slows down, and stops on the card that is won.
#pragma once

#include <vector>

#include "run/cards/card_enums.h"
#include "run_ui/minigames/mini_game_window.h"
#include "shell/util/random_choice.h"

namespace bw::ui {
class Image;
}

namespace bw::UI {

class CoreSkillItem;

// A plainer cell than the wheel's own: an icon on the picture of its rarity, or a blank.
struct WheelCellView {
  void InitCell(Game::CardRarity rarity, const Sprite* picture) const;

  Ref<Node> commonPic, epicPic, legendaryPic;
  Ref<Node> deathPic;  // May be absent.
  Ref<ui::Image> icon;
};

class WheelOfFortune final : public MiniGameWindow {
 public:
  // A wheel's record must ask for exactly so many cards.
  static constexpr int CellCount = 8;

  struct Parts {
    // Clockwise from the top, where the hand begins.
    std::vector<Ref<CoreSkillItem>> cells;
    Ref<Node> selector, hand;
    Ref<ui::Button> buttonRoll;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  bool IsAvailable() const override;
  void OnRollClick();

 private:
  void GrantPrize() override;
  void InitCells();
  Task<> RollingRoutine(int targetCell);
  void PointAt(int cell);

  Parts _parts;
  Core::WeightedList<Ptr<Game::CardModel>> _cards;
  int _targetCell = 0;
};

void BuildWheelOfFortune(WheelOfFortune& view, ui::Builder& ui);

}  // namespace bw::UI
