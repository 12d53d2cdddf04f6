// The layer that is open for the length of a fight. It announces the enemy, and after a win shows what was won.
#pragma once

#include "engine/core/ptr.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
struct BattleEnemyModel;
}

namespace bw::UI {

class StatsPopupView;

class BattleWindow final : public BaseUIControllerOf<Ptr<Game::BattleEnemyModel>> {
 public:
  struct Parts {
    Ref<Node> bossLogo, elitEnemyLogo, fightLogo;
    Ref<Node> winLogo;  // Without one, no reward is shown.
    Ref<StatsPopupView> popupView;
    Ref<ui::Button> cheatWinButton, cheatShowEnemyInfoButton;
    Ref<ui::Label> cheatEnemyInfoText;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  // Ends when the intro has played.
  Task<> Show() override;
  // Ends when the bubble has folded away. It stays for `delay` seconds, if that is more than 0.
  Task<> ShowRewardAsync(int exp, int gold, float delay = 0);

 private:
  void PrepareLinks() override;
  Ref<Node> IntroLogo() const;
  void CheatWin();
  void ShowEnemyInfo();

  Parts _parts;
  bool _cheatHeroDamageIncreased = false;
};

void BuildBattleWindow(BattleWindow& view, ui::Builder& ui);

}  // namespace bw::UI
