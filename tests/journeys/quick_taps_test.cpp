// Double and triple clicks in the whole game, through the real hit test: a tap meant for one view never answers the
// next one that comes up where it lands.
#include <gmock/gmock.h>

#include <functional>

#include "drive/board_steps.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/scene/prefab.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "shell/scenes/scene_flow.h"
#include "support/shop_test.h"
#include "ui/kit/controls.h"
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

// Taps each button of the page that can be reached at 0.1 s and at 0.4 s after `bringUp` has brought the page up
// again; none may take the tap. Tells how many there were.
int SweepButtonsAsThePageComesUp(drive::Driver& game, const Node& page, const std::function<void()>& bringUp) {
  int swept = 0;
  for (ui::Button* button : page.FindAllInChildren<ui::Button>()) {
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
  return swept;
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
    EXPECT_GE(SweepButtonsAsThePageComesUp(game, *page, bringUp), 2) << page->Path();
  }
}

// The windows whose tabs switch their pages, and the button at home that opens each.
const std::pair<UI::Window, std::string_view> TabbedWindows[]{{UI::Window::GameTasksWindow, "QuestsButton"},
                                                              {UI::Window::ShopWindow, "ShopTab"}};

// Every view whose template holds a row of tabs switches what they show as pages, and is among those above.
TEST_F(QuickTaps, EveryViewWithTabsNamesItsPagesAndIsSweptForThem) {
  Begin();
  Node& holder = Stage::Root().AddChild("Holder");
  holder.SetActive(false);
  std::vector<std::string> tabbed;
  for (const Prefab* prefab : Resolve<TemplateRegistry>().All()) {
    Node& root = prefab->Instantiate(holder);
    const auto* view = root.TryGet<UI::BaseUIController>();
    if (view && root.FindInChildren<kit::TabsView>()) {
      tabbed.push_back(prefab->Name);
      EXPECT_GE(view->Pages().size(), 2) << prefab->Name;
    }
    root.Destroy();
  }
  holder.Destroy();
  // The views of a run, built at home, miss the run they belong to; only their tabs matter here.
  game.TakeErrors();
  std::vector<std::string> swept;
  for (const auto& [window, opener] : TabbedWindows) swept.push_back(EnumName(window));
  EXPECT_THAT(tabbed, testing::UnorderedElementsAreArray(swept));
}

// A tab brings its page up as a window comes up: a tap that follows at once where the page now stands answers nothing
// on it. The tabs beside the page stay at hand, so that a player may go straight on to the next.
TEST_F(QuickTaps, NoButtonOfAPageThatATabBringsUpTakesATapInItsFirstHalfSecondWhileTheTabsDo) {
  Begin();
  for (const auto& [window, opener] : TabbedWindows) {
    SCOPED_TRACE(EnumName(window));
    game.Tap(opener);
    game.Until(EnumName(window));
    game.Wait(1);
    const auto view = Resolve<UI::ViewManager>().Get(window);
    const auto& tabs = *view->GetNode().FindInChildren<kit::TabsView>();
    const int count = static_cast<int>(view->Pages().size());
    ASSERT_GE(count, 2);
    const auto tap = [&](int index) { game.TapAt(PointOf(game, tabs.Tab(index % count).GetNode())); };
    // From a settled page of another tab, so that the page really changes.
    const auto bringUp = [&](int index) {
      tap(index + 1);
      game.Wait(0.6);
      tap(index);
    };

    for (int index = 0; index < count; ++index) {
      bringUp(index);
      game.Wait(0.1);
      tap(index + 1);
      EXPECT_EQ(tabs.Current(), (index + 1) % count) << "the tabs take a tap while the page comes up";

      bringUp(index);
      game.Wait(0.6);
      const auto page = std::ranges::find_if(view->Pages(), [](const Ref<Node>& each) { return each->ActiveSelf(); });
      ASSERT_NE(page, view->Pages().end());
      EXPECT_GE(SweepButtonsAsThePageComesUp(game, **page, [&] { bringUp(index); }), 1) << (*page)->Path();
    }
    if (window == UI::Window::GameTasksWindow) {
      game.Tap("GameTasksWindow/Back");
      game.UntilGone("GameTasksWindow");
    }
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
