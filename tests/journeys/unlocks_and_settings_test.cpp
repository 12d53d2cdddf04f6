// The presentation of new features and their pages, the settings, and the survey.
#include <gmock/gmock.h>

#include <regex>

#include "drive/sight.h"
#include "engine/events/signal_bus.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/ui/canvas.h"
#include "home_ui/settings/player_settings.h"
#include "home_ui/settings/settings_panels.h"
#include "home_ui/settings/settings_sheet.h"
#include "home_ui/survey/survey_windows.h"
#include "platform/headless/headless_device.h"
#include "progression/equipment/equip_data.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/mechanic_records.h"
#include "progression/mechanics/mechanic_type.h"
#include "services/analytics/statistic_data.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"

#include "state/player/user_data.h"
#include "support/home_test.h"
#include "tutorial/tutorial_signals.h"
#include "ui/kit/floating.h"
#include "ui/kit/kit.h"
#include "ui/views/safe_area_component.h"
#include "ui/views/view_ids.h"

namespace bw {
namespace {

using Game::MechanicType;
using testing::ElementsAre;

// Each test strikes features out of a save before home is reached, so that home has them to
// present again. The test then goes through the presentations one by one with `Accept`.
class Unlocks : public HomeTest {
 protected:
  // The list must name at least one feature that home presents, since this ends by waiting for the
  // window that presents it. Only the named features leave the save, and the order in which they
  // are named is not what the tests check: the calls of `Accept` are.
  void ReachHomeWithout(std::vector<MechanicType> features) {
    drive::ReachHome(game, 4, [&](Core::UserData& user) {
      for (const MechanicType feature : features) std::erase(user.OpenMechanicsData->Mechanics, feature);
    });
    game.Until("OpenIconWindow");
  }

  // The second's wait comes first because "Continue" does not count as soon as the window is up.
  // The name is checked before the tap, so a feature presented out of turn fails here under its
  // own name, and not at some later step.
  void Accept(const std::string& feature) {
    game.Wait(1);
    EXPECT_EQ(game.TextOf("FeatureName"), feature);
    game.Tap("OpenIconWindow/Continue");
    game.Wait(0.5);
  }

  // Gives the config's own model and not a copy made for the test: a change to its steps is what
  // the page is then built from.
  static Ptr<Game::MechanicInfoModel> Page(MechanicType type) {
    return Resolve<Core::IConfigsController>().SystemModel().MechanicInfoConfig->GetMechanicInfo(type);
  }
};

TEST_F(Unlocks, FeaturesArePresentedInTurnAndOpenTheirPlaces) {
  ReachHomeWithout({MechanicType::Upgrades, MechanicType::X2Speed, MechanicType::Equip, MechanicType::Chests,
                    MechanicType::DailyQuest});
  // Subscribed only once home is reached, so that the list holds just the signals sent while the
  // features are being accepted.
  Scope scope;
  std::vector<std::string> signals;
  Resolve<SignalBus>().Subscribe<Game::TutorialStartSignal>(
      scope, [&](const Game::TutorialStartSignal& signal) { signals.push_back(signal.EventName); });
  EXPECT_FALSE(game.IsVisible("QuestsButton"));
  EXPECT_FALSE(game.IsVisible("LevelRewards/Icon"));

  Accept("Upgrades");
  game.Tap("OpenIconWindow/Continue");  // Too early: it does not count.
  Accept("Double Speed");
  Accept("Equipment");
  Accept("Island Chests");
  EXPECT_FALSE(game.CanTap("MechanicInfoWindow/Close")) << "not before the whole page has appeared";
  game.Tap("MechanicInfoWindow/Close");
  Accept("Quests");
  game.Tap("MechanicInfoWindow/Close");
  game.Wait(1);

  EXPECT_FALSE(Views().IsShowingAnyWindow());
  // Five features are accepted, yet just two lessons are called for, in this order. Double speed,
  // the chests and the quests must send no signal here.
  EXPECT_THAT(signals, ElementsAre("open_upgrades", "open_shop"));
  for (const char* place : {"UpgradesTab", "EquipTab", "LevelRewards", "QuestsButton"}) {
    EXPECT_TRUE(game.CanTap(place)) << place;
  }
  // The restart shows that the acceptance was saved: with the features still lacking from the
  // save, the window would come up again.
  RestartAtHome();
  EXPECT_FALSE(game.IsVisible("OpenIconWindow"));
}

// Home is reached without being presented; a save that lacks it must still give its tab back.
TEST_F(Unlocks, AFeatureOpenedWithoutBeingPresentedStillOpensItsTab) {
  drive::ReachHome(game, 4,
                   [](Core::UserData& user) { std::erase(user.OpenMechanicsData->Mechanics, MechanicType::Home); });
  game.Tap("EquipTab");
  game.Until("EquipWindow");
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("HomeTab"));
  game.Tap("HomeTab");
  game.UntilGone("EquipWindow");
  // The save is looked at last, since it is the visit to home by its tab that must have put the
  // feature back.
  EXPECT_TRUE(Resolve<Core::IUserController>().User().OpenMechanicsData->Contains(MechanicType::Home));
}

TEST_F(Unlocks, NeitherAMissingIconNorAFaultyPageLeavesThePlayerStuck) {
  ReachHomeWithout({MechanicType::Chests});
  // Fills the page up to nine steps with copies of its first, which makes it the faulty page of
  // this test. `Accept` must still get past the icon's window, and no window may be left standing.
  Page(MechanicType::Chests)->Steps.resize(9, Page(MechanicType::Chests)->Steps.front());
  Accept("Island Chests");
  game.Wait(1);
  EXPECT_FALSE(Views().IsShowingAnyWindow());

  Resolve<Game::MechanicInfoWindowService>().ShowPage(MechanicType::Rage);
  game.Wait(1);
  EXPECT_FALSE(Views().IsShowingAnyWindow());
  // The errors are part of what is expected. The one for the page of Rage names None, not Rage,
  // and further errors are let pass.
  EXPECT_THAT(game.TakeErrors(),
              testing::IsSupersetOf({"Cant show window for data: Chests", "Cant show window for data: None"}));

  // An item with a type and a name but no icon, handed straight to the window, so that neither the
  // save nor the config has a say in it.
  const Game::OpenIconItem bare{.OpenMechanicType = Game::OpenMechanicType::Another, .Locale = "mechanic_Map_name"};
  Views().Show(UI::Window::OpenIconWindow, std::vector{bare});
  Accept("Map");
  EXPECT_FALSE(Views().IsShowingAnyWindow());
}

// Home is reached in the constructor with the save as it comes. A test that needs something else
// in the save calls `ReachHome` again with its own change.
class SettingsJourney : public HomeTest {
 protected:
  SettingsJourney() { drive::ReachHome(game); }

  // The language in use, which is asked of the settings. The one kept in the save is
  // `User().CurrentLanguage()`, and a test may need to check both.
  static std::string Language() { return Resolve<UI::PlayerSettings>().LanguageCode(); }
};

TEST_F(SettingsJourney, SoundVibrationAndLanguageAreKept) {
  Open("MetaSettingsButton/Settings");
  game.Tap("MetaPausePanel/Sound");
  game.Tap("MetaPausePanel/Vibration");
  Open("MetaPausePanel/Language");
  Open("LanguagePanel/pt");
  EXPECT_EQ(game.TextOf("LanguagePanel/Title"), "Idioma");
  Open("LanguagePanel/Close");
  EXPECT_EQ(game.TextOf("MetaPausePanel/Language"), "Português");
  EXPECT_THAT(game.TextOf("MetaPausePanel/UserId"), testing::StartsWith("ID do jogador: "));
  EXPECT_FALSE(game.Find("MetaPausePanel/Sound")->Get<kit::ToggleView>().IsOn());

  RestartAtHome();
  // One tap on "Sound" must have turned off both the music and the effects. The expression is
  // false only if all three are off.
  EXPECT_FALSE(User().IsActiveMusic || User().IsActiveSFX || User().IsActiveVibration());
  EXPECT_EQ(Language(), "pt");
}

TEST_F(SettingsJourney, NoEnglishIsLeftOnWhateverLayUnderTheSettings) {
  drive::ReachHome(game, 4, [](Core::UserData& user) { user.GameData->MaxPercentPassed = 40; });
  const auto switchTo = [&](const char* language) {
    Resolve<UI::PlayerSettings>().ChangeLanguage(language);
    game.Wait(0.1);
  };
  // Finds a quoted text that ends its line in the tree and has four Latin letters in a row:
  // "Claim" is found, "x2" or "OK" is not. Names outside quotes do not count, so the nodes' own
  // names raise no alarm.
  const std::regex english(R"("[^"\n]*[A-Za-z]{4}[^"\n]*"\n)");
  for (const auto& [way, back] : {std::pair("QuestsButton", "GameTasksWindow/Back"),
                                  {"LevelRewards", "MetaLevelRewardsWindow/Back"},
                                  {"UpgradesTab", "HomeTab"}}) {
    switchTo("en");
    Open(way);
    // Guards the check below: if the pattern found nothing even in English, finding nothing in
    // Japanese would prove nothing.
    ASSERT_TRUE(std::regex_search(game.Tree(), english));
    switchTo("ja");
    // The tree is kept in a variable because the match points into the string that was searched,
    // and is read after the search for the message.
    const std::string tree = game.Tree();
    std::smatch leftOver;
    EXPECT_FALSE(std::regex_search(tree, leftOver, english)) << way << ": " << leftOver.str();
    Open(back);
  }
}

// The merge bench once promised its bonus with an English word in front of every language.
TEST_F(SettingsJourney, TheMergeBenchPromisesItsBonusInThePlayersLanguage) {
  drive::ReachHome(game, 4, [](Core::UserData& user) {
    // Three copies of one item at one rarity, so that the bench has a merge to offer and a bonus
    // to promise.
    for (int copy = 0; copy < 3; ++copy) drive::GiveItem(user, "ember_signet", Game::Rarity::Rare);
  });
  Resolve<UI::PlayerSettings>().ChangeLanguage("pt");
  Open("EquipTab");
  Open("Merge");
  game.Tap("Candidates/ember_signet");
  game.Wait(0.5);
  // Only the opening word is compared, as the bonus itself follows it.
  EXPECT_THAT(game.TextOf("EquipMergeWindow/Bonus/Label"), testing::StartsWith("Desbloqueia "));
}

// An item at its last level once said so in English whatever the language, though the upgrades window did not.
TEST_F(SettingsJourney, AnItemThatCanRiseNoFurtherSaysSoInThePlayersLanguage) {
  drive::ReachHome(game, 4, [](Core::UserData& user) {
    // The helmet is made active so that its slot opens this very item, at the last level, where a
    // word stands in place of the price.
    drive::GiveItem(user, "kettle_helm", Game::Rarity::Rare, 40).Active = true;
  });
  Resolve<UI::PlayerSettings>().ChangeLanguage("ja");
  Open("EquipTab");
  Open("HelmetSlot");
  EXPECT_EQ(game.TextOf("EquipItemPanel/Price"), "最大");
}

TEST_F(SettingsJourney, ALanguageThatDoesNotLoadChangesNothing) {
  const std::string saved = User().CurrentLanguage();
  // A code for which the game has no language to load. The errors that this logs are taken and
  // dropped below, and what counts is that neither the language in use nor the saved one has
  // moved.
  Resolve<UI::PlayerSettings>().ChangeLanguage("tlh");
  game.Step();
  game.TakeErrors();
  EXPECT_EQ(Language(), "en");
  EXPECT_EQ(User().CurrentLanguage(), saved);
}

TEST_F(SettingsJourney, OnlyWebAddressesOpenAndTheIdIsCopiedOnceAtATime) {
  auto& settings = Resolve<Settings>();
  // An address that is not of the web takes the place of the community's link. All three links are
  // tapped, and the list of opened addresses must hold the other two, in the order of the taps.
  settings.CommunityUrl = "file:///etc/passwd";
  Open("MetaSettingsButton/Settings");
  for (const char* link : {"Terms", "Community", "Privacy"}) game.Tap(link);
  EXPECT_THAT(game.Device().OpenedUrls, ElementsAre(settings.TermsUrl, settings.PrivacyUrl));

  game.Tap("CopyUserId");
  // The clipboard gets the bare id, without the words that stand before it on the label.
  EXPECT_EQ("User ID: " + game.Device().Clipboard(), game.TextOf("UserId"));
  // Emptied so that a second copy can be told from none. The tap right after the first must leave
  // it empty, and the one after 1.1 seconds must fill it again.
  game.Device().SetClipboard("");
  game.Tap("CopyUserId");
  EXPECT_EQ(game.Device().Clipboard(), "");
  game.Wait(1.1);
  game.Tap("CopyUserId");
  EXPECT_NE(game.Device().Clipboard(), "");
}

struct WindowSize {
  int width, height;
};
// Found by GoogleTest through the type's namespace, so that a failing case is named by its size
// and not by its raw bytes.
void PrintTo(WindowSize size, std::ostream* out) { *out << size.width << " x " << size.height; }

// The size goes to the base class before anything is built, so home is laid out for that screen
// from the start.
class SettingsOnScreen : public HomeTest, public testing::WithParamInterface<WindowSize> {
 protected:
  SettingsOnScreen() : HomeTest({.Width = GetParam().width, .Height = GetParam().height}) { drive::ReachHome(game); }
};

// An id is read and copied as one: it never breaks across lines, in any language, and the notice that it was copied
// rises clear of it.
TEST_P(SettingsOnScreen, ThePlayersIdStaysWholeAndTheNoticeKeepsClearOfIt) {
  constexpr std::string_view Id = "9f3c2a1e-b7d4-4e8a-9c61-d2f0a7b3e5c4";
  User().StatisticData->UserId = Id;
  for (const char* language : {"en", "ja", "pt", "es-MX"}) {
    Resolve<UI::PlayerSettings>().ChangeLanguage(language);
    Open("MetaSettingsButton/Settings");
    auto& label = game.Find("MetaPausePanel/UserId")->Get<ui::Label>();
    const std::vector<GlyphQuad>& quads = label.Quads();
    ASSERT_GE(quads.size(), Id.size()) << language;
    // The id is the tail of the label, after words whose length differs by language, so it is
    // counted from the end: of 45 quads, the last 36 are looked at, from 9 to 44. The assertion
    // above keeps the unsigned subtraction from wrapping round. The heights are compared exactly,
    // which relies on the glyphs of one line sharing a centre height.
    for (size_t i = quads.size() - Id.size(); i < quads.size(); ++i) {
      EXPECT_EQ(quads[i].Center().y, quads.back().Center().y) << language << ": the id breaks at " << i;
    }

    game.Tap("CopyUserId");
    // The waits add up: the notice is looked at 0.1 and then 0.8 seconds after the tap, as it
    // rises. `value()` throws if nothing of it is drawn, so a notice that never came cannot pass
    // for one that keeps clear.
    for (const double wait : {0.1, 0.7}) {
      game.Wait(wait);
      const Rect notice = drive::InkArea(*game.Find("MetaPausePanel/Copied")).value();
      EXPECT_FALSE(drive::Meet(notice, drive::InkArea(label.GetNode()).value())) << language;
    }
    // Closed so that the next language starts from home, with the sheet opened and its label found
    // anew.
    Open("MetaPausePanel/Close");
  }
}

// The sheet copies its version too, which stands below the id: the notice rises clear of both.
TEST_P(SettingsOnScreen, TheNoticeOfACopiedVersionKeepsClearOfTheId) {
  User().StatisticData->UserId = "9f3c2a1e-b7d4-4e8a-9c61-d2f0a7b3e5c4";
  // The sheet is made from its template and put straight under the safe area, without going
  // through the view manager.
  Resolve<TemplateRegistry>().Get("MetaSettingsPanel").Instantiate(Views().SafeArea().TopObjects());
  game.Tap("MetaSettingsPanel/Version");
  // The first look, after no wait at all, catches the notice just where it appears, before it has
  // risen.
  for (const double wait : {0.0, 0.1, 0.7}) {
    game.Wait(wait);
    const Node& copied = *game.Find("MetaSettingsPanel/Copied");
    const Rect notice = drive::InkArea(copied).value();
    // Where it found no room, a veil under it dims the id, never what it speaks of.
    const bool veiled = copied.Get<kit::Floating>().Veil() != nullptr;
    for (const char* text : {"MetaSettingsPanel/UserId", "MetaSettingsPanel/Version"}) {
      const Rect words = drive::InkArea(*game.Find(text)).value();
      // Without a veil the notice must clear both texts. With one, lying over the id is allowed,
      // but the version that was copied must still be left in view.
      if (!veiled || std::string_view(text).ends_with("Version"))
        EXPECT_FALSE(drive::Meet(notice, words)) << text << " after " << wait << " s";
    }
  }
}

// "Copied!" was drawn over the Privacy and Terms buttons on every screen.
TEST_P(SettingsOnScreen, TheNoticeOfACopiedIdLiesOverNoButton) {
  Open("MetaSettingsButton/Settings");
  game.Tap("CopyUserId");
  for (const double wait : {0.1, 0.7}) {
    game.Wait(wait);
    const Rect notice = drive::InkArea(*game.Find("MetaPausePanel/Copied")).value();
    for (const char* button :
         {"MetaPausePanel/Privacy", "MetaPausePanel/Terms", "MetaPausePanel/Community", "MetaPausePanel/CopyUserId"}) {
      // A button counts by all that is drawn of it, not just by the ink of its words, and the
      // button that was tapped is held to the same rule.
      EXPECT_FALSE(drive::Meet(notice, *ui::DrawnScreenArea(*game.Find(button))))
          << button << " after " << wait << " s";
    }
  }
}

// In every language the notice stands by the id that it speaks of, its nearest edge within a tenth of the screen's
// height of it: "コピーしました！", too wide for the room beside the id, stood at the top of the sheet.
TEST_P(SettingsOnScreen, TheNoticeOfACopiedIdStandsByItInEveryLanguage) {
  // The gap between the nearest edges, which is nought where the two overlap. If a ends at x 100
  // and y 20, and b starts at x 130 and y 60, the gaps are 30 and 40 and the distance is 50.
  const auto apart = [](Rect a, Rect b) {
    return std::hypot(std::max({0.f, b.x - a.Max().x, a.x - b.Max().x}),
                      std::max({0.f, b.y - a.Max().y, a.y - b.Max().y}));
  };
  for (const char* language : {"en", "ja", "pt", "es-MX"}) {
    Resolve<UI::PlayerSettings>().ChangeLanguage(language);
    Open("MetaSettingsButton/Settings");
    game.Tap("CopyUserId");
    game.Wait(0.1);
    const Rect notice = drive::InkArea(*game.Find("MetaPausePanel/Copied")).value();
    const Rect id = drive::InkArea(*game.Find("MetaPausePanel/UserId")).value();
    // The limit grows with the screen: 96 pixels at a height of 960, 120 at 1200.
    EXPECT_LE(apart(notice, id), Screen::Size().y / 10) << language;
    // Long enough for the next tap on the copy button to count again, since one that follows too
    // soon copies nothing.
    game.Wait(1.5);
    Open("MetaPausePanel/Close");
  }
}

// Each of the four tests above runs at each of the three sizes.
INSTANTIATE_TEST_SUITE_P(Phones, SettingsOnScreen,
                         testing::Values(WindowSize{540, 960}, WindowSize{540, 1200}, WindowSize{1000, 1100}));

TEST_F(SettingsJourney, TheSheetWorksWithoutTheViewManager) {
  Resolve<TemplateRegistry>().Get("MetaSettingsPanel").Instantiate(Views().SafeArea().TopObjects());
  game.Tap("MetaSettingsPanel/Language");
  game.Tap("Languages/ja");
  // One frame is enough: the choice must take effect and close the list of languages at once.
  game.Step();
  EXPECT_EQ(Language(), "ja");
  EXPECT_FALSE(game.IsVisible("Languages"));
  game.Tap("MetaSettingsPanel/Version");
  EXPECT_THAT(game.Device().Clipboard(), testing::MatchesRegex("68.0.0:[0-9]+:-?[0-9]+"));
}

TEST_F(HomeTest, TheSurveyNeedsAnAnswerToEachQuestionButNoRating) {
  drive::ReachHome(game, 5);
  // Cleared so that the list checked at the end can hold only what this survey adds.
  User().GameData->ShowedForLocationIndexes.clear();
  auto& invitation = Resolve<TemplateRegistry>().Get("SurveyStartWindow").Instantiate(Views().SafeArea().TopObjects());
  invitation.Get<UI::BaseUIController>().Show();
  game.Tap("SurveyStartWindow/Next");
  // The invitation was made by hand from its template, so the test also takes it away itself.
  invitation.Destroy();
  // Tapped with no rating chosen, which must be enough to go on.
  game.Tap("SurveyRateWindow/Next");
  for (const std::string question : {"SurveyPositiveFeedback", "SurveyNegativeFeedback"}) {
    game.Tap(question + "/Answer");
    // Opening the answer's field does not count as an answer: the way on stays shut until
    // something has been typed.
    EXPECT_FALSE(game.CanTap(question + "/Next"));
    game.Type("The dice");
    game.Tap(question + "/Next");
  }
  Open("SurveyDone/Next");
  EXPECT_FALSE(Views().IsShowingAnyWindow());
  // The 5 is the one given to `ReachHome` above, recorded once although the survey went through
  // several windows.
  EXPECT_THAT(User().GameData->ShowedForLocationIndexes, ElementsAre(5));
}

}  // namespace
}  // namespace bw
