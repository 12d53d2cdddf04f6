#include "engine/ui/button.h"
#include "ui/widgets/point_events_receiver.h"
#include "views_test.h"

namespace bw::UI {
namespace {

// Between a view's first tap and the tap that is meant for what it brought up.
constexpr float Moments[] = {0.1f, 0.4f};
constexpr float Settled = 0.6f;

// Controls of both kinds over the whole view: the game's button, which looks at its canvas groups, and a bare
// receiver of touches, which knows nothing of them. Each counts what reaches it.
class Controls {
 public:
  explicit Controls(Node& parent) {
    Node& node = ui::Builder(parent).Box("Probe").Fill().GetNode();
    node.Add<ui::Button>().Clicked.Subscribe(_listening, [this] { ++_taps; });
    node.Add<PointEventsReceiver>().OnPointerClicked.Subscribe(_listening, [this](const auto&) { ++_taps; });
  }
  int Taken() { return std::exchange(_taps, 0); }

 private:
  Scope _listening;
  int _taps = 0;
};

class ViewTapsTest : public ViewsTest {
 protected:
  // Taps at each moment after `comes` has brought something up, and tells which moments reached the controls; then
  // checks that the controls do take a tap once it has settled.
  std::vector<float> TakenAfter(Controls& controls, const std::function<void()>& comes) {
    std::vector<float> taken;
    float waited = 0;
    comes();
    for (const float moment : Moments) {
      Wait(moment - waited);
      Tap({});
      waited = moment + 2 * FrameSeconds;
      if (controls.Taken() > 0) taken.push_back(moment);
    }
    Wait(Settled - waited);
    Tap({});
    EXPECT_EQ(controls.Taken(), 2) << "a settled view takes taps";
    return taken;
  }
};

TEST_F(ViewTapsTest, NoViewTakesATapInItsFirstHalfSecondNorOnAPageJustShownNorWhileItGoes) {
  const auto sweep = [&](auto id, const std::function<void()>& hide) {
    SCOPED_TRACE(EnumName(id));
    const auto view = [&] { return Views().Get<ProbeView>(id); };
    Controls controls(view()->GetNode());
    EXPECT_THAT(TakenAfter(controls, [] {}), testing::IsEmpty());

    ui::Builder root(view()->GetNode());
    const Ref<Node> first = root.Box("First").Fill(), second = root.Box("Second").Fill().Hidden();
    view()->SetPages({first, second});
    Controls onSecond(*second);
    EXPECT_THAT(TakenAfter(onSecond, [&] { view()->ShowPage(second); }), testing::IsEmpty());
    EXPECT_THAT(TakenAfter(onSecond, [&] { view()->ShowPage(second); }), testing::ElementsAreArray(Moments))
        << "a page that is in front already does not come up again";

    hide();
    Tap({});
    EXPECT_EQ(onSecond.Taken(), 0) << "while it goes";
    Wait(0.5f);
    EXPECT_FALSE(view());
  };
  Views().SetShowPanels(false);
  for (const Window window : EnumValues<Window>()) {
    if (window == Window::Empty || window == Missing) continue;
    Views().Show(window);
    sweep(window, [&] { Views().Hide(window); });
  }
  for (const UiPanel panel : EnumValues<UiPanel>()) {
    Views().HidePanels(true);
    Step();
    Views().Show(panel);
    sweep(panel, [&] { Views().Hide(panel); });
  }
}

TEST_F(ViewTapsTest, APanelOpenedFromAViewGoesWithItOrWithWhatOpenedIt) {
  using enum UiPanel;
  const auto tooltip = [] { return Views().Get(MetaRewardResourceTooltipPanel); };
  const auto goes = [&] { return !tooltip() || tooltip()->HideInProcess; };
  const auto openFrom = [&](const Ref<Node>& anchor) {
    Views().ShowFrom(MetaRewardResourceTooltipPanel, std::string(), anchor);
    Step(2);
    EXPECT_FALSE(goes());
  };

  Views().Show(Window::ShopWindow);
  const auto shop = Views().Get(Window::ShopWindow);
  const Ref<Node> tile = ui::Builder(shop->GetNode()).Box("Tile");
  openFrom(tile);
  SetActive(tile, false);
  Step(2);
  EXPECT_TRUE(goes()) << "its anchor was put away";

  Wait(0.5f);
  SetActive(tile, true);
  openFrom(tile);
  Views().Hide(Window::ShopWindow);
  Step();
  EXPECT_TRUE(goes()) << "the view that opened it began to go";
  Wait(0.5f);
  EXPECT_FALSE(tooltip());
}

}  // namespace
}  // namespace bw::UI
