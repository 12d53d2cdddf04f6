/*
 * Builds the buttons of the kit from nodes, in two families. Those that come from `Slab` carry a
 * `ButtonFace`, which swaps the picture and moves the contents down when pressed. Knobs and
 * whatever goes through `Pressable` carry a `PressShrink` instead, which scales a node. Both
 * listen to the state of the `ui::Button` on their own node, so `MakeAudible`, which makes the
 * node tappable and gives it its sound, has to run before either is added.
 */
#include "ui/kit/buttons.h"

#include "engine/tween/tween.h"
#include "ui/sound/sound_button.h"
#include "ui/widgets/animated_click_button.h"

namespace bw::kit {
namespace {

// Indexed by `ButtonStyle`, so the order must be that of the enum. The words are also parts of
// sprite names.
constexpr std::array<std::string_view, 8> StyleColors{"green",  "red",   "gold", "blue",
                                                      "purple", "quiet", "dark", "grey"};

constexpr float ButtonHeight = 136, ButtonMinWidth = 340, TwoLineButtonHeight = 176;
// The picture's lower edge is the button's side, which its contents keep clear of; pressed, they sink by `Travel`.
constexpr float Lip = 14, Depth = 34, Travel = 11;

// The look of a button with depth, which lays out its contents as a row or a column.
class ButtonFace final : public Component {
 public:
  explicit ButtonFace(ButtonStyle style) : _style(style) {
    _button.StateChanged.Subscribe(*this, &ButtonFace::Show);
    Show();
  }

  void SetStyle(ButtonStyle style) {
    _style = style;
    Show();
  }

 private:
  void Show() {
    const bool isDown = _button.IsPressed();
    // A button that cannot be used is drawn as `Disabled` while `_style` keeps its own colour,
    // which returns as soon as it can be used again.
    const std::string color(StyleColors.at(_button.Interactable() ? _style : Disabled));
    _button.TargetImage->SetSprite("kit_button_" + color + (isDown ? "_down" : ""));

    auto& layout = GetNode().Get<ui::StackLayout>();
    // Starts from the present options so that the gap and the side padding set by `Slab` survive.
    ui::StackOptions options = layout.Options();
    // What the top gains the bottom loses: 14 and 34 at rest, 25 and 23 when pressed. The sum
    // stays 48, so the contents sink without changing the button's measured height.
    options.padding.Top = Lip + (isDown ? Travel : 0);
    options.padding.Bottom = Depth - (isDown ? Travel : 0);
    layout.SetOptions(options);
  }

  ui::Button& _button = GetNode().Get<ui::Button>();
  ButtonStyle _style;
};

// Shrinks `target` while the button on its own node is pressed.
class PressShrink final : public Component {
 public:
  explicit PressShrink(Node& target) : _target(target) { _button.StateChanged.Subscribe(*this, &PressShrink::Show); }

 private:
  static constexpr float PressedScale = 0.93f, Seconds = 0.07f;

  void Show() {
    // Goes on only if the pressed state has really changed, since the event also stands for other
    // changes of state. While the component is disabled `_isDown` is left alone too.
    if (!Enabled() || std::exchange(_isDown, _button.IsPressed()) == _button.IsPressed()) return;
    // The resting scale is taken only when no tween is there. A second press during the springing
    // back, say at 0.95, would otherwise take 0.95 for the full size, and the target would end up
    // smaller with each quick tap.
    if (_isDown && !_tween) _restingScale = _target->LocalScale();
    _tween.Kill();
    _tween = tween::Scale(_target, _restingScale * (_isDown ? PressedScale : 1), Seconds).SetUnscaled();
  }

  ui::Button& _button = GetNode().Get<ui::Button>();
  Ref<Node> _target;
  Vec2 _restingScale;
  Tween _tween;
  bool _isDown = false;
};

Builder MakeAudible(Builder node) {
  // `GetOrAdd` keeps a node that is made audible twice from getting two sound components.
  node.Tappable().GetNode().GetOrAdd<UI::SoundButton>();
  return node;
}

Builder Slab(Builder parent, std::string name, ButtonStyle style, ui::Axis direction, float sidePadding) {
  const Builder button = parent.Box(std::move(name)).Background("").FitWidth().Height(ButtonHeight);
  // In a column the gap is negative, which draws the lines of text closer together than their
  // boxes would stand.
  const float gap = direction == ui::Axis::X ? theme::SmallGap : -theme::SmallGap / 2;
  button.Add<ui::StackLayout>(direction, ui::StackOptions{.gap = gap, .padding = {sidePadding, 0}});
  // The face comes last because it draws itself in its constructor, and for that it needs the
  // background, the layout and the button to be in place.
  MakeAudible(button).Add<ButtonFace>(style);
  return button;
}

Builder WideSlab(Builder parent, const Words& words, ButtonStyle style, ui::Axis direction = ui::Axis::X) {
  return Slab(parent, words ? words.Value : "Button", style, direction, theme::LargeGap).MinSize(ButtonMinWidth, 0);
}

ui::TextStyle LabelStyle(ButtonStyle style) { return style == Quiet ? theme::Heading.Wrapped(false) : theme::Subtitle; }

}  // namespace

Builder Button(Builder parent, const Words& words, ButtonStyle style) {
  const Builder button = WideSlab(parent, words, style);
  Text(button, words, LabelStyle(style));
  return button;
}

Builder PriceButton(Builder parent, std::string_view icon, const Words& words, ButtonStyle style) {
  const Builder button = WideSlab(parent, words, style, ui::Axis::Y);
  // The second line needs room, so words raise the height from 136 to 176, and the icon in the row
  // below shrinks from 72 to 62.
  if (words) Text(button.Height(TwoLineButtonHeight), words, LabelStyle(style).Sized(42)).FitWidth();
  const Builder row = button.Row({.gap = theme::SmallGap / 2}).FitWidth();
  const Builder picture = row.Image(icon).Named("Icon").Size(words ? 62 : 72);
  // The icon's node is made even without a picture, so a view can still find it by name and fill
  // it later.
  if (icon.empty()) picture.Hidden();
  row.Label("", LabelStyle(style)).Named("Price");
  return button;
}

Builder AdButton(Builder parent, const Words& words) {
  const Builder button = WideSlab(parent, words, Purple);
  button.Image("icon_ad").Named("Icon").Size(76);
  Text(button, words, LabelStyle(Purple));
  return button;
}

Builder IconButton(Builder parent, std::string_view icon, ButtonStyle style) {
  const Builder button = Slab(parent, std::string(icon), style, ui::Axis::X, Lip).Size(theme::TouchTarget, 128);
  button.Image(icon).Named("Icon").Grow().GrowAcross();
  return button;
}

Builder Knob(Builder parent, std::string_view icon, ButtonStyle style) {
  const Builder button = parent.Box(std::string(icon)).Size(128);
  const Builder face = button.Image("kit_knob_" + std::string(StyleColors.at(style))).Named("Face").Fill();
  face.Image(icon).Named("Icon").Span({0.28f, 0.31f}, {0.72f, 0.75f});
  // Only the face shrinks. The button's own node keeps its size, and with it the area that takes
  // touches.
  MakeAudible(button).Add<PressShrink>(face.GetNode());
  button.Get<ui::Button>().TargetImage = face;
  button.GetRect().TouchMargin = theme::SmallGap;
  return button;
}

Builder CloseButton(Builder parent) { return Knob(parent, "icon_close", Danger).Named("Close"); }
Builder BackButton(Builder parent) { return IconButton(parent, "icon_back").Named("Back").Width(160); }

Builder InfoButton(Builder parent) {
  constexpr float Side = 72;
  const Builder button = Pressable(parent.Image("icon_info").Named("Info").Size(Side));
  // Makes up the difference on both sides, so that 72 plus twice the margin is exactly the touch
  // target, while the picture stays small.
  button.GetRect().TouchMargin = (theme::TouchTarget - Side) / 2;
  return button;
}

// Here the node shrinks itself, along with everything on it.
Builder Pressable(Builder node) {
  MakeAudible(node).Add<PressShrink>(node.GetNode());
  return node;
}

UI::AnimatedClickButton& Animate(Builder node) {
  // Two components scaling one button would work against each other, so the simple one is switched
  // off. It is looked for only now, hence `Animate` belongs after `Pressable` or `Knob`, not
  // before.
  if (auto* shrink = node.GetNode().TryGet<PressShrink>()) shrink->SetEnabled(false);
  node.Tappable().GetNode().GetOrAdd<ui::CanvasGroup>();
  return node.Add<UI::AnimatedClickButton>(UI::AnimatedClickButton::Parts{.interactableGroup = node});
}

// Meant for buttons made by `Slab`; knobs and pressable nodes have no `ButtonFace` to recolour.
void SetStyle(ui::Button& button, ButtonStyle style) { button.GetNode().Get<ButtonFace>().SetStyle(style); }

}  // namespace bw::kit
