/*
 * Adds child nodes and sets their anchors, sizing and components through the RectTransform pointer
 * that a handle holds. Calls act on the node at once, so the order of a chain counts: where two
 * calls set the sizing of the same axis, the later one stands. Container and Box choose a new
 * child's first sizing by the layout on the node it goes into.
 */
#include "engine/ui/builder.h"

namespace bw::ui {
namespace {

// How far a label may shrink to fit.
constexpr float SmallestTextShare = 0.5f;

constexpr Axis Across(Axis axis) { return axis == Axis::X ? Axis::Y : Axis::X; }

}  // namespace

// Stack() here is the layout on this node, the child's parent. In a column the child's width
// changes from Fit to Grow while its height still fits; in a row, a grid or a plain node both axes
// fit.
Builder Builder::Container(std::string name) const {
  const Builder child = Child(std::move(name)).Fit();
  return Stack() && Stack()->Direction() == Axis::Y ? child.GrowAcross() : child;
}

Builder Builder::Box(std::string name) const {
  // Fill takes the child out of its parent's layout, so it serves only where there is no layout to
  // place the child.
  return GetNode().TryGet<LayoutGroup>() ? Container(std::move(name)) : Child(std::move(name)).Fill();
}

Builder Builder::Image(std::string_view sprite, std::string_view group) const {
  const Builder child = Child(sprite.empty() ? "Image" : std::string(sprite));
  auto& image = child.Add<ui::Image>();
  image.SetSprite(sprite, group);
  image.SetNativeSize();
  image.PreserveAspect = true;
  return child;
}

Builder Builder::Label(std::string text, const TextStyle& style) const {
  const Builder child = Box("Label");
  auto& label = child.Add<ui::Label>();
  label.SetFormat({.Font = std::string(style.Font),
                   .Size = style.Size,
                   .MinSize = style.Size * SmallestTextShare,
                   .Wrap = style.Wrap,
                   .KeepWordsWhole = style.KeepWordsWhole,
                   .Align = style.Align,
                   .Tracking = style.Tracking});
  label.Tint = style.Tint;
  label.Material = style.Material;
  label.SetText(std::move(text));
  return child;
}

Builder Builder::Row(StackOptions options) const { return Container("Row").AsRow(options); }
Builder Builder::Column(StackOptions options) const { return Container("Column").AsColumn(options); }

Builder Builder::Grid(GridOptions options) const {
  const Builder child = Container("Grid");
  child.Add<GridLayout>(options);
  return child;
}

Builder Builder::Scroll(StackOptions options, Axis direction) const {
  const Builder viewport = Box("Scroll").Clip();
  // Replaces the fitting that Box chose in a stack: a viewport as long as its items would leave
  // nothing to scroll.
  if (Stack()) viewport.Grow().GrowAcross();
  // Docked without a thickness, the content spans the viewport across the scroll direction and
  // fits its items along it, with its pivot on the edge where they begin.
  const Builder content = viewport.Child("Content").Dock(direction == Axis::Y ? Top : Left);
  content.Add<StackLayout>(direction, options);
  viewport.Add<ScrollView>(content.GetRect(), direction);
  return viewport;
}

Builder Builder::Content() const { return Get<ScrollView>().Content().GetNode(); }

Builder Builder::Space(float length) const {
  const Builder space = Child("Space");
  return length > 0 ? space.Fix(space.ParentDirection(), length) : space.Grow();
}

// Around moves the pivot to the middle, so the anchor has to become the pivot after it.
Builder Builder::At(Vec2 anchor, Vec2 offset) const { return Around(anchor, offset).Pivot(anchor); }

Builder Builder::Around(Vec2 anchor, Vec2 offset) const {
  // What filled its parent and has no size of its own takes that of its content from now on.
  for (const Axis axis : {Axis::X, Axis::Y}) {
    // This has to come before the anchors are joined below, after which no axis would span and the
    // stretched size that FitAlong starts from would be lost. A node given Size(64) has joined
    // anchors and Fixed sizing, so it keeps its 64.
    const bool spans = Along(_rect->AnchorMin(), axis) != Along(_rect->AnchorMax(), axis);
    if (spans || _rect->SizingAlong(axis) == Sizing::Grow) FitAlong(axis);
  }
  _rect->SetIgnoresLayout(true);
  _rect->SetAnchors(anchor, anchor);
  _rect->SetPivot(Center);
  _rect->SetAnchoredPosition(offset);
  return *this;
}

Builder Builder::Fill(Insets insets) const { return Span(BottomLeft, TopRight, insets); }

Builder Builder::Dock(Vec2 edge, float thickness, Insets insets) const {
  const Axis thin = edge.x == Center.x ? Axis::Y : Axis::X;
  Vec2 min = BottomLeft, max = TopRight;
  // Along the thin axis both anchors sit on the edge; along the other they stay at the parent's
  // two ends.
  Along(min, thin) = Along(max, thin) = Along(edge, thin);
  Pivot(edge).Span(min, max, insets);
  return thickness > 0 ? Fix(thin, thickness) : FitAlong(thin);
}

Builder Builder::Span(Vec2 min, Vec2 max, Insets insets) const {
  _rect->SetIgnoresLayout(true);
  _rect->SetSizing(Axis::X, Sizing::Fixed);
  _rect->SetSizing(Axis::Y, Sizing::Fixed);
  _rect->SetAnchors(min, max);
  _rect->SetOffsets(insets);
  return *this;
}

Builder Builder::Fix(Axis axis, float length) const {
  // A length of its own ends the stretching along that axis.
  Vec2 min = _rect->AnchorMin(), max = _rect->AnchorMax();
  // Both old anchors are read before either is written. They meet at the pivot's share of the
  // span: from 0 and 1, a pivot of 0.5 gives 0.5 and a pivot of 1 gives 1. The other axis keeps
  // its anchors.
  Along(min, axis) = Along(max, axis) = Lerp(Along(min, axis), Along(max, axis), Along(_rect->Pivot(), axis));
  _rect->SetAnchors(min, max);
  _rect->SetSizing(axis, Sizing::Fixed);
  _rect->SetLength(axis, length);
  return *this;
}

Builder Builder::FitAlong(Axis axis) const {
  // Fix joins the anchors but leaves the sizing Fixed, so Fit has to be set after it.
  Fix(axis, Along(_rect->Size(), axis));
  _rect->SetSizing(axis, Sizing::Fit);
  return *this;
}

Builder Builder::MinSize(float width, float height) const {
  _rect->SetMinSize({width, height});
  return *this;
}

Axis Builder::ParentDirection() const {
  // Needs a node that has a parent. A parent without a StackLayout counts as a column.
  const auto* stack = GetNode().Parent()->TryGet<StackLayout>();
  return stack ? stack->Direction() : Axis::Y;
}

Builder Builder::Grow(float weight) const {
  _rect->GrowWeight = weight;
  _rect->SetSizing(ParentDirection(), Sizing::Grow);
  return *this;
}

Builder Builder::GrowAcross() const {
  _rect->SetSizing(Across(ParentDirection()), Sizing::Grow);
  return *this;
}

Builder Builder::Named(std::string name) const {
  GetNode().SetName(std::move(name));
  return *this;
}

Builder Builder::Hidden() const {
  GetNode().SetActive(false);
  return *this;
}

Builder Builder::Pivot(Vec2 pivot) const {
  _rect->SetPivot(pivot);
  return *this;
}

Builder Builder::Scale(float x, float y) const {
  GetNode().SetLocalScale({x, y});
  return *this;
}

Builder Builder::Rotate(float degrees) const {
  GetNode().SetLocalRotation(degrees);
  return *this;
}

Builder Builder::AsRow(StackOptions options) const {
  Add<StackLayout>(Axis::X, options);
  return *this;
}

Builder Builder::AsColumn(StackOptions options) const {
  Add<StackLayout>(Axis::Y, options);
  return *this;
}

Builder Builder::Background(std::string_view sprite, Color tint) const {
  GetNode().GetOrAdd<ui::Image>().SetSprite(sprite);
  return Tint(tint);
}

Builder Builder::Tint(Color tint) const {
  Get<Graphic>().Tint = tint;
  return *this;
}

Builder Builder::Additive() const {
  Get<Graphic>().Blend = BlendMode::Additive;
  return *this;
}

Builder Builder::Stretched() const {
  Get<ui::Image>().PreserveAspect = false;
  return *this;
}

Builder Builder::Shaded(Gradient gradient) const {
  Get<ui::Image>().Shading = gradient;
  return *this;
}

Builder Builder::Group(float alpha) const {
  GetNode().GetOrAdd<CanvasGroup>().Alpha = alpha;
  return *this;
}

Builder Builder::Clip() const {
  GetNode().GetOrAdd<RectMask>();
  return *this;
}

Builder Builder::Blocking() const {
  _rect->Touchable = true;
  return *this;
}

Builder Builder::Tappable() const {
  // The image is looked up now and on this node alone, so a background has to be added before this
  // call to become the target.
  GetNode().GetOrAdd<Button>().TargetImage = GetNode().TryGet<ui::Image>();
  return *this;
}

Builder Builder::Find(std::string_view name) const {
  if (Node* found = GetNode().Find(name)) return *found;
  throw std::out_of_range(GetNode().Path() + " has no node named " + std::string(name));
}

}  // namespace bw::ui
