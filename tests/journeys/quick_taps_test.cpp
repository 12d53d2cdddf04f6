// Double and triple clicks in the whole game, through the real hit test: a tap meant for one view never answers the
// next one that comes up where it lands.
#include <gmock/gmock.h>

#include "drive/board_steps.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "shell/scenes/scene_flow.h"
#include "support/shop_test.h"
#include "ui/views/view_manager.h"

namespace bw {
namespace {

using Gaps = std::vector<double>;

// Where a tap on the node lands, from the top left as `TapAt` takes it.
Vec2 PointOf(drive::Driver& game, const Node& target) {
  const drive::Aim aim = drive::AimAt(target);
  if (!aim) game.Fail(Format("{0} cannot be clicked: {1}", target.Path(), aim.Obstacle));
  return {aim.Position.x, Screen::Size().y - aim.Position.y};
}

Vec2 PointOf(drive::Driver& game, std::string_view name) {
  const Node* target = game.Find(name);
  if (!target) game.Fail(Format("{0} is not there to be clicked", name));
  return PointOf(game, *target);
}

// Taps there, and again after each gap, in seconds from the tap before, as a quick finger would.
void ClickRepeatedly(drive::Driver& game, Vec2 point, const Gaps& gaps) {
  double last = game.Seconds();
  game.TapAt(point);
  for (const double gap : gaps) {
    game.Wait(last + gap - game.Seconds());
    last = game.Seconds();
    game.TapAt(point);
  }
}

const Gaps QuickClicks[]{{0.15}, {0.4}, {0.15, 0.15}};

class QuickTaps : public ShopTest {};

// The question has its own Leave where the first one was.
TEST_F(QuickTaps, ADoubleClickOnLeaveInThePausePanelOnlyAsksTheQuestion) {
  drive::ReachDice(game);
  game.Tap("Pause");
  game.Wait(1);
  for (const Gaps& gaps : QuickClicks) {
    SCOPED_TRACE(testing::PrintToString(gaps));
    ClickRepeatedly(game, PointOf(game, "CorePausePanel/Exit"), gaps);
    game.Wait(0.2);
    EXPECT_TRUE(game.IsVisible("LeavePage/Leave"));
    EXPECT_EQ(Resolve<Core::ISceneFlowManager>().CurrentScene(), Core::Scene::Core);
    game.Tap("LeavePage/Stay");
    game.Until("CorePausePanel/Exit");
    game.Wait(0.6);
  }
  game.Tap("CorePausePanel/Exit");
  game.Tap("LeavePage/Leave");
  drive::SettleAtHome(game);
}

// Every page that the pause panel brings up, as a new view would be: no button of it takes a tap at first.
TEST_F(QuickTaps, NoButtonOfAPageOfThePausePanelTakesATapInThePagesFirstHalfSecond) {
  drive::ReachDice(game);
  game.Tap("Pause");
  game.Wait(1);
  const auto panel = Resolve<UI::ViewManager>().Get(UI::UiPanel::CorePausePanel);
  ASSERT_EQ(panel->Pages().size(), 2);
  for (const Ref<Node>& page : panel->Pages()) {
    // From another page, so that this one comes up.
    const auto bringUp = [&] {
      for (const Ref<Node>& other : panel->Pages()) {
        if (other != page) panel->ShowPage(other);
      }
      game.Wait(0.6);
      panel->ShowPage(page);
    };
    bringUp();
    game.Wait(0.6);
    int swept = 0;
    for (ui::Button* button : page->FindAllInChildren<ui::Button>()) {
      if (!drive::AimAt(button->GetNode())) continue;
      ++swept;
      SCOPED_TRACE(button->GetNode().Path());
      const Vec2 point = PointOf(game, button->GetNode());
      Scope listening;
      int clicks = 0;
      button->Clicked.Subscribe(listening, [&] { ++clicks; });
      for (const double moment : {0.1, 0.4}) {
        bringUp();
        game.Wait(moment);
        game.TapAt(point);
        game.Wait(0.6);
      }
      EXPECT_EQ(clicks, 0);
    }
    EXPECT_GE(swept, 2) << page->Path();
  }
}

// The store's sheet goes at the first click of a triple click on its Buy, and the panel for the short wallet only
// once the purchase has been granted, so the next click may land on the gem tile that lay under the button. The
// tooltip that it opens must tell the balance as the purchase changes it, and go with the panel.
TEST_F(QuickTaps, ATooltipFromTheShortWalletTellsTheBalanceAsItChangesAndGoesWithThePanel) {
  Begin({{Currency::Gems, 90}});
  User().UserCurrencyData->InvokeNeedResourcesWindow(Currency::Gems);
  game.Tap("MetaNotEnoughResourcesPanel/RewardTile");
  game.Until("MetaRewardResourceTooltipPanel");
  EXPECT_EQ(game.TextOf("MetaRewardResourceTooltipPanel/Owned"), "You have: 90");

  User().UserCurrencyData->Add({Currency::Gems, 300}, "IAP");
  game.Step();
  EXPECT_EQ(game.TextOf("MetaRewardResourceTooltipPanel/Owned"), "You have: 390");
  Resolve<UI::ViewManager>().Hide(UI::UiPanel::MetaNotEnoughResourcesPanel);
  game.Step(2);
  const auto tooltip = Resolve<UI::ViewManager>().Get(UI::UiPanel::MetaRewardResourceTooltipPanel);
  EXPECT_TRUE(!tooltip || tooltip->HideInProcess) << "it goes as the panel does";
  game.Wait(0.5);
  EXPECT_FALSE(game.IsVisible("MetaRewardResourceTooltipPanel"));
}

}  // namespace
}  // namespace bw
