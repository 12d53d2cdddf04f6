// The shipped tutorials, as a new player meets them.
#include <gmock/gmock.h>

#include "abilities/characters/character_controller.h"
#include "drive/board_steps.h"
#include "drive/bot.h"
#include "drive/sight.h"
#include "drive/tutorial_steps.h"
#include "engine/assets/sprite.h"
#include "engine/events/signal_bus.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gallery/floating_judge.h"
#include "gallery/not_yet_mended.h"
#include "platform/headless/headless.h"
#include "progression/equipment/equip_data.h"
#include "run/cards/cards_controller.h"
#include "run_ui/current_run.h"
#include "run_ui/stats/stats_popup_view.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/overlay/hand_presenter.h"
#include "tutorial/overlay/holes.h"
#include "tutorial/overlay/tutorial_view_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/input/input_controller.h"
#include "ui/kit/theme.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using drive::TutorialStep;

class Tutorials : public JourneyTest {
 protected:
  explicit Tutorials(int height = 1200, int width = 540, std::string language = "English")
      : JourneyTest({.Width = width, .Height = height, .Tutorials = true, .Language = std::move(language)}) {}

  static Core::UserData& User() { return Resolve<Core::IUserController>().User(); }
  static bool IsCompleted(const std::string& id) { return std::ranges::count(User().CompletedTutorials, id) > 0; }

  // Lets the bot play until the last tutorial is over, and calls `atNewStep` in each step that it comes to first.
  void PlayThrough(const std::function<void()>& atNewStep) {
    std::set<std::string> seen{""};
    const auto hasNews = [&] { return !seen.contains(TutorialStep()); };
    drive::Bot bot(game);
    game.Until("Tutorial");
    game.Until(
        [&] {
          if (!hasNews()) bot.MakeMove();
          for (int frame = 0; frame < 15 && !hasNews(); ++frame) game.Step();
          if (seen.insert(TutorialStep()).second) atNewStep();
          return IsCompleted("metaEquipTutorial");
        },
        "the last tutorial", 3000);
  }
};

TEST_F(Tutorials, ANewPlayerIsLedThroughEveryStepWhateverElseHeTaps) {
  game.Until("Tutorial");
  std::set<std::string> shown;
  Scope scope;
  Resolve<TutorialController>().TutorialStart.Subscribe(scope, [&] { shown.insert(TutorialStep()); });
  Resolve<TutorialController>().TutorialComplete.Subscribe(scope,
                                                           [] { EXPECT_EQ(TutorialStep(), "") << "It broke off"; });

  PlayThrough([&] {
    // The top bar, and the tab at the far right.
    for (const Vec2 stray : {Vec2{0.08f, 0.04f}, Vec2{0.5f, 0.04f}, Vec2{0.92f, 0.04f}, Vec2{0.92f, 0.97f}}) {
      if (!Resolve<UI::IInputController>().GetInputEnabled()) game.TapAt(Screen::Size() * stray);
    }
  });

  for (const auto& tutorial : Resolve<Core::IConfigsController>().SystemModel().TutorialModel->Tutorials) {
    EXPECT_TRUE(IsCompleted(tutorial->id)) << tutorial->id;
    EXPECT_THAT(shown, testing::Contains(Format("{0}_{1}", tutorial->id, tutorial->steps.size() - 1)));
  }
}

TEST_F(Tutorials, ARestartAtAnyStepLeavesAGameThatCanBePlayedOn) {
  PlayThrough([&] {
    game.Wait(0.5);
    game.Restart();
    game.Until("Tutorial");
  });
  EXPECT_EQ(drive::Bot(game).Play(1).Runs, 1);
}

TEST_F(Tutorials, OneThatWaitsForACellEndsWhenTheRunIsLeft) {
  game.Until("Tutorial");
  drive::ReachTutorialStep(game, "coreStatsTutorial_1");
  drive::ReachDice(game);
  Resolve<SignalBus>().Fire(TutorialStartSignal{"cell_heal"});
  game.Wait(1);
  ASSERT_EQ(TutorialStep(), "coreChoiceTutorial_0");

  Resolve<Core::ISceneFlowManager>().SwitchSceneAsync(Core::Scene::Meta);
  game.Until("OpenIconWindow");
}

// The gain over the pin at the tile that a lesson speaks of goes while the lesson dims the screen, and the pin shows
// its next gain as ever.
TEST_F(Tutorials, AGainPutAwayWhileALessonDimsTheScreenShowsAgainOnceItHasGone) {
  constexpr const char* Gain = "PlayerPin/StatsPopup/Bubble";
  game.Until("Tutorial");
  drive::ReachTutorialStep(game, "coreStatsTutorial_0");
  const auto& overlay = *Resolve<TutorialController>().TutorialViewController;
  Ref<Node> gain;
  bool dimmed = false;
  for (int frame = 0; frame < 90; ++frame) {
    game.Step();
    dimmed |= !overlay.BlackScreenNotShown();
    if (!gain && game.IsVisible(Gain)) gain = *game.Find(Gain);
    ASSERT_FALSE(dimmed && game.IsVisible(Gain)) << "under the dimming";
  }
  ASSERT_TRUE(dimmed);
  ASSERT_TRUE(gain) << "The tile showed no gain";

  // Once the lesson has gone, the pin's next gain shows as ever.
  while (TutorialStep().starts_with("coreStatsTutorial")) {
    drive::FollowTutorial(game);
    game.Wait(1);
  }
  game.Wait(1);
  ASSERT_TRUE(overlay.BlackScreenNotShown());
  ASSERT_TRUE(gain) << "The run has ended";
  game.Find("PlayerPin/StatsPopup")->Get<UI::StatsPopupView>().ShowAndHideAsync({{"Damage", 5.f}});
  game.Step(20);
  EXPECT_EQ(game.Find(Gain), gain.Get());
}

// Seen on the first island's first Gatekeeper: its words stand over the fight with the input open, a card choice came
// up under them, and the tap meant for the lesson picked the card hidden behind the words. The choice is brought under
// the words here as the Gatekeeper's own comes when the lesson stands longer than its fight.
TEST_F(Tutorials, ATapOnALessonsWordsPicksNoCardHiddenUnderThem) {
  game.Until("Tutorial");
  drive::ReachTutorialStep(game, "coreMiniBossTutorial_1");
  game.Until("BigBubble");
  const auto run = UI::CurrentRun();
  const auto& cards = run->LevelData().LevelState.Character->Data().HoldCards;
  const size_t held = cards.size();
  // Over the fight's window, as the game opens it: a window opened under it would take no taps.
  auto& views = Resolve<UI::ViewManager>();
  game.Until([&] { return views.IsShowing(UI::Window::BattleWindow); }, "the fight's window");
  views.Show(UI::Window::LevelUpWindow, run->CardsController().SelectMultipleCards(3, 1, 0, 0), {.forceOpen = true});

  // The card that the words cover, once the cards can be picked.
  const Rect words = *drive::ScreenArea(*game.Find("BigBubble"));
  std::string hidden;
  game.Until(
      [&] {
        for (const char* card : {"LevelUpWindow/Card1", "LevelUpWindow/Card2", "LevelUpWindow/Card3"}) {
          const Node* node = game.Find(card);
          if (node && game.CanTap(card) && drive::Meet(*drive::ScreenArea(*node), words)) hidden = card;
        }
        return !hidden.empty();
      },
      "a card under the words", 3);
  const Rect covered = drive::ScreenArea(*game.Find(hidden))->Intersection(words);
  const Vec2 point{covered.Center().x, Screen::Size().y - covered.Center().y};

  game.TapAt(point);
  game.Step(10);
  ASSERT_EQ(TutorialStep(), "coreMiniBossTutorial_1") << "The lesson ended before the choice could be tried";
  EXPECT_EQ(cards.size(), held);
  EXPECT_TRUE(game.IsVisible("LevelUpWindow"));

  // With the words gone, the same tap picks the card that the player now sees.
  game.UntilGone("BigBubble");
  game.TapAt(point);
  game.Step(10);
  EXPECT_EQ(cards.size(), held + 1);
}

// A lone bubble steps aside for a panel that comes up where it stands, and comes back once the panel has gone: the
// panel is told of as it starts to go, while it is still to be seen.
TEST_F(Tutorials, ALoneBubbleComesBackOnceAPanelThatPushedItAsideHasGone) {
  game.Until("Tutorial");
  drive::ReachTutorialStep(game, "coreChoiceTutorial_2");
  game.Wait(2.5);
  const auto words = [&] {
    const Node* bubble = game.Find("BigBubble");
    return bubble ? drive::ScreenArea(*bubble).value_or(Rect{}) : Rect{};
  };
  const Rect before = words();
  ASSERT_FALSE(before.Empty());

  // The speed button, brought onto the words, and shown again there.
  auto& views = Resolve<UI::ViewManager>();
  const Ref<UI::BaseUIController> panel = views.Show(UI::UiPanel::SpeedButton);
  game.Wait(1);
  auto& button = panel->GetNode().Child(0).Get<ui::RectTransform>();
  ui::RectTransform::RebuildLayouts();
  const float by =
      game.Find("BigBubble")->Get<ui::RectTransform>().WorldBounds().Center().y - button.WorldBounds().Center().y;
  const Node& parent = *button.GetNode().Parent();
  button.SetAnchoredPosition(button.AnchoredPosition() + Vec2{0, parent.ToLocal({0, by}).y - parent.ToLocal({0, 0}).y});
  views.Show(UI::UiPanel::SpeedButton);
  game.Wait(0.5);
  ASSERT_TRUE(game.IsVisible("Speed"));
  EXPECT_FALSE(drive::Meet(words(), *drive::ScreenArea(*game.Find("Speed"))));

  views.Hide(UI::UiPanel::SpeedButton);
  game.Wait(1.5);
  ASSERT_EQ(TutorialStep(), "coreChoiceTutorial_2");
  EXPECT_EQ(words(), before);
}

TEST_F(Tutorials, TheShopsLessonGivesTheFirstWeaponAlsoToOneWhoWalksInByHimself) {
  // He was told of the shop, and quit before its lesson began.
  drive::ComeHomeToOpen(game, {});
  game.Tap("ShopTab");
  drive::ReachTutorialStep(game, "metaEquipTutorial_0");

  const auto& items = User().GameData->EquipsData->GetEquips();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back()->Id, "wick_blade");
}

struct WindowSize {
  int width, height;
  const char* language = "English";
};
void PrintTo(WindowSize size, std::ostream* out) { *out << size.width << " x " << size.height << " " << size.language; }

// Whether the list of faults not yet mended names a fault of the step being shown, as the gallery's scene of that step
// finds it on this very screen and in this language: the list excuses nothing on another screen, in another language or
// at a step that no scene shows.
bool ListedForThisStep(const std::string& fault, const WindowSize& size) {
  const auto scene = gallery::SceneOfLessonStep(TutorialStep());
  if (!scene) return false;
  const std::string line = gallery::ListLine({*scene, {size.width, size.height}, size.language}, fault);
  return std::ranges::count(gallery::FaultsNotYetMended(), line) > 0;
}

// From the shortest screen that phones have to the tallest, and a window wider than any of them.
class TutorialsOnScreen : public Tutorials, public testing::WithParamInterface<WindowSize> {
 protected:
  TutorialsOnScreen() : Tutorials(GetParam().height, GetParam().width, GetParam().language) {}

  // All that a run's screen shows in full view, each by what draws it: the words, and the pictures, frames, cards and
  // bars of its windows, its panels and the fighters' bars, but for fields of colour. In screen pixels from the bottom
  // left.
  static std::vector<std::pair<std::string, Rect>> ScreenShows() {
    std::vector<std::pair<std::string, Rect>> shows;
    const auto& overlay = *Resolve<TutorialController>().TutorialViewController;
    if (!UI::CurrentRun() || !overlay.BlackScreenNotShown()) return shows;
    drive::ForEachVisible([&](Node& node, int) {
      if (node.IsWithin(overlay.GetNode())) return;
      const auto* label = node.TryGet<ui::Label>();
      const auto ink = drive::InkArea(node);
      if (label && label->Enabled() && label->Tint.a > 0 && ink) shows.emplace_back(label->Text(), *ink);
      const auto* image = node.TryGet<ui::Image>();
      const Sprite* picture = image ? (image->OverridePicture ? image->OverridePicture : image->Picture) : nullptr;
      const auto area = drive::ScreenArea(node);
      if (picture && image->Enabled() && image->Tint.a > 0 && !image->Shading && area)
        shows.emplace_back(node.Path(), *area);
    });
    return shows;
  }

  // Whether two areas stand apart, rather than meet or touch.
  static bool Apart(Rect a, Rect b) { return !drive::Meet({a.x - 1, a.y - 1, a.width + 2, a.height + 2}, b); }

  // The openings in the dimming, in screen pixels from the bottom left.
  static std::vector<Rect> Openings() {
    std::vector<Rect> openings;
    for (TutorialBaseHole* hole : Stage::Root().FindAllInChildren<TutorialBaseHole>(Node::Search::ActiveOnly)) {
      if (const auto opening = hole->Opening()) openings.push_back(Camera::Main()->View().Bounds(*opening));
    }
    return openings;
  }

  // For the hole's delay, and the bubble to open. A step that gives way to the next meanwhile has not been seen: the
  // next is waited for in its place. Meanwhile "Tap to continue" of a step with words is not seen before them, since
  // it finds its place beside them; the steps where it is go into `early`.
  void WaitForTheWords(std::vector<std::string>& early) {
    for (std::string step; step != TutorialStep();) {
      step = TutorialStep();
      const Ptr<Step> shown = Resolve<TutorialController>().CurrentStep();
      const auto speaks = [](const Ptr<StepHighlight>& light) { return !light->bubbleLocaleId.empty(); };
      bool watched = shown && shown->showTapToContinue && std::ranges::any_of(shown->highlights, speaks);
      for (int frame = 0; frame < RoundToInt(1.5 / Headless::FrameSeconds); ++frame) {
        watched = watched && TutorialStep() == step && !game.IsVisible("SmallBubble") && !game.IsVisible("BigBubble");
        if (watched && game.IsVisible("TapToContinue")) {
          early.push_back(step);
          watched = false;
        }
        game.Step();
      }
    }
  }

  static float AreaOf(Rect rect) { return rect.Empty() ? 0 : rect.width * rect.height; }

  // How tall a bubble's words are drawn, in units of the game's canvas: the em of the smallest of its letters.
  static float WordsSize(const Node& bubble) {
    const float canvas = Resolve<UI::ViewManager>().Canvas().GetNode().WorldTransform().yAxis.Length();
    float smallest = std::numeric_limits<float>::infinity();
    for (ui::Label* label : bubble.FindAllInChildren<ui::Label>(Node::Search::ActiveOnly)) {
      const float scale = label->GetNode().WorldTransform().yAxis.Length() / canvas;
      for (const GlyphQuad& quad : label->Quads()) {
        if (quad.IsVisible) smallest = std::min(smallest, quad.Size * scale);
      }
    }
    return smallest;
  }

  // Those of the game, that are not under the dimming.
  static std::vector<std::string> ControlsUnder(Rect area) {
    std::vector<std::string> controls;
    if (!Resolve<TutorialController>().TutorialViewController->BlackScreenNotShown()) return controls;
    drive::ForEachVisible([&](Node& node, int) {
      const auto* button = node.TryGet<ui::Button>();
      const auto place = drive::ScreenArea(node);
      if (button && button->IsInteractable() && place && drive::Meet(area, *place)) controls.push_back(node.Path());
    });
    return controls;
  }
};

TEST_P(TutorialsOnScreen, HolesBubblesAndTheTapPromptSitWhereTheyHideNothing) {
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  int holes = 0, bubbles = 0, openBubbles = 0, prompts = 0, shown = 0;
  std::vector<std::string> promptsBeforeTheirWords;
  PlayThrough([&] {
    WaitForTheWords(promptsBeforeTheirWords);
    SCOPED_TRACE(TutorialStep());
    const auto openings = Openings();
    holes += static_cast<int>(openings.size());
    // A hole may reach past the edge of the screen, as far as the rim of an element that stands on it.
    for (const Rect opening : openings) {
      EXPECT_TRUE(screen.Contains(opening.Center()));
      EXPECT_GT(AreaOf(opening.Intersection(screen)), 0.75f * AreaOf(opening));
    }
    if (const auto hand = Resolve<TutorialController>().TutorialViewController->Hand(); hand && !openings.empty()) {
      const Vec2 pointed = Camera::Main()->WorldToScreen(hand->PointedAt());
      EXPECT_TRUE(std::ranges::any_of(openings, [&](Rect opening) { return opening.Contains(pointed); }));
    }
    std::vector<std::pair<const char*, Rect>> shownBubbles;
    const auto screenShows = ScreenShows();
    shown += static_cast<int>(screenShows.size());
    for (const char* name : {"SmallBubble", "BigBubble"}) {
      const Node* node = game.Find(name);
      const auto bubble = node ? drive::ScreenArea(*node) : std::nullopt;
      if (!bubble) continue;
      ++bubbles;
      shownBubbles.emplace_back(name, *bubble);
      EXPECT_EQ(bubble->Intersection(screen), *bubble);
      for (const Rect opening : openings) EXPECT_TRUE(bubble->Intersection(opening).Empty());
      for (const auto& [what, area] : screenShows) EXPECT_TRUE(Apart(*bubble, area)) << name << " hides " << what;
      EXPECT_GE(WordsSize(*node), theme::SmallestText) << name;
      if (const Node* hand = game.Find("Hand")) EXPECT_FALSE(drive::Meet(*bubble, *drive::ScreenArea(*hand))) << name;
      // While the game goes on under the words, a touch on them reaches them alone.
      const Node* touched = ui::Canvas::HitTest(bubble->Center());
      if (Resolve<UI::IInputController>().GetInputEnabled()) {
        ++openBubbles;
        EXPECT_TRUE(touched && touched->IsWithin(*node))
            << name << " lets a touch through to " << (touched ? touched->Path() : "nothing");
      }
    }
    // What floats over the step, the lesson's words among it, judged as every scene of the gallery is.
    for (const std::string& fault : gallery::FloatingFaults(std::nullopt)) {
      if (!ListedForThisStep(fault, GetParam())) ADD_FAILURE() << fault;
    }
    if (const Node* prompt = game.Find("TapToContinue")) {
      const Rect area = *drive::ScreenArea(*prompt);
      EXPECT_EQ(area.Intersection(screen), area);
      EXPECT_THAT(ControlsUnder(area), testing::IsEmpty());
      for (const auto& [name, bubble] : shownBubbles) EXPECT_FALSE(drive::Meet(area, bubble)) << name;
      for (const auto& [what, shows] : screenShows) EXPECT_TRUE(Apart(area, shows)) << "It hides " << what;
      ++prompts;
    }
  });
  EXPECT_GT(holes, 10);
  EXPECT_GT(bubbles, 15);
  EXPECT_GT(openBubbles, 0);
  EXPECT_GT(prompts, 5);
  EXPECT_GT(shown, 100);
  EXPECT_THAT(promptsBeforeTheirWords, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TallestPhone, TutorialsOnScreen, testing::Values(WindowSize{540, 1260}));
// The shortest phone, and those between, where the fight's row of skills comes closest to a lesson's words.
INSTANTIATE_TEST_SUITE_P(OtherPhones, TutorialsOnScreen,
                         testing::Values(WindowSize{480, 854}, WindowSize{600, 1300}, WindowSize{720, 1280}));
// The words of every language, on the shortest phone, a common one and a window wider than any.
std::vector<WindowSize> EveryLanguageOnThreeScreens() {
  std::vector<WindowSize> sizes;
  for (const auto [width, height] : {std::pair{540, 960}, std::pair{540, 1200}, std::pair{1000, 1100}}) {
    for (const char* language : {"English", "Japanese", "Portuguese", "Spanish"})
      sizes.push_back({width, height, language});
  }
  return sizes;
}
INSTANTIATE_TEST_SUITE_P(EveryLanguage, TutorialsOnScreen, testing::ValuesIn(EveryLanguageOnThreeScreens()));

}  // namespace
}  // namespace bw::Game
