/*
 * Builds switches, tabs and text fields, and keeps the state of the first two. A switch only shows
 * what it is told, whereas a tab row lights the tapped tab itself and then tells its listeners.
 * The builders make the child nodes first and add the view last, because the constructors of both
 * views already paint those children.
 */
#include "ui/kit/controls.h"

#include "ui/kit/buttons.h"
#include "ui/kit/frames.h"

namespace bw::kit {
namespace {

// The travel is measured from the middle to either side, so the knob slides 84 in all.
constexpr float KnobTravel = 42, SlideSeconds = 0.12f;

}  // namespace

ToggleView::ToggleView(ui::Image& track, Node& knob) : _track(track), _knob(knob) { SetOn(false); }

void ToggleView::SetOn(bool on) {
  _isOn = on;
  _track->SetSprite(on ? "kit_switch_on" : "kit_switch_off");
  _slide.Kill();
  _slide = tween::LocalMoveX(_knob, on ? KnobTravel : -KnobTravel, SlideSeconds).SetUnscaled();
  // Until the component has started, the knob jumps to its place. A view can thus set the initial
  // state while it is being built without the player seeing a slide.
  if (!_slides) _slide.Complete();
}

Builder Toggle(Builder parent) {
  const Builder toggle = parent.Box("Toggle").Size(180, theme::TouchTarget);
  const Builder track = toggle.Image("kit_switch_off").Named("Track");
  toggle.Add<ToggleView>(track.Get<ui::Image>(), track.Image("kit_switch_knob").Named("Knob").GetNode());
  return Pressable(toggle);
}

TabsView::TabsView(std::vector<Ref<ui::Button>> tabs) : _tabs(std::move(tabs)) {
  for (int index = 0; index < std::ssize(_tabs); ++index) {
    // `index` is captured by value, so each handler keeps the number of its own tab.
    Tab(index).Clicked.Subscribe(*this, [this, index] {
      // Lit before the event is raised, so a listener that asks `Current` gets the new tab. A tap
      // on the tab already lit raises the event again.
      Select(index);
      Selected(index);
    });
  }
  Select(0);
}

void TabsView::Select(int index) {
  _current = index;
  // Repaints the whole row, so the tab that was lit needs no separate handling.
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    Tab(i).TargetImage->SetSprite(i == index ? "kit_tab_on" : "kit_tab");
    Tab(i).GetNode().FindInChildren<ui::Label>()->Tint = i == index ? theme::Cream : theme::Mist;
  }
}

Builder Tabs(Builder parent, const std::vector<Words>& titles) {
  const Builder row = parent.Row({.gap = theme::SmallGap}).Named("Tabs");
  std::vector<Ref<ui::Button>> tabs;
  for (const Words& title : titles) {
    const Builder tab = row.Image("kit_tab").Named(title.Value).Height(theme::TouchTarget).Grow();
    // Each tab needs its label and its button before `TabsView` is added, for `Select` reaches for
    // both.
    Text(tab, title, theme::Number).Fill({20, 8, 20, 20});
    tabs.push_back(Pressable(tab));
  }
  row.Add<TabsView>(std::move(tabs));
  return row;
}

Builder Field(Builder parent, const Words& placeholder, int lines) {
  const ui::TextStyle style = theme::Body.Aligned(lines > 1 ? ui::TopLeft : ui::Left).Wrapped(lines > 1);
  // Room for the given number of lines plus a margin above and below.
  const float height = 2 * theme::Margin + static_cast<float>(lines) * style.Size * TextFormat().LineHeight;
  const Builder field = parent.Box("Field").Background(SpriteOf(Surface::Inset)).Height(height);
  // Two boxes, one in the other: the outer clips near the field's edge, the inner brings the text
  // in to the full margin. What sticks out a little past the text, such as the caret at the end of
  // a line, is not cut off.
  const Builder inside = field.Box("Inside").Fill(theme::SmallGap).Clip().Box().Fill(theme::Margin - theme::SmallGap);
  const Builder hint = Text(inside, placeholder, style.Colored(theme::Faded.WithAlpha(0.7f))).Named("Placeholder");
  const Builder label = inside.Label("", style);
  const Builder caret = label.Image("kit_white").Named("Caret").Size(4, style.Size).Tint(theme::Ink);
  field.Add<ui::TextField>(label.Get<ui::Label>(), hint.GetNode(), caret.GetRect()).Multiline = lines > 1;
  return field;
}

}  // namespace bw::kit
