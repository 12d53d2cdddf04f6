#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/text/text_engine.h"
#include "engine/ui/veil.h"
#include "ui/camera/camera_manager.h"
#include "ui/fonts/font_db.h"
#include "ui/input/custom_input_module.h"
#include "ui/input/input_manager.h"
#include "ui/kit/floating.h"
#include "ui/kit/narrowing.h"
#include "ui/popups/popup.h"
#include "ui/views/ui_pool.h"
#include "ui/widgets/animated_click_button.h"
#include "ui/widgets/back_buttons.h"
#include "ui/widgets/clickable_text.h"
#include "ui/widgets/grid_by_center_layout_group.h"
#include "ui/widgets/hold_button.h"
#include "ui/widgets/mono_pool.h"
#include "ui/widgets/vertical_snap_scroll.h"
#include "views_test.h"

namespace bw::UI {
namespace {

class WidgetsTest : public ViewsTest {
 protected:
  ui::Builder CountingButton(ui::Builder parent) {
    const ui::Builder button = parent.Box().Size(200).Tappable();
    button.Get<ui::Button>().Clicked.Subscribe(scope, [this] { ++clicks; });
    return button;
  }
  // Rows of 400 under the screen's box.
  void Prepare(MonoPool<ProbeView>& pool, size_t initialSize, size_t maxSize) {
    pool.Template = row;
    pool.Parent = Screen().Box();
    pool.InitialSize = initialSize;
    pool.MaxSize = maxSize;
    pool.Init();
  }

  const Prefab row = ui::Template<ProbeView>("Row", [](ProbeView&, ui::Builder& ui) { ui.Size(400); });
  // Floats `thing` where the screen has no clear room for it, and gives the veil that came up under it.
  Ref<Node> FloatOverAVeil(Node& thing, const kit::FloatRule& rule) {
    Step();
    EXPECT_FALSE(kit::Float(thing, rule));
    Step();
    return thing.Get<kit::Floating>().Veil();
  }

  int clicks = 0;
};

TEST_F(WidgetsTest, AnAnimatedButtonClicksAsItSpringsUnlessTheFingerEscaped) {
  const ui::Builder button = CountingButton(Screen());
  kit::Animate(button);
  Tap({});
  EXPECT_EQ(clicks, 0) << "the shrink comes first";
  Wait(0.1f);
  EXPECT_EQ(clicks, 1);

  Drag({90, 0}, {120, 0});
  Wait(0.4f);
  EXPECT_EQ(clicks, 1);
  Drag({95, 0}, {105, 0});
  Wait(0.4f);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button.GetNode().LocalScale().x, 1);
}

TEST_F(WidgetsTest, AnAnimatedButtonIsLockedAloneOrWithItsWindowAndNeverStaysShrunk) {
  const ui::Builder window = Screen().Box().Group();
  const ui::Builder button = CountingButton(window);
  auto& animated = kit::Animate(button);
  animated.Interactable(false);
  Tap({});
  EXPECT_TRUE(window.Get<ui::CanvasGroup>().Interactable);

  animated.Interactable(true);
  Feed(TouchPhase::Down, {});
  window.Get<ui::CanvasGroup>().Interactable = false;
  Feed(TouchPhase::Up, {});
  Wait(0.5f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.GetNode().LocalScale().x, 1);
}

TEST_F(WidgetsTest, TheGateLetsOnlyMarkedThingsThroughUntilEverySourceAgrees) {
  auto& gate = Resolve<IInputController>();
  const ui::Builder list = Screen().Scroll();
  CountingButton(list.Content()).Size(1000, 5000);
  int presses = 0;
  Resolve<ui::EventSystem>().Pressed.Subscribe(scope, [&] { ++presses; });

  gate.SetInputEnabled(InputSource::Tutorial, false);
  gate.SetInputEnabled(InputSource::CrossSceneLoader, true);
  EXPECT_EQ(gate.InputBlockers(), std::vector<std::string>{"Tutorial"});
  Tap({});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(presses, 1);

  list.Add<CustomInputObject>();
  Tap({});
  EXPECT_EQ(clicks, 1);
  Drag({}, {0, 300});
  EXPECT_EQ(list.Get<ui::ScrollView>().NormalizedPosition(), 1);

  gate.SetInputEnabled(InputSource::Tutorial, true);
  Drag({}, {0, 300});
  EXPECT_LT(list.Get<ui::ScrollView>().NormalizedPosition(), 1);
}

// A view that comes up over a floating card puts it under itself for as long as it stands; one drawn under the card's
// own view leaves it over everything.
TEST_F(WidgetsTest, AFloatingCardLiesUnderAViewThatComesUpOverItOnlyWhileItStands) {
  Node& under = Screen().Box().GetNode();
  Node& card = Screen().Box().Box().Size(100).GetNode();
  kit::Float(card);
  const ui::Canvas& lift = card.Get<ui::Canvas>();
  kit::LowerUnder(under);
  Step();
  EXPECT_TRUE(lift.Enabled());
  Node& over = Screen().Box().GetNode();
  kit::LowerUnder(over);
  Step();
  EXPECT_FALSE(lift.Enabled());
  over.SetActive(false);
  Step();
  EXPECT_TRUE(lift.Enabled());
}

// Where every place near what it speaks of would hide something, a floating card stands at its first place over a veil
// that dims all else, drawn just under it and open over what it speaks of; a tap on the veil puts the card away and
// goes no further, and the veil goes with the card: when it is put away or destroyed, or floats again to a clear place.
TEST_F(WidgetsTest, AFloatingCardWithNoRoomStandsOverAVeilThatTakesATapAndGoesWithIt) {
  CountingButton(Screen()).Around(ui::Center, {0, -600});
  // The card would hide some of it wherever it stood.
  const ui::Builder crowd = Screen().Image("kit_badge").Stretched().Size(1000, 2300).Named("Crowd");
  const ui::Builder target = Screen().Box("Target").Size(120).Around(ui::Center, {0, 300});
  const ui::Builder card = Screen().Image("kit_badge").Stretched().Size(300, 200).Named("Card");
  Step();
  const Rect aim = target.GetRect().WorldBounds(), from = *kit::DrawnArea(card.GetNode());
  const std::vector<Vec2> rather{Vec2{aim.Center().x, aim.Max().y + 150} - from.Center()};
  const auto floatOverTheCrowd = [&] {
    card.GetNode().SetActive(true);
    EXPECT_FALSE(kit::Float(card.GetNode(), {.Rather = rather, .Target = aim}));
    Step();
    return Ref<Node>(card.Get<kit::Floating>().Veil());
  };

  Ref<Node> veil = floatOverTheCrowd();
  ASSERT_TRUE(veil);
  const Vec2 at = kit::DrawnArea(card.GetNode())->Center(), first = from.Center() + rather.front();
  EXPECT_NEAR(at.x, first.x, 1);
  EXPECT_NEAR(at.y, first.y, 1) << "it does not stand at its first place";
  const auto* dimming = veil->FindAllInChildren<ui::Veil>().front();
  EXPECT_THAT(dimming->Openings(), testing::Contains(aim));
  EXPECT_GE(dimming->Tint.a, 0.5f);
  EXPECT_EQ(veil->Get<ui::Canvas>().SortingOrder, card.Get<ui::Canvas>().SortingOrder - 1) << "not just under it";

  // A tap on the veil, over the button, hides the card and reaches nothing under it; the veil goes with the card.
  Tap({0, -600});
  Step();
  EXPECT_FALSE(card.GetNode().ActiveSelf());
  EXPECT_FALSE(veil);
  EXPECT_EQ(clicks, 0);

  // Where room comes free, it floats there without a veil.
  veil = floatOverTheCrowd();
  crowd.GetNode().SetActive(false);
  EXPECT_TRUE(kit::Float(card.GetNode(), {.Rather = rather, .Target = aim}));
  Step();
  EXPECT_FALSE(veil);

  // Destroyed, it takes its veil along.
  crowd.GetNode().SetActive(true);
  veil = floatOverTheCrowd();
  ASSERT_TRUE(veil);
  card.GetNode().Destroy();
  Step();
  EXPECT_FALSE(veil);
  Tap({0, -600});
  EXPECT_EQ(clicks, 1);
}

// A view hidden and shown again shows a floating card in it as it went, over its veil, which takes a tap as before; a
// card hidden itself, also while its view was hidden, leaves no veil behind.
TEST_F(WidgetsTest, AFloatingCardComesBackOverItsVeilWithItsView) {
  CountingButton(Screen()).Around(ui::Center, {0, -600});
  const ui::Builder view = Screen().Box("View").Fill();
  view.Image("kit_badge").Stretched().Size(1000, 2300).Named("Crowd");
  const ui::Builder target = view.Box("Target").Size(120).Around(ui::Center, {0, 300});
  const ui::Builder card = view.Image("kit_badge").Stretched().Size(300, 200).Named("Card");
  Step();
  const Rect aim = target.GetRect().WorldBounds();
  const auto floatOverTheCrowd = [&] {
    card.GetNode().SetActive(true);
    EXPECT_FALSE(kit::Float(card.GetNode(), {.Target = aim}));
    Step();
    return Ref<Node>(card.Get<kit::Floating>().Veil());
  };
  const auto hideAndShow = [&](Node& hidden, const std::function<void()>& meanwhile) {
    hidden.SetActive(false);
    Step();
    meanwhile();
    hidden.SetActive(true);
    Step();
  };

  const Ref<Node> veil = floatOverTheCrowd();
  ASSERT_TRUE(veil);
  hideAndShow(view.GetNode(), [] {});
  ASSERT_TRUE(veil) << "the view came back without the card's veil";
  EXPECT_EQ(card.Get<kit::Floating>().Veil(), veil.Get());
  EXPECT_TRUE(veil->ActiveInHierarchy());
  EXPECT_THAT(veil->FindAllInChildren<ui::Veil>().front()->Openings(), testing::Contains(aim));
  Tap({0, -600});
  Step();
  EXPECT_EQ(clicks, 0) << "the veil let the tap through";
  EXPECT_FALSE(card.GetNode().ActiveSelf());
  EXPECT_FALSE(veil);

  const Ref<Node> again = floatOverTheCrowd();
  ASSERT_TRUE(again);
  hideAndShow(view.GetNode(), [&] { card.GetNode().SetActive(false); });
  EXPECT_FALSE(again) << "a veil stayed behind a hidden card";
  Tap({0, -600});
  EXPECT_EQ(clicks, 1);
}

// The veil is open over what the card speaks of, and a tap there falls on it as it would without the veil: on the
// button that the card is about; a tap on the veil beside the opening takes the card away and reaches nothing.
TEST_F(WidgetsTest, ATapInTheVeilsOpeningFallsOnWhatLiesThere) {
  Screen().Image("kit_badge").Stretched().Size(1000, 2300).Named("Crowd");
  const ui::Builder target = CountingButton(Screen()).Around(ui::Center, {0, 300});
  const ui::Builder card = Screen().Image("kit_badge").Stretched().Size(300, 200).Named("Card");
  Step();
  const Rect aim = target.GetRect().WorldBounds();
  const Ref<Node> veil = FloatOverAVeil(card.GetNode(), {.Target = aim});
  ASSERT_TRUE(veil);
  // The fixture's finger from the middle of the screen.
  const auto finger = [&](Vec2 world) { return Camera::Main()->WorldToScreen(world) - Screen::Size() / 2; };
  Tap(finger(aim.Center()));
  Step();
  EXPECT_EQ(clicks, 1) << "the veil took the tap in its opening";
  EXPECT_TRUE(card.GetNode().ActiveSelf());
  Tap(finger(aim.Center() + Vec2{aim.width / 2 + 30, 0}));
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(card.GetNode().ActiveSelf());
  EXPECT_FALSE(veil);
}

// What speaks of something stays near it: where the one clear room on the screen lies further from it, one step at a
// time, the card takes it only while it stands within the share of the screen's height that counts as near, beside it
// or not, and over a veil beyond.
TEST_F(WidgetsTest, AFloatingCardTakesClearRoomOnlyNearWhatItSpeaksOf) {
  const ui::Builder target = Screen().Box("Target").Size(120).Around(ui::Center, {0, 0});
  const ui::Builder card = Screen().Image("kit_badge").Stretched().Size(300, 200).Named("Card");
  std::vector<Node*> crowd;
  Step();
  const Rect aim = target.GetRect().WorldBounds(), screen = Camera::Main()->VisibleWorld();
  const float near = screen.height * kit::BesideShare;
  int clear = 0;
  for (float below = 120; below <= 300; below += 12) {
    // All of the screen is crowded but for a room over the target, `below` above its top, wide enough for the card.
    for (Node* block : std::exchange(crowd, {})) block->Destroy();
    const float bottom = 60 + below, top = bottom + 300;
    const auto block = [&](Vec2 from, Vec2 to) {
      crowd.push_back(&Screen()
                           .Image("kit_badge")
                           .Stretched()
                           .Size(to.x - from.x, to.y - from.y)
                           .Around(ui::Center, (from + to) / 2)
                           .GetNode());
    };
    block({-540, -1200}, {540, bottom});
    block({-540, top}, {540, 1200});
    block({-540, bottom}, {-220, top});
    block({220, bottom}, {540, top});
    card.GetNode().SetActive(true);
    Step();
    const bool found = kit::Float(card.GetNode(), {.Target = aim});
    Step();
    const Rect drawn = *kit::DrawnArea(card.GetNode());
    const float apart = drawn.y - aim.Max().y;
    if (found) {
      ++clear;
      EXPECT_LE(apart, near) << "a room " << below << " above it is taken, " << apart << " from it";
    }
  }
  EXPECT_GT(clear, 0) << "no room near it was found";
}

// In a view that puts a floating card away at a tap anywhere, by a catch across the whole screen, a tap on the card's
// veil is the catch's while that may be pressed, and the veil's once it may not.
TEST_F(WidgetsTest, AVeilLeavesATapToTheCatchAcrossItsViewWhileThatMayBePressed) {
  const ui::Builder view = Screen().Box("Panel").Fill();
  view.Add<ProbeView>();
  int caught = 0;
  const ui::Builder across = view.Box("Across").Fill().Tappable();
  across.Get<ui::Button>().Clicked.Subscribe(scope, [&] { ++caught; });
  view.Image("kit_badge").Stretched().Size(1000, 2300).Named("Crowd");
  const ui::Builder target = view.Box("Target").Size(120).Around(ui::Center, {0, 300});
  const ui::Builder card = view.Image("kit_badge").Stretched().Size(300, 200).Named("Card");
  const Ref<Node> veil = FloatOverAVeil(card.GetNode(), {.Target = target.GetRect().WorldBounds()});
  ASSERT_TRUE(veil);
  Tap({0, -600});
  Step();
  EXPECT_EQ(caught, 1) << "the veil took the catch's tap";
  EXPECT_TRUE(card.GetNode().ActiveSelf());

  // A catch that may not be pressed, switched off or hidden after the veil rose, leaves the tap to the veil.
  ui::Button& button = across.Get<ui::Button>();
  const std::pair<const char*, std::function<void(bool)>> outOfReach[] = {
      {"switched off", [&](bool out) { button.SetInteractable(!out); }},
      {"hidden", [&](bool out) { across.GetNode().SetActive(!out); }},
  };
  for (const auto& [how, put] : outOfReach) {
    SCOPED_TRACE(how);
    card.GetNode().SetActive(true);
    const Ref<Node> veiled = FloatOverAVeil(card.GetNode(), {.Target = target.GetRect().WorldBounds()});
    ASSERT_TRUE(veiled);
    put(true);
    Step();
    Tap({0, -600});
    Step();
    EXPECT_EQ(caught, 1);
    EXPECT_FALSE(card.GetNode().ActiveSelf()) << "a tap on the veil went through to a catch that may not be pressed";
    EXPECT_FALSE(veiled);
    put(false);
  }
}

// A notice goes by itself in its own time: the veil under it takes no tap, and the player plays on meanwhile.
TEST_F(WidgetsTest, TheVeilUnderANoticeThatGoesByItselfLetsATapThrough) {
  CountingButton(Screen()).Around(ui::Center, {0, -600});
  Screen().Image("kit_badge").Stretched().Size(1000, 2300).Named("Crowd");
  const ui::Builder target = Screen().Box("Target").Size(120).Around(ui::Center, {0, 300});
  const ui::Builder notice = Screen().Image("kit_badge").Stretched().Size(300, 200).Named("Notice");
  const Ref<Node> veil =
      FloatOverAVeil(notice.GetNode(), {.Target = target.GetRect().WorldBounds(), .GoesByItself = true});
  ASSERT_TRUE(veil);
  Tap({0, -600});
  Step();
  EXPECT_EQ(clicks, 1) << "the veil took the tap";
  EXPECT_TRUE(notice.GetNode().ActiveSelf());
  EXPECT_TRUE(veil);
}

TEST_F(WidgetsTest, AHoldRepeatsOnlyAfterHalfASecond) {
  auto& hold = Screen().Box().Add<HoldButton>();
  std::string events;
  hold.OnStartHold.Subscribe(scope, [&] { events += '['; });
  hold.Hold.Subscribe(scope, [&] { events += '.'; });
  hold.OnEndHold.Subscribe(scope, [&] { events += ']'; });
  for (const float seconds : {0.45f, 0.72f}) {
    Feed(TouchPhase::Down, {});
    Wait(seconds);
    Feed(TouchPhase::Up, {});
  }
  EXPECT_EQ(events, "][..]");
}

TEST_F(WidgetsTest, ASnapListRestsOnAnItemAndEnlargesIt) {
  auto& list = VerticalSnapScroll::AddTo(Screen(), 100, 1000, 1000);
  list.IsInteractive = true;
  for (int i = 0; i < 5; ++i) list.CreateItem<ProbeView>(row);
  std::vector<int> selected;
  list.ItemSelected.Subscribe(scope, [&](int index) { selected.push_back(index); });
  list.Init();
  list.SnapToIndex(1);
  list.SnapTo(5);
  Step(8);
  EXPECT_EQ(list.Childs[1]->GetNode().Position(), Vec2{});

  Drag({0, 300}, {0, -160}, 90);
  Wait(1);
  EXPECT_EQ(selected, (std::vector{1, 2}));
  EXPECT_EQ(list.Childs[2]->GetNode().Position(), Vec2{});
  EXPECT_NEAR(list.Childs[2]->GetNode().LocalScale().x, 1, 0.01f);
  EXPECT_NEAR(list.Childs[1]->GetNode().LocalScale().x, 0.8f, 0.01f);
}

TEST_F(WidgetsTest, AGridCentresItsShortLastRow) {
  for (const auto& [items, lastX] : {std::pair{7, 0.f}, {6, 110}, {5, 55}, {2, 55}}) {
    const ui::Builder grid = Screen().Box();
    grid.Add<GridByCenterLayoutGroup>(ui::GridOptions{.gap = {10, 10}, .columns = 3});
    for (int i = 0; i < items; ++i) grid.Box();
    Step();
    EXPECT_EQ(grid.GetNode().Child(items - 1).Position().x, lastX) << items;
  }
}

TEST_F(WidgetsTest, BlueWordsBecomeLinks) {
  for (const auto& [color, isBlue] : {std::pair{"blue", true},
                                      {"BLUE", false},
                                      {"#0000FF00", true},
                                      {"#6464FF", true},
                                      {"#000064", false},
                                      {"#FF0000", false}}) {
    const std::string span = Format("<color={0}>w</color>", color);
    EXPECT_EQ(ClickableText::MakeBlueTextClickable(span + "!"),
              (isBlue ? "<link=\"link_0_w\">" + span + "</link>" : span) + "!");
  }

  auto& text = Screen().Label("", {}).Add<ClickableText>();
  text.Init("<color=#3366FF>slow_burn</color>");
  std::vector<std::string> words;
  text.OnItemClicked.Subscribe(scope, [&](const std::string& word, Vec2) { words.push_back(word); });
  Tap({0, 300});
  Tap({});
  EXPECT_EQ(words, std::vector<std::string>{"slow_burn"});
}

TEST_F(WidgetsTest, AFullPoolRecyclesItsOldestAndNeverHandsOneItemOutTwice) {
  MonoPool<ProbeView> pool;
  Prepare(pool, 5, 2);
  const auto first = pool.Get();
  pool.Get();
  EXPECT_EQ(pool.Get(), first);
  pool.Return(first);
  pool.Return(first);
  EXPECT_FALSE(first->GetNode().ActiveSelf());
  EXPECT_NE(pool.Get(), pool.Get());
  EXPECT_EQ(pool.Parent->ChildCount(), 2);
}

TEST_F(WidgetsTest, APoolTakesEverythingBackOrDestroysEverything) {
  MonoPool<ProbeView> pool;
  Prepare(pool, 1, 50);
  const auto first = pool.Get(), second = pool.Get();
  EXPECT_EQ(pool.ActiveElements(), (std::vector{first, second}));
  pool.ReturnAll();
  EXPECT_TRUE(pool.ActiveElements().empty());
  EXPECT_FALSE(first->GetNode().ActiveSelf() || second->GetNode().ActiveSelf());
  pool.Get();
  pool.DestroyAll();
  Step();
  EXPECT_FALSE(first || second);
  EXPECT_EQ(pool.Parent->ChildCount(), 0);
}

TEST_F(WidgetsTest, TheViewPoolKeepsOneOfEachPoolableId) {
  Node& canvas = Screen().GetNode();
  UIPool pool(canvas, {Window::ShopWindow});
  pool.PrePool(row, Window::ShopWindow);
  pool.PrePool(row, Window::ShopWindow);
  EXPECT_EQ(pool.PoolCount(), 1);
  EXPECT_FALSE(pool.GetFromPool(row, Window::ShopWindow, canvas).Instantiated);

  const auto other = pool.GetFromPool(row, UiPanel::DicePanel, canvas).View;
  pool.ReturnToPool(other, UiPanel::DicePanel);
  Step();
  EXPECT_FALSE(other);
  EXPECT_EQ(pool.PoolCount(), 0);
}

TEST_F(WidgetsTest, APopupGrowsToItsOwnScaleStaysAndGoes) {
  const ui::Builder root = Screen().Box().Scale(2);
  auto& popup = root.Add<TextPopup>();
  popup.Bind({.desc = root.Label("", {})});
  popup.Init("Locked");
  EXPECT_FLOAT_EQ(popup.Show().Duration(), 2.8f);
  Wait(1);
  EXPECT_EQ(root.GetNode().LocalScale().x, 2);
  Wait(2);
  EXPECT_EQ(root.GetNode().LocalScale().x, 0);
}

// A cell's card and a notice about nothing narrow by the same steps: the card's widths as the board has long had them.
TEST(Narrowing, EveryFloatingThingNarrowsByTheSameSteps) {
  EXPECT_EQ(kit::NarrowerWidths(600, 240), (std::vector<float>{600, 520, 440, 380, 320, 280, 240}));
  EXPECT_EQ(kit::NarrowerWidths(880, 264), (std::vector<float>{880, 760, 660, 560, 480, 420, 360, 300, 264}));
  EXPECT_EQ(kit::NarrowerWidths(300, 300), std::vector<float>{300});
}

TEST_F(WidgetsTest, TheRunsBackButtonLeadsHome) {
  const ui::Builder button = kit::BackButton(Screen());
  button.Add<CoreBackButton>().Bind(button);
  Tap({});
  EXPECT_EQ(dynamic_cast<AtHome&>(Resolve<Core::ISceneFlowManager>()).AskedFor, std::vector{Core::Scene::Meta});
}

TEST_F(WidgetsTest, FontsAreFoundByExactNameAndSpriteSetsInAnyCase) {
  Core::LocalResource fonts(Core::ResourceGroup::fonts);
  fonts.AfterLoaded(Assets().LoadGroup("fonts"), {});
  FontDB& db = FontDB::Init(fonts);
  EXPECT_TRUE(db.GetFontAsset(7, "title"));
  EXPECT_TRUE(db.GetFontAsset(7, "remembered by its hash"));
  EXPECT_FALSE(db.GetFontAsset(8, "Title"));
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Font [8] Title not found"});
  EXPECT_TRUE(Texts().FindInlineSprite("ICONS", "0"));
  EXPECT_THROW(FontDB::Init(fonts), std::invalid_argument);
}

TEST_F(WidgetsTest, TheCanvasStaysOnTheScreenWhileTheCameraRoamsAndReturns) {
  auto& cameras = Resolve<CameraManager>();
  CountingButton(Screen()).At(ui::Top);
  cameras.SwitchCamera({{5000, -300}, 300});
  Step();
  Tap({0, 1100});
  EXPECT_EQ(clicks, 1);
  cameras.SwitchCamera(cameras.WorldCameraSettings);
  EXPECT_EQ(cameras.MainCamera->VisibleWorld(), (Rect{-540, -1200, 1080, 2400}));
}

TEST_F(WidgetsTest, ThePollingFacadeAnswersOnceItHasAnExecutor) {
  Feed(TouchPhase::Down, {});
  EXPECT_FALSE(InputManager::GetMouseButton(0));
  DefaultInputExecutor executor(input);
  InputManager::SetInputExecutor(executor);
  Feed(TouchPhase::Down, {});
  EXPECT_TRUE(InputManager::GetMouseButtonDown(0));
  Step();
  EXPECT_FALSE(InputManager::GetMouseButtonDown(0));
  EXPECT_TRUE(InputManager::GetMouseButton(0));
}

}  // namespace
}  // namespace bw::UI
