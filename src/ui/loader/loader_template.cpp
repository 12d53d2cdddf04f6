/*
 * Builds the node tree of the loader in code and hands its parts to the presenters. Each look is a
 * screen of its own under one root, built hidden, which its presenter or window shows when the
 * time comes. Small builders such as Sky, Island and Progress are shared between the screens, and
 * each call makes new nodes. What is added later is drawn over what came before, so the order of
 * the calls is also the order of the layers. BuildLoader runs it all and binds the view last.
 */
#include "ui/kit/kit.h"
#include "ui/loader/loader_presenters.h"
#include "ui/loader/loader_widgets.h"
#include "ui/loader/loader_window.h"
#include "ui/loader/transition_windows.h"
#include "ui/widgets/spinner.h"

namespace bw::UI {
namespace {

using ui::Builder;

constexpr Color Dusk = Color::Hex(0x3a8296);

// Rocks its node gently to and fro, as things that float do.
class Drift final : public ui::WithRect<> {
 public:
  Drift(Vec2 reach, float period) : _reach(reach), _period(period) {}

 private:
  void OnUpdate() override {
    const Vec2 offset = _reach * std::sin(2 * Pi * static_cast<float>(Time::UnscaledNow()) / _period);
    // Adds only the change since the last frame, so that a position set by others is kept. With a
    // reach of 14 and a period of 4 seconds the offset is 14 at 1 second and -14 at 3; going from
    // 14 to 13 moves the node by -1.
    GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + offset - std::exchange(_offset, offset));
  }

  Vec2 _reach, _offset;
  float _period;
};

// A night sky that brightens towards a bank of clouds.
void Sky(Builder parent) {
  parent.Image("kit_white").Named("Sky").Fill().Shaded({theme::DeepNight, Dusk}).Blocking();
  const Builder scenery = parent.Box("Scenery").Size(1080, 2400);
  scenery.Add<LoaderBackgroundScaler>();

  // The fixed seed gives the same stars on every screen and every run. One more draw from it
  // shifts all the stars after that.
  SeededRandom random(8);
  for (int i = 0; i < 46; ++i) {
    const Builder star = scenery.Image("kit_sparkle").Size(random.Float(12, 44)).Decorative();
    // Braces evaluate from left to right, so x is always drawn before y; the sky would otherwise
    // depend on the compiler.
    star.Around({random.Float(0, 1), random.Float(0.35f, 1)})
        .Tint(theme::Parchment.WithAlpha(random.Float(0.2f, 0.8f)));
  }

  struct Cloud {
    Vec2 Place;
    float Scale;
    Color Tint;
  };
  constexpr Color Far = Color::Hex(0x6fb0c0, 0.22f), Middle = Color::Hex(0x2a6379), Near = theme::Night;
  // Listed from far to near, because later clouds cover earlier ones. The near ones share the
  // ground's tint and so melt into it.
  constexpr Cloud Clouds[] = {
      {{-430, 260}, 0.9f, Far},     {{460, 20}, 0.75f, Far},    {{-340, -330}, 1.1f, Far}, {{400, -520}, 1.6f, Middle},
      {{-380, -570}, 1.7f, Middle}, {{-330, -740}, 1.9f, Near}, {{370, -730}, 1.8f, Near},
  };
  for (const Cloud& cloud : Clouds) {
    const Builder image = scenery.Image("loader_cloud").Around(ui::Center, cloud.Place).Scale(cloud.Scale);
    // All reach 24 units to each side, but larger clouds take longer: 6.75 seconds at a scale of
    // 0.75, 17.1 at 1.9.
    image.Tint(cloud.Tint).Add<Drift>(Vec2{24, 0}, 9 * cloud.Scale);
  }
  scenery.Image("kit_white").Named("Ground").Dock(ui::Bottom, 340).Tint(Near);
}

Builder Logo(Builder parent, std::string name, float size) {
  const Builder logo = parent.Box("Logo").Size(1000, 480).Around({0.5f, 0.82f});
  // Rays are centred on their parent, so a box without size marks the point: 150 below the top,
  // about the middle of the emblem, which is 290 high.
  kit::Rays(logo.Box().Size(0).Around(ui::Top, {0, -150}), 760, theme::Gold.WithAlpha(0.3f));
  logo.Image("loader_emblem").Size(260, 290).At(ui::Top);
  logo.Label(std::move(name), theme::Banner.Sized(size)).Dock(ui::Bottom, 220);
  return logo;
}

Builder LoadingText(Builder parent, const char* term) {
  const Builder label = kit::Text(parent, term, theme::Subtitle).Dock(ui::Bottom, 80, {0, 0, 0, 170});
  label.Add<DotsAnimations>();
  return label;
}

ProgressBar& Progress(Builder parent) {
  // Hidden until a presenter's Prepare switches the bar on. Of the 230 units the rim takes 88 and
  // the hint 126, which leaves 16 between them.
  const Builder column = parent.Box("ProgressBar").Size(860, 230).At(ui::Bottom, {0, 90}).Hidden();
  const Builder rim = column.Image("kit_pill").Dock(ui::Top, 88);
  rim.Get<ui::Image>().BorderScale = 1.16f;
  // The rim's 88 less 10 on either side gives the bar's 68; change the three together.
  const Builder bar = kit::Bar(rim, theme::Gold, 68).Fill(10);
  auto& progress = column.Add<ProgressBar>();
  progress.Bind({.slider = bar,
                 .loaderText = bar.Find("Value"),
                 .sizeLoaderText = kit::Text(bar, "Loader_downloading", theme::Number).Hidden(),
                 .randomText = column.Label("", theme::LightBody.Sized(38)).Named("Hint").Dock(ui::Bottom, 126)});
  return progress;
}

Builder Island(Builder parent, std::string_view sprite) {
  const Builder island = parent.Image(sprite).Named("Splash").Size(860, 1020).Around({0.5f, 0.44f});
  island.Add<Drift>(Vec2{0, 14}, 4.f);
  return island;
}

void AddBundles(Builder root) {
  const Builder screen = root.Box("BundlesLoader").Hidden();
  Sky(screen);
  Island(screen, "splash_observatory");
  kit::Ribbon(screen, "Loader_packs_title", kit::RibbonColor::Teal).Width(900).Around({0.5f, 0.82f});
  const Builder waiting = kit::Text(screen, "Loader_packs_waiting", theme::LightBody).Width(860).Around({0.5f, 0.75f});
  // `screen` is both the loader that Prepare shows and what Release hides. `waiting` is shown by
  // Prepare and hidden by StartLoad.
  root.Add<BundlesLoaderPresenter>(BundlesLoaderPresenter::Parts{.loaders = {screen},
                                                                 .objectsToShow = {waiting},
                                                                 .objectsToHide = {screen},
                                                                 .progressBar = Progress(screen),
                                                                 .textToHide = waiting});
}

CrossSceneLoaderWindow& CrossSceneCurtain(Builder root) {
  const Builder screen = root.Box("CrossSceneLoaderWindow").Group(0).Hidden();
  const Builder background = screen.Image("kit_white").Fill().Blocking();
  kit::Rays(screen, 1000, theme::Gold.WithAlpha(0.3f));
  auto& window = screen.Add<CrossSceneLoaderWindow>();
  window.Bind({.background = background,
               .icon = screen.Image("").Named("Icon"),
               .loadingText = LoadingText(screen, "Loader_loading"),
               .params = {{"loader_emblem", theme::Teal, theme::DeepNight},
                          {"loader_die", Color::Hex(0x6f4aa0), Color::Hex(0x1d1433)}}});
  return window;
}

// Meshing cogs behind the die that every run begins with.
void Clockwork(Builder parent) {
  // Without size, so that its children are placed around a single point.
  const Builder works = parent.Box("Clockwork").Size(0).Around({0.5f, 0.6f});
  kit::Glow(works, 1300, theme::Gold.WithAlpha(0.22f));
  // The small cogs lie opposite each other, both about 429 units from the centre of the large one.
  // Their 6.75 and its 12 are as 9 to 16, and only the large one passes `true`; altering one value
  // alone would spoil the meshing.
  works.Image("loader_cog_small").Around(ui::Center, {-320, 285}).Add<Spinner>(6.75f);
  works.Image("loader_cog_small").Around(ui::Center, {320, -285}).Add<Spinner>(6.75f);
  works.Image("loader_cog_large").Add<Spinner>(12.f, true);
  works.Image("loader_die").Scale(0.85f).Add<Drift>(Vec2{0, 10}, 1.6f);
}

TDLoaderWindow& RunCurtain(Builder root) {
  const Builder screen = root.Box("TDLoaderWindow").Group(0).Hidden();
  Sky(screen);
  Clockwork(screen);

  const Builder container = screen.Box("Hints").Size(900, 0).Around({0.5f, 0.29f}).Group();
  std::vector<Ref<Node>> hints;
  for (const char* term : {"Loader_hint_1", "Loader_hint_2", "Loader_hint_3"}) {
    // Named after its term, which tells the plates apart in the tree.
    const Builder plate = kit::Panel(container, kit::Surface::Plate).Named(term).Width(900);
    kit::Text(plate, term, theme::LightBody);
    hints.push_back(plate);
  }

  auto& window = screen.Add<TDLoaderWindow>();
  window.Bind({.hintsContainer = container, .hints = hints, .loadingText = LoadingText(screen, "Loader_loading")});
  return window;
}

}  // namespace

void BuildLoader(LoaderWindow& view, Builder& ui) {
  ui.Hidden();
  const Builder start = ui.Box("FirstTimeLoader").Hidden();
  Sky(start);
  // This picture stands until a chosen splash is loaded, and stays if the loading fails.
  const Builder island = Island(start, "splash_mill");
  const Builder english = Logo(start, "Brasswick", 190);
  // Lies exactly over the other logo, so just one of the two may be visible; the view receives
  // both.
  const Builder japanese = Logo(start, "ブラスウィック", 130).Hidden();
  ui.Add<FirstTimeLoaderPresenter>(FirstTimeLoaderPresenter::Parts{
      start, island, Progress(start), {"splash_mill", "splash_tower", "splash_observatory"}});

  AddBundles(ui);
  ui.Add<CrossSceneLoaderPresenter>(CrossSceneCurtain(ui));
  // One curtain serves the way into a run and the way out: the first presenter fades it away, the
  // second drops it in Release.
  TDLoaderWindow& runCurtain = RunCurtain(ui);
  ui.Add<TDLoaderPresenter>(runCurtain);
  ui.Add<TDToWorldLoaderPresenter>(runCurtain);

  // Belongs to the start-up screen, so it is seen only while that is.
  const Builder version =
      start.Label("", theme::LightCaption.Sized(32).WholeWords()).Named("Version").At(ui::BottomRight, {-28, 20});
  view.Bind({.versionText = version, .jpBack = {japanese}, .engBack = {english}});
}

}  // namespace bw::UI
