// The loader and the consent window, in a game that is starting for the first time.
#include "engine/assets/sprite.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/headless/headless_device.h"
#include "support/journey_test.h"
#include "ui/consent/accept_policy.h"
#include "ui/input/input_controller.h"
#include "ui/loader/loader_presenters.h"
#include "ui/loader/loader_widgets.h"
#include "ui/loader/loader_window.h"
#include "ui/views/views_installer.h"

namespace bw::UI {
namespace {

using Core::Scene;

class LoaderTest : public JourneyTest {
 protected:
  // A second one, over the game's own, while start-up waits for consent.
  template <class View>
  View& Open(std::string_view name) {
    // Start-up stops at the consent window, so until a test accepts it the game's own loader does
    // not interfere with the copy opened here.
    game.Until("AcceptPolicy");
    return Resolve<TemplateRegistry>().Get(name).Instantiate<View>(Resolve<LoadingCanvas>().GetNode());
  }
};

TEST_F(LoaderTest, TwoStartsRunningNeverShowTheSameSplash) {
  std::string previous;
  // The restart stands in the loop's step, so each pass looks at a fresh start and compares it
  // with the one before.
  for (int start = 0; start < 3; ++start, game.Restart()) {
    game.Until("Splash");
    const Sprite* splash = game.Find("Splash")->Get<ui::Image>().Picture;
    ASSERT_TRUE(splash);
    // The exchange stores the new name and yields the old one, so the comparison and the update
    // are one step.
    EXPECT_NE(std::exchange(previous, splash->Name), splash->Name);
  }
}

TEST_F(LoaderTest, TheBarSkipsTinyStepsAndNeverMovesBack) {
  auto& loader = Open<LoaderWindow>("Loader");
  loader.Prepare(Scene::NONE, Scene::Meta);
  const auto& bar = *loader.GetNode().FindInChildren<ProgressBar>();
  // Each pair is the value asked for and the value shown. From 0.1 to 0.105 is too small a step
  // and is dropped, and 0.5 after 0.6 would go back. Yet 0.99 to 0.995, a step of the same size as
  // the first, is shown, so the end of loading stays visible.
  for (const auto [asked, shown] :
       {std::pair{0.1f, 0.1f}, {0.105f, 0.1f}, {0.6f, 0.6f}, {0.5f, 0.6f}, {0.99f, 0.99f}, {0.995f, 0.995f}}) {
    loader.SetProgress(asked);
    EXPECT_EQ(bar.CurrentProgress(), shown);
  }
  EXPECT_EQ(bar.GetNode().Find("Value")->Get<ui::Label>().Text(), "99.5%");
}

TEST_F(LoaderTest, EachTransitionShowsItsOwnCurtainAndLeavesTheGateOpen) {
  auto& loader = Open<LoaderWindow>("Loader");
  const std::tuple<Scene, Scene, std::string> transitions[] = {
      {Scene::Meta, Scene::Core, "TDLoaderWindow"},
      {Scene::Core, Scene::Meta, "TDLoaderWindow"},
      {Scene::Meta, Scene::BattleSimulation, "CrossSceneLoaderWindow"},
      {Scene::Meta, Scene::NONE, "BundlesLoader"},
  };
  for (const auto& [from, to, curtain] : transitions) {
    loader.Prepare(from, to);
    loader.PlayStartAnimation();
    game.Wait(0.6);
    // Exactly the named curtain may be active; the other children must be off, including the one
    // used by the previous transition.
    for (const Node* look : loader.GetNode().Children()) EXPECT_EQ(look->ActiveInHierarchy(), look->Name() == curtain);
    // The closing runs over several frames, so the task is kept and awaited before the loader is
    // released and prepared again.
    const Task<> end = loader.LoadEnd();
    game.Until([&] { return end.Succeeded(); }, "the loader to go");
    loader.Release();
    // A blocker left behind would keep the input shut after the loader has gone.
    EXPECT_EQ(std::ranges::count(Resolve<IInputController>().InputBlockers(), "CrossSceneLoader"), 0);
  }
  // A transition from nothing to nothing has no curtain, and asking for the result brings the
  // error out.
  EXPECT_THROW(loader.Prepare(Scene::NONE, Scene::NONE).Result(), std::logic_error);
}

TEST_F(LoaderTest, ConsentOpensItsLinksAndIsStoredOnAcceptance) {
  // A Ref is kept because the window is destroyed after acceptance, and the last check relies on
  // the Ref then testing false.
  const Ref<AcceptPolicy> window = Open<AcceptPolicy>("AcceptPolicy");
  // The game's own consent window is open underneath under the same name, so this one is renamed
  // to make the paths below unambiguous.
  window->GetNode().SetName("Second");
  const Task<> accepted = window->ShowWithParameters();
  game.Step();

  auto& text = game.Find("Second/PolicyText")->Get<ui::Label>();
  // The first tap lands on a glyph without a link and must open nothing; the second lands on link
  // 1. One opened address in total proves both.
  for (const int link : {Symbol::None, 1}) {
    const Vec2 world = text.GetNode().ToWorld(std::ranges::find(text.Quads(), link, &GlyphQuad::Link)->Center());
    const Vec2 screen = Camera::Main()->WorldToScreen(world);
    // The camera measures height from the bottom and the tap from the top, so y is flipped: on a
    // screen 960 high, 200 becomes 760.
    game.TapAt({screen.x, Screen::Size().y - screen.y});
  }
  EXPECT_EQ(game.Device().OpenedUrls, std::vector{Resolve<Settings>().PrivacyUrl});
  EXPECT_FALSE(Resolve<IPreferences>().HasKey(AcceptPolicy::PreferenceKey));

  game.Tap("Second/Accept");
  EXPECT_TRUE(accepted.Succeeded());
  EXPECT_EQ(Resolve<IPreferences>().GetString(AcceptPolicy::PreferenceKey), "Accept");
  game.Wait(0.3);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace bw::UI
