/*
 * Runs the view manager over probe views and checks which window is open, which ones wait, which
 * panels stand with them and what a failure leaves behind. A test asks for windows or panels,
 * waits out their animations and compares. Many end in Drain, which closes windows until none is
 * showing, so its list tells both the order of the queue and what was kept or dropped. The waits
 * carry meaning: a hide is over within 0.2 seconds, while a new view refuses taps for its first
 * half second.
 */
#include "ui/views/safe_area_component.h"
#include "views_test.h"

namespace bw::UI {
namespace {

using namespace std::string_literals;
using enum Window;
using Strings = std::vector<std::string>;

class ViewManagerTest : public ViewsTest {
 protected:
  // Closes window after window, and tells what each was and held.
  Strings Drain() {
    Strings shown;
    // The guard ends the loop after ten windows, so one that never closes gives a wrong list
    // instead of a hung test.
    for (int guard = 0; guard < 10 && Views().IsShowingAnyWindow(); ++guard) {
      const Window current = Views().GetCurrentWindow();
      // Read before the hide, since the view is gone after it: a RewardWindow shown with "2" is
      // listed as RewardWindow2, one that holds no string by its name alone.
      shown.push_back(EnumName(current) + Views().Get<ProbeView>(current)->Argument);
      Views().HideActiveWindow();
      Wait(0.2f);
    }
    return shown;
  }

  static std::set<UiPanel> PanelsUp() {
    std::set<UiPanel> panels;
    for (const UiPanel panel : EnumValues<UiPanel>()) {
      if (Views().IsShowing(panel)) panels.insert(panel);
    }
    return panels;
  }
};

TEST_F(ViewManagerTest, TheQueueGoesByPriorityAndThenByArrival) {
  Views().Show(ShopWindow);
  Views().Show(RewardWindow, "1"s);
  Views().Show(ChoiceWindow, 42);
  Views().Show(RewardWindow, "2"s);
  Views().Show(SettingsPanel);
  // Forced, it opens at once, yet the shop, opened first, stays the current window and so comes
  // first in the list.
  Views().Show(EquipWindow, {.forceOpen = true});
  EXPECT_TRUE(Views().Get(EquipWindow));
  // Each goes in turn: the queue waits for the forced window as well.
  EXPECT_EQ(Drain(),
            (Strings{"ShopWindow", "EquipWindow", "SettingsPanel", "RewardWindow1", "RewardWindow2", "ChoiceWindow"}));
}

// As at the end of a boss fight that brings two levels: the fight's window stays open while the level windows are
// forced over it one by one, and the run's result is queued meanwhile.
TEST_F(ViewManagerTest, OneWindowTakesTapsAtATimeAndTheQueueWaitsForAllThatAreOpen) {
  const auto takesTaps = [](Window window) { return Views().Get(window)->CanvasGroup()->Interactable; };
  Views().Show(BattleWindow);
  // Longer than the half second without taps, so a window that still takes none is held back by
  // the one over it.
  Wait(0.6f);
  Views().Show(LevelUpWindow, "first"s, {.forceOpen = true});
  Views().Show(CoreCompletedWindow);
  Wait(0.6f);
  // The window in front is the latest opened, while GetCurrentWindow, by which Drain goes, still
  // gives the fight's.
  EXPECT_EQ(Views().WindowInFront(), LevelUpWindow);
  EXPECT_TRUE(takesTaps(LevelUpWindow));
  EXPECT_FALSE(takesTaps(BattleWindow));

  Views().Hide(LevelUpWindow);
  Wait(0.3f);
  EXPECT_FALSE(Views().IsShowing(CoreCompletedWindow));
  EXPECT_TRUE(takesTaps(BattleWindow));
  Views().Show(LevelUpWindow, "second"s, {.forceOpen = true});
  Wait(0.6f);
  EXPECT_FALSE(Views().IsShowing(CoreCompletedWindow));
  EXPECT_FALSE(takesTaps(BattleWindow));
  EXPECT_EQ(Drain(), (Strings{"BattleWindow", "LevelUpWindowsecond", "CoreCompletedWindow"}));
}

TEST_F(ViewManagerTest, ARequestReplacesTheCurrentWindowOrAQueuedOne) {
  Views().Show(ShopWindow);
  Views().Show(ChoiceWindow);
  // ChoiceWindow only waits in the queue, so EquipWindow takes its place there; the shop is open,
  // so UpgradesWindow closes it and comes up ahead of EquipWindow.
  Views().Show(EquipWindow, {.withHide = ChoiceWindow});
  Views().Show(UpgradesWindow, {.withHide = ShopWindow});
  Wait(0.2f);
  EXPECT_EQ(Drain(), (Strings{"UpgradesWindow", "EquipWindow"}));
}

TEST_F(ViewManagerTest, ADelayedRequestHoldsTheScreen) {
  Views().Show(ShopWindow, {.delaySec = 0.5f});
  // Taken while nothing is open yet: the delayed request alone keeps this task unfinished, and it
  // ends only once both windows have been closed.
  const Task<> idle = Views().WaitWindowsHiddenEmptyQueueAsync();
  Views().Show(SettingsPanel);
  Wait(0.4f);
  EXPECT_EQ(Views().GetCurrentWindow(), Empty);
  Wait(0.2f);
  EXPECT_FALSE(idle.Done());
  EXPECT_EQ(Drain(), (Strings{"ShopWindow", "SettingsPanel"}));
  EXPECT_TRUE(idle.Succeeded());
}

TEST_F(ViewManagerTest, EventsComeInOrderAndClicksReturnAfterHalfASecond) {
  Strings events;
  const auto record = [&](auto& event, std::string name) {
    event.Subscribe(scope, [&, name] { events.push_back(name); });
  };
  record(Views().WindowShowing, "showing");
  record(Views().WindowShown, "shown");
  record(Views().WindowHidden, "hidden");
  record(Views().WindowFullHidden, "gone");
  record(Views().WindowsQueueCompleted, "completed");

  Views().Show(ShopWindow);
  const auto view = Views().Get(ShopWindow);
  EXPECT_EQ(view->GetNode().LocalScale().x, 0.95f);
  // At 0.47 seconds the view has its full size and counts as shown, yet takes no taps; 0.05 later,
  // at 0.52, the half second is past.
  Wait(0.47f);
  EXPECT_EQ(view->GetNode().LocalScale().x, 1);
  EXPECT_TRUE(view->Shown);
  EXPECT_FALSE(view->CanvasGroup()->Interactable);
  Wait(0.05f);
  EXPECT_TRUE(view->CanvasGroup()->Interactable);

  Views().Hide(ShopWindow);
  // Hiding again, while the window goes or after it has gone, must raise no second hidden or gone
  // event.
  Views().Hide(ShopWindow);
  Wait(0.2f);
  Views().Hide(ShopWindow);
  EXPECT_FALSE(view);
  EXPECT_EQ(events, (Strings{"showing", "shown", "hidden", "gone", "completed"}));
}

TEST_F(ViewManagerTest, PanelsFollowTheWindowAndComeBack) {
  using enum UiPanel;
  Views().UpdatePanelsForCurrentScene();
  const auto home = PanelsUp();
  Views().Show(ShopWindow);
  Wait(0.2f);
  EXPECT_EQ(PanelsUp(), (std::set{MetaValuePanel, MetaGemsPanel, MetaBackground, MetaBottomPanel}));
  Drain();
  EXPECT_EQ(PanelsUp(), home);

  Views().Show(TreasureWindow, {.blockSwitchPanel = true});
  Wait(0.2f);
  EXPECT_EQ(PanelsUp(), home);
}

TEST_F(ViewManagerTest, TheBackgroundStaysBetweenWindowsThatNeedIt) {
  Views().Show(SettingsPanel);
  // Refers to this one view: were the background destroyed and made again between the two windows,
  // the reference would be empty below.
  const auto background = Views().Get(UiPanel::BlockingBackground);
  EXPECT_LT(background->GetNode().SiblingIndex(), 1);
  Views().Show(SurveyDone, {.withHideCurrent = true});
  Wait(0.3f);
  EXPECT_TRUE(background && background->UiActive());
  Views().Show(ShopWindow, {.withHideCurrent = true});
  Wait(0.3f);
  EXPECT_FALSE(background);
}

TEST_F(ViewManagerTest, APanelShownWhileItHidesIsMadeAnewAndOutlivesTheOldHide) {
  const auto old = Views().Show(UiPanel::DicePanel);
  Views().Hide(UiPanel::DicePanel);
  EXPECT_FALSE(Views().Show(UiPanel::DicePanel, "payload"s));
  const auto fresh = Views().Show(UiPanel::DicePanel);
  // Outlasts the old panel's hide, which must take down only its own view and not the fresh one
  // under the same id.
  Wait(0.3f);
  EXPECT_FALSE(old);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(Views().Get(UiPanel::DicePanel), fresh);
}

TEST_F(ViewManagerTest, AWindowThatFailsDoesNotBlockTheNext) {
  // In turn: no template, no template after a delay, a show that throws, and a hide that throws.
  const std::function<void()> failures[] = {
      [] { Views().Show(Missing); },
      [] { Views().Show(Missing, {.delaySec = 0.1f}); },
      [] { Views().Show(SettingsPanel, "fail to show"s); },
      [] { Views().Show(SettingsPanel, "fail to hide"s), Views().Hide(SettingsPanel); },
  };
  for (const auto& fail : failures) {
    fail();
    Views().Show(ShopWindow);
    Wait(0.5f);
    EXPECT_EQ(Drain(), Strings{"ShopWindow"});
    EXPECT_FALSE(Views().IsShowing(UiPanel::BlockingBackground));
    EXPECT_FALSE(TakeErrors().empty());
  }
}

// Two of one window may be open at once: what goes wrong with the later one must not take the earlier one down.
TEST_F(ViewManagerTest, OfTwoOfAWindowTheOneThatFailsOrIsLostIsTakenDown) {
  // Both windows have the same id, so only the argument tells them apart.
  const auto findProbe = [](const std::string& argument) -> Ref<ProbeView> {
    for (ProbeView* probe : Views().Canvas().GetNode().FindAllInChildren<ProbeView>())
      if (probe->Argument == argument) return probe;
    return nullptr;
  };
  for (const char* failure : {"fail to show", "show for ever"}) {
    Views().Show(SettingsPanel, "first"s);
    Views().Show(SettingsPanel, std::string(failure), {.forceOpen = true});
    // In the first round no view has this argument and nothing is destroyed; in the second, the
    // node goes while its show is still waiting.
    if (const auto lost = findProbe("show for ever")) lost->GetNode().Destroy();
    Views().Show(ShopWindow);
    Wait(0.5f);
    EXPECT_EQ(Drain(), (Strings{"SettingsPanelfirst", "ShopWindow"}));
  }
  TakeErrors();
}

TEST_F(ViewManagerTest, AWindowClosedOrDestroyedUnderItsShowIsNoError) {
  Views().Show(FightWindow, "show for ever"s);
  Views().Show(ShopWindow, {.withHide = FightWindow});
  Wait(0.2f);
  Views().Show(EquipWindow);
  // Destroyed directly, without a Hide: the queue must still go on to EquipWindow.
  Views().Get(ShopWindow)->GetNode().Destroy();
  Wait(0.2f);
  EXPECT_EQ(Drain(), Strings{"EquipWindow"});
}

TEST_F(ViewManagerTest, TheLockHidesTheInterfaceAndTakesNoTouches) {
  // Gives the hit test something to find, so that the miss below comes from the lock.
  Screen().Box().Blocking();
  Views().SetActiveFlag(LOCK_FLAGS::LOADER, false);
  EXPECT_FALSE(Camera::Main()->Draws(Layer::UI));
  EXPECT_FALSE(ui::Canvas::HitTest({100, 100}));
  Views().SetActiveFlag(LOCK_FLAGS::LOADER, true);
  EXPECT_TRUE(ui::Canvas::HitTest({100, 100}));
}

TEST_F(ViewManagerTest, IdsFindTheirContainersAndTheirNames) {
  const SafeAreaComponent& safeArea = Views().SafeArea();
  EXPECT_EQ(&safeArea.GetParentForWindow(RewardWindow), &Screen().GetNode());
  EXPECT_EQ(&safeArea.GetParentForWindow(FightWindow), &safeArea.TopObjects());
  EXPECT_EQ(&safeArea.GetParentForPanel(UiPanel::DicePanel), &safeArea.DefaultObjects());
  EXPECT_EQ(ViewManager::TryConvertJsonToUiElementName<UiPanel>("dicePanel"), UiPanel::DicePanel);
  for (const char* name : {"DICEPANEL", "180", ""})
    EXPECT_FALSE(ViewManager::TryConvertJsonToUiElementName<UiPanel>(name));
}

}  // namespace
}  // namespace bw::UI
