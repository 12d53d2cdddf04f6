#include "ui/kit/floating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/rig/rig.h"
#include "engine/scene/stage.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/veil.h"
#include "ui/kit/theme.h"
#include "ui/views/base_ui_controller.h"

namespace bw::kit {
namespace {

// What stands clear of something stands at least this far from it, and a place is looked for this many units apart,
// in canvas units.
constexpr float ClearGap = theme::SmallGap / 2, SearchStep = theme::SmallGap;
// How far from what it speaks of a floating thing stands beside it, beyond a pointer that it has.
constexpr float BesideGap = theme::SmallGap;
// A field over the whole screen this opaque dims what lies under it; a picture fainter than the other is a watermark.
constexpr float DimmingAlpha = 0.5f, FaintestMark = 0.1f;
// How dark the veil under a floating thing is that found no clear room: as a lesson's dimming reads, a backdrop.
constexpr float VeilAlpha = 0.55f;

// A view on its way out, and all that is about to be destroyed, is as good as gone: it is told of as it starts to go,
// and where it stood is free by the time anyone could read what would stand there.
bool IsGoing(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->IsDoomed()) return true;
    if (const auto* view = above->TryGet<UI::BaseUIController>(); view && view->HideInProcess) return true;
  }
  return false;
}

// On or in a button that may be pressed.
bool IsControl(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* button = above->TryGet<ui::Button>(); button && button->IsInteractable())
      return ui::IsInteractable(*above);
  }
  return false;
}

// Where a node is drawn among the rest: by its canvas, later over earlier, and in tree order within one; a figure in
// the world by its own place in the order.
std::pair<SortingLayer, int> DrawnAt(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* canvas = above->TryGet<ui::Canvas>(); canvas && canvas->Enabled())
      return {canvas->SortingLayer, canvas->SortingOrder};
  }
  if (const auto* renderer = node.TryGet<Rig>()) return {renderer->SortingLayer, renderer->SortingOrder};
  return {SortingLayer::Default, 0};
}

// Every collider in sight that takes touches, with its area in the world, but for a catch of taps across the whole
// screen.
template <class Visit>
void ForEachWorldTouch(const Visit& visit) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Rect screen = camera->VisibleWorld();
  for (const Collider* collider : Stage::Root().FindAllInChildren<Collider>(Node::Search::ActiveOnly)) {
    const Node& node = collider->GetNode();
    if (!collider->Enabled() || !camera->Draws(node.Layer())) continue;
    const Rect area = node.WorldTransform().Bounds(collider->Area);
    if (area.Intersection(screen) != screen && !area.Intersection(screen).Empty()) visit(node, area);
  }
}

Rect Moved(Rect area, Vec2 by) { return {area.x + by.x, area.y + by.y, area.width, area.height}; }

Rect Widened(Rect area, float by) { return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by}; }

bool Contains(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// What a place may hide, from the least that matters up: nothing but the frame that holds it; the edges of frames;
// pictures too; figures too; words too. Nothing of a control, at any of them, and never what it speaks of.
enum class Hides { Nothing, Frames, Pictures, Figures, Words };

bool Meets(Rect a, Rect b) { return !a.Intersection(b).Empty(); }

// A frame that holds the whole of it is the ground it lies on, as a dialog's card under a notice of the dialog: it
// hides none of that.
bool StandsClear(Rect area, std::span<const Shown> content, std::span<const Rect> kept, float gap, Hides level) {
  const Rect apart = Widened(area, gap);
  if (std::ranges::any_of(kept, [&](Rect other) { return Meets(apart, other); })) return false;
  return std::ranges::none_of(content, [&](const Shown& other) {
    if (!Meets(other.Area, apart)) return false;
    if (other.OfControl) return true;
    switch (level) {
      case Hides::Nothing: return other.Kind != Shown::Frame || !Contains(other.Area, apart);
      case Hides::Frames: return other.Kind != Shown::Frame;
      case Hides::Pictures: return other.Kind == Shown::Words || other.Kind == Shown::Figure;
      case Hides::Figures: return other.Kind == Shown::Words;
      case Hides::Words: return false;
    }
    return true;
  });
}

// How far a place stands from what it speaks of: the room between their nearest edges.
float Apart(Rect place, Rect target) {
  const float x = std::max({0.f, target.x - place.Max().x, place.x - target.Max().x});
  const float y = std::max({0.f, target.y - place.Max().y, place.y - target.Max().y});
  return std::hypot(x, y);
}

// The ways from a target to each of its sides: above, below, right and left.
constexpr std::array<Vec2, 4> Ways{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// A pointer as it stands, in the world: the way from the target to what points, the foot of the pointer inside the
// edge that faces the target, and all that it draws.
struct Aim {
  Vec2 Way, Foot;
  Rect Drawn;
};

// A pointer in the world: `Size` wide and long as it is drawn, `Length`, `Overlap` and `Clearance` as `Pointer` has
// them.
struct PointerSize {
  Vec2 Size;
  float Length, Overlap, Clearance;
};

// The pointer of one that stands at `place` beside `target`, all in the world: out of an edge that faces the target,
// as near to `middle` as that edge lets it, on whichever side that brings its tip nearest to the target; `straight`,
// only where it meets the target straight across the gap. None where the place stands too near the target for the
// pointer or further than `near` from it.
std::optional<Aim> AimFrom(Rect place, Rect target, Vec2 middle, const PointerSize& pointer, float near,
                           bool straight) {
  if (Meets(place, target) || Apart(place, target) > near) return std::nullopt;
  std::optional<Aim> best;
  float nearest = 0;
  for (const Vec2 way : Ways) {
    const bool across = way.x != 0;
    const auto along = [&](Vec2 v) { return across ? v.y : v.x; };
    const auto out = [&](Vec2 v) { return across ? v.x : v.y; };
    const auto point = [&](float a, float o) { return across ? Vec2{o, a} : Vec2{a, o}; };
    const float sign = out(way);
    // Its edge that faces the target, which lies wholly behind it, far enough for the pointer to stop short of it.
    const float edge = sign > 0 ? out(place.Min()) : out(place.Max());
    if ((edge - (sign > 0 ? out(target.Max()) : out(target.Min()))) * sign < pointer.Size.y - pointer.Overlap) continue;
    const float low = along(place.Min()) + pointer.Clearance, high = along(place.Max()) - pointer.Clearance;
    const float aim = low <= high ? std::clamp(along(middle), low, high) : along(place.Center());
    if (straight && (aim < along(target.Min()) || aim > along(target.Max()))) continue;
    const float foot = edge + sign * pointer.Overlap, tip = foot - sign * pointer.Size.y;
    const Vec2 corner = point(aim - pointer.Size.x / 2, std::min(foot, tip));
    const Rect drawn{corner.x, corner.y, across ? pointer.Size.y : pointer.Size.x,
                     across ? pointer.Size.x : pointer.Size.y};
    const float away = Apart(Rect{point(aim, tip).x, point(aim, tip).y, 0, 0}, target);
    if (!best || away < nearest) best = Aim{way, point(aim, foot), drawn}, nearest = away;
  }
  return best;
}

bool IsLiftedCanvas(const ui::Canvas& canvas) {
  return canvas.SortingLayer == SortingLayer::UI && canvas.SortingOrder == FloatingOrder;
}

// Where a node is drawn among the rest: by the canvas that holds it, and then by its place in the tree.
bool DrawnBefore(const Node& node, const Node& other) {
  const auto at = DrawnAt(node), otherAt = DrawnAt(other);
  if (at != otherAt) return at < otherAt;
  std::vector<const Node*> path, otherPath;
  for (const Node* above = &node; above; above = above->Parent()) path.insert(path.begin(), above);
  for (const Node* above = &other; above; above = above->Parent()) otherPath.insert(otherPath.begin(), above);
  const auto [mine, theirs] = std::ranges::mismatch(path, otherPath);
  if (mine == path.end() || theirs == otherPath.end()) return mine == path.end();
  return (*mine)->SiblingIndex() < (*theirs)->SiblingIndex();
}

// The catches of taps across the whole `screen` by which the view that a floating thing is in puts it away at a tap
// anywhere (a panel's close all about its tooltip): a tap on the veil is then a catch's, and the veil takes none while
// one of them may be pressed.
std::vector<Ref<ui::Button>> CatchesAcross(Node& thing, Rect screen) {
  std::vector<Ref<ui::Button>> catches;
  Node* view = thing.Parent();
  while (view && !view->TryGet<UI::BaseUIController>()) view = view->Parent();
  if (!view) return catches;
  const Rect within = Widened(screen, -1);
  for (ui::Button* button : view->FindAllInChildren<ui::Button>(Node::Search::ActiveOnly)) {
    if (!button->GetNode().IsWithin(thing) && Contains(button->GetRect().WorldBounds(), within))
      catches.emplace_back(button);
  }
  return catches;
}

// The veil under a floating thing is drawn just under it, wherever its canvas puts it, and where it has none enabled,
// as while a view that came up over it stands, among the rest in tree order, just before it.
void FollowCanvas(Node& veil, const Node& thing) {
  auto& canvas = veil.Get<ui::Canvas>();
  const auto* own = thing.TryGet<ui::Canvas>();
  const bool drawnApart = own && own->Enabled();
  if (drawnApart) {
    canvas.SortingLayer = own->SortingLayer;
    canvas.SortingOrder = own->SortingOrder - 1;
  }
  if (canvas.Enabled() != drawnApart) canvas.SetEnabled(drawnApart);
}

// Marks the canvas that `Lift` gave a floating thing. It stands over the rest of the interface but for as long as a
// view that came up over it stands, and lies among the rest, in tree order, meanwhile. A lesson's highlight that takes
// the canvas over has it as the highlight wants it until it gives it back.
class Lifted final : public Component {
 public:
  void LowerUnder(Node& view) {
    _under.emplace_back(view);
    Apply();
  }
  void Raise() {
    _under.clear();
    Apply();
  }

 private:
  void OnLateUpdate() override {
    std::erase_if(_under, [](const Ref<Node>& view) { return !view || !view->ActiveInHierarchy(); });
    Apply();
  }

  void Apply() {
    auto* canvas = GetNode().TryGet<ui::Canvas>();
    if (canvas && IsLiftedCanvas(*canvas) && canvas->Enabled() != _under.empty()) canvas->SetEnabled(_under.empty());
    if (const auto* mark = GetNode().TryGet<Floating>(); mark && mark->Veil()) FollowCanvas(*mark->Veil(), GetNode());
  }

  std::vector<Ref<Node>> _under;
};

// The dimming under a floating thing that found no clear room.
class FloatingVeil final : public ui::Veil {
 public:
  std::vector<Rect> Openings() const override { return Open; }

  std::vector<Rect> Open;
};

// Takes every touch that falls on the veil but in its openings, and lets none go further: a tap puts the floating thing
// away. It keeps the veil across the whole screen, and just under the thing, as the camera and the thing's canvas move.
class VeilCatch final : public Component,
                        public ui::IPointerDownHandler,
                        public ui::IPointerUpHandler,
                        public ui::IPointerClickHandler,
                        public ui::IDragHandler {
 public:
  explicit VeilCatch(Node& thing) : _thing(thing) {}

  void Follow() {
    if (_thing) FollowCanvas(GetNode(), *_thing);
    const Camera* camera = Camera::Main();
    // The view's catches are looked for as the veil comes up and again only where the screen has changed.
    if (camera && _thing && (!_caughtOn || *_caughtOn != camera->VisibleWorld())) {
      _caughtOn = camera->VisibleWorld();
      _catches = CatchesAcross(*_thing, *_caughtOn);
    }
    const bool caught = std::ranges::any_of(_catches, [](const Ref<ui::Button>& b) {
      return b && b->GetNode().ActiveInHierarchy() && b->IsInteractable();
    });
    const bool take = !LetsTapsThrough && !caught;
    const Node* parent = GetNode().Parent();
    if (!camera || !parent) return;
    const Rect screen = camera->VisibleWorld();
    const Affine& above = parent->WorldTransform();
    // Under a thing that is collapsed, as while it grows in from nothing, it keeps the size it had.
    if (above.xAxis.Length() <= 0 || above.yAxis.Length() <= 0) return;
    const Vec2 scale{above.xAxis.Length(), above.yAxis.Length()};
    auto& rect = GetNode().Get<ui::RectTransform>();
    const Vec2 size{screen.width / scale.x, screen.height / scale.y};
    if (rect.Size() != size) rect.SetSize(size);
    if (GetNode().Position() != screen.Center()) GetNode().SetPosition(screen.Center());
    CatchAround(take && Dimming ? ui::AreaAround(screen, Dimming->Open) : std::vector<Rect>{}, scale);
  }

  // The dimming, whose openings let taps through.
  Ref<FloatingVeil> Dimming;

  // Under a thing that goes by itself, a tap falls on what the veil dims.
  bool LetsTapsThrough = false;
  // Looks for the view's catches anew, as the veil comes up again.
  void LookForCatch() { _caughtOn.reset(); }

 private:
  void OnLateUpdate() override {
    // A thing hidden while a view above both was hidden leaves no veil behind as the view comes back.
    if (!_thing || !_thing->ActiveInHierarchy()) {
      if (auto* mark = _thing ? _thing->TryGet<Floating>() : nullptr; mark && mark->Veil() == &GetNode())
        return mark->DropVeil();
      return GetNode().Destroy();
    }
    Follow();
  }
  void OnPointerDown(const ui::PointerEvent&) override {}
  void OnPointerUp(const ui::PointerEvent&) override {}
  void OnDrag(const ui::PointerEvent&) override {}
  void OnPointerClick(const ui::PointerEvent& event) override {
    if (event.Cancelled) return;
    if (_thing) _thing->SetActive(false);
  }

  // Takes the taps on all of the screen but its openings, `pieces` in the world, by a touchable piece over each: a tap
  // in an opening falls on what lies there, as it would without the veil.
  void CatchAround(std::vector<Rect> pieces, Vec2 scale) {
    if (pieces == _caughtAt) return;
    _caughtAt = std::move(pieces);
    std::erase_if(_pieces, [](const Ref<Node>& piece) { return !piece; });
    while (_pieces.size() > _caughtAt.size()) {
      _pieces.back()->Destroy();
      _pieces.pop_back();
    }
    while (_pieces.size() < _caughtAt.size()) {
      Node& piece = GetNode().AddChild("Catch");
      piece.SetLayer(GetNode().Layer());
      auto& rect = piece.GetOrAdd<ui::RectTransform>();
      rect.SetIgnoresLayout(true);
      rect.Touchable = true;
      _pieces.emplace_back(piece);
    }
    for (size_t i = 0; i < _pieces.size(); ++i) {
      const Rect area = _caughtAt[i];
      _pieces[i]->Get<ui::RectTransform>().SetSize({area.width / scale.x, area.height / scale.y});
      _pieces[i]->SetPosition(area.Center());
    }
  }

  Ref<Node> _thing;
  std::vector<Rect> _caughtAt;
  std::vector<Ref<Node>> _pieces;
  std::vector<Ref<ui::Button>> _catches;
  // The screen on which the view's catches were looked for.
  std::optional<Rect> _caughtOn;
};

// Drawn, and touched, over the rest of the interface; the lessons and the loader alone stand over it. One that has a
// canvas of its own already, as a popup drawn over a lesson's dimming, is drawn where that canvas puts it, and so is
// one that a lesson's highlight holds.
void Lift(Node& floating) {
  if (const auto* own = floating.TryGet<ui::Canvas>();
      own && (!floating.TryGet<Lifted>() || (own->Enabled() && !IsLiftedCanvas(*own))))
    return;
  auto& canvas = floating.GetOrAdd<ui::Canvas>();
  canvas.SortingLayer = SortingLayer::UI;
  canvas.SortingOrder = FloatingOrder;
  floating.GetOrAdd<Lifted>().Raise();
}

}  // namespace

void Floating::RaiseVeil(std::vector<Rect> openings, bool goesByItself) {
  Node& thing = GetNode();
  if (!thing.Parent()) return;
  if (!_veil) {
    Node& veil = thing.Parent()->AddChild("Veil");
    veil.SetLayer(thing.Layer());
    veil.SetSiblingIndex(thing.SiblingIndex());
    auto& rect = veil.GetOrAdd<ui::RectTransform>();
    rect.SetIgnoresLayout(true);
    veil.Add<ui::Canvas>();
    auto& catches = veil.Add<VeilCatch>(thing);
    auto& dimming = ui::Builder(veil).Box("Dimming").Add<FloatingVeil>();
    dimming.Tint = theme::Dimming.WithAlpha(VeilAlpha);
    catches.Dimming = dimming;
    _veil = veil;
  }
  auto& veil = _veil->Get<VeilCatch>();
  veil.LetsTapsThrough = goesByItself;
  veil.LookForCatch();
  _veil->Child(0).Get<FloatingVeil>().Open = std::move(openings);
  veil.Follow();
  ui::RectTransform::RebuildLayouts();
}

// Hidden itself, it takes its veil down; where a view above it is hidden, the veil, drawn beside it, goes and comes
// back with it as it was.
void Floating::OnDisable() {
  if (!GetNode().ActiveSelf() || !Enabled()) DropVeil();
}

void Floating::DropVeil() {
  if (!_veil) return;
  Node& veil = *std::exchange(_veil, nullptr);
  for (auto* piece : veil.FindAllInChildren<ui::RectTransform>()) piece->Touchable = false;
  veil.Child(0).Get<FloatingVeil>().SetEnabled(false);
  veil.Destroy();
}

void LowerUnder(Node& view) {
  for (Lifted* thing : Stage::Root().FindAllInChildren<Lifted>()) {
    Node& node = thing->GetNode();
    if (!node.IsWithin(view) && node.Parent() && DrawnBefore(*node.Parent(), view)) thing->LowerUnder(view);
  }
}

namespace {

// What `ShownOnScreen` tells, where a veil under `over` that is its own counts as any other.
std::vector<Shown> ShownThrough(std::span<const Node* const> apart, const Node* over) {
  std::vector<Shown> content;
  const Camera* camera = Camera::Main();
  if (!camera) return content;
  const Affine toWorld = camera->View().Inverse();
  const Rect screen = camera->VisibleWorld();
  ui::RectTransform::RebuildLayouts();
  bool before = over != nullptr;
  const auto overAt = over ? DrawnAt(*over) : std::pair(SortingLayer::Default, 0);
  // Where each of the content is drawn, as its place in the order and then in the tree.
  using Place = std::pair<std::pair<SortingLayer, int>, size_t>;
  std::vector<Place> drawnAt;
  // A dimming under the floating thing, where it is drawn, and what it leaves in sight: nothing, for a picture across
  // the whole screen.
  struct Ground {
    Place At;
    std::vector<Rect> Openings;
  };
  std::vector<Ground> grounds;
  size_t seen = 0;
  const auto add = [&](const Node& node, Shown shown) {
    shown.Of = &node;
    content.push_back(shown);
    drawnAt.emplace_back(DrawnAt(node), seen);
  };
  const auto isUnder = [&](const Node& node) {
    const auto at = DrawnAt(node);
    return at < overAt || (at == overAt && before);
  };
  for (Renderer* renderer : Stage::Root().FindAllInChildren<Renderer>(Node::Search::ActiveOnly)) {
    Node& node = renderer->GetNode();
    ++seen;
    if (over && node.IsWithin(*over)) before = false;
    if (IsGoing(node) || std::ranges::any_of(apart, [&](const Node* other) { return other && node.IsWithin(*other); }))
      continue;
    // A figure, in the world or among the widgets, is what the screen shows as much as any picture.
    if (dynamic_cast<Rig*>(renderer)) {
      if (const auto figure = ui::VisibleFigureRect(node)) add(node, {toWorld.Bounds(*figure), Shown::Figure});
      continue;
    }
    auto* graphic = dynamic_cast<ui::Graphic*>(renderer);
    if (!graphic || !graphic->Enabled() || graphic->Tint.a <= 0) continue;
    // What a veil under a floating thing covers is a dimmed backdrop to it, but for what shows through its openings.
    if (const auto* veil = dynamic_cast<ui::Veil*>(graphic)) {
      if (over && isUnder(node) && veil->Tint.a >= DimmingAlpha)
        grounds.push_back({{DrawnAt(node), seen}, veil->Openings()});
      continue;
    }
    const auto place = ui::VisibleScreenRect(node);
    if (!place) continue;
    if (auto* label = dynamic_cast<ui::Label*>(graphic)) {
      if (const auto ink = label->Ink()) add(node, {node.WorldTransform().Bounds(*ink), Shown::Words, IsControl(node)});
      continue;
    }
    auto* image = dynamic_cast<ui::Image*>(graphic);
    const Sprite* picture = image ? image->OverridePicture ? image->OverridePicture : image->Picture : nullptr;
    // A shaded one is a field of colour over the scenery, which holds nothing.
    if (!picture || image->Shading) continue;
    const Rect area = toWorld.Bounds(*place);
    if (over) {
      // What lies under a floating thing across the whole screen is the ground it stands on, and what a dimming under
      // it covers is not what the player reads: the dimming says so. A mark too faint to read is no more.
      if (Contains(area, Widened(screen, -1))) {
        if (isUnder(node) && graphic->Tint.a >= DimmingAlpha) grounds.push_back({{DrawnAt(node), seen}, {}});
        continue;
      }
      if (graphic->Tint.a < FaintestMark) continue;
    }
    // A sliced sprite is a frame, a card, a plate or a bar that holds the rest, and a whole one shows something.
    const bool control = IsControl(node);
    add(node, {area, !picture->IsSliced() ? Shown::Picture : control ? Shown::Control : Shown::Frame, control});
  }
  // What a tap finds in the world, as the cells of the board, is a control to what floats over it, as much as a button.
  if (over) {
    ForEachWorldTouch([&](const Node& node, Rect area) {
      if (!IsGoing(node) &&
          std::ranges::none_of(apart, [&](const Node* other) { return other && node.IsWithin(*other); }))
        add(node, {area, Shown::Control, true});
    });
  }
  if (grounds.empty()) return content;

  // All that is drawn under a dimming is seen only where it shows through the openings, whether it was found before
  // the dimming or after it: a figure in the world behind the interface lies under it too. One pass over all of it.
  std::vector<Shown> seenThrough;
  for (size_t i = 0; i < content.size(); ++i) {
    std::vector<Shown> pieces{content[i]};
    for (const Ground& ground : grounds) {
      if (!(drawnAt[i] < ground.At)) continue;
      std::vector<Shown> left;
      for (const Shown& piece : pieces) {
        for (const Rect opening : ground.Openings) {
          if (Meets(piece.Area, opening))
            left.push_back({piece.Area.Intersection(opening), piece.Kind, piece.OfControl, piece.Of});
        }
      }
      pieces = std::move(left);
    }
    seenThrough.insert(seenThrough.end(), pieces.begin(), pieces.end());
  }
  return seenThrough;
}

}  // namespace

// A floating thing's own veil comes and goes with where it stands, and is no ground for finding where that is.
std::vector<Shown> ShownOnScreen(std::span<const Node* const> apart, const Node* over) {
  const auto* mark = over ? over->TryGet<Floating>() : nullptr;
  if (!mark || !mark->Veil()) return ShownThrough(apart, over);
  std::vector<const Node*> besides(apart.begin(), apart.end());
  besides.push_back(mark->Veil());
  return ShownThrough(besides, over);
}

std::vector<Rect> ScreenContent(std::span<const Node* const> apart, bool withFrames) {
  std::vector<Rect> content;
  for (const Shown& shown : ShownOnScreen(apart, nullptr)) {
    if (withFrames || shown.Kind != Shown::Frame) content.push_back(shown.Area);
  }
  return content;
}

std::vector<Rect> WorldTouchAreas() {
  std::vector<Rect> areas;
  ForEachWorldTouch([&](const Node&, Rect area) { areas.push_back(area); });
  return areas;
}

std::optional<Rect> DrawnArea(const Node& floating) {
  const Camera* camera = Camera::Main();
  const auto drawn = camera ? ui::DrawnScreenArea(floating) : std::nullopt;
  if (!drawn) return std::nullopt;
  return camera->View().Inverse().Bounds(*drawn);
}

Beside FloatBeside(Node& floating, Rect target, const BesideRule& rule) {
  Node* tail = rule.Points ? rule.Points->Tail : nullptr;
  if (tail) tail->SetActive(false);
  ui::RectTransform::RebuildLayouts();
  const Camera* camera = Camera::Main();
  const std::optional<Rect> area = rule.Area ? rule.Area : DrawnArea(floating);
  if (!camera || !area)
    return {.Clear = Float(floating, {.Target = target, .Keep = rule.Keep, .GoesByItself = rule.GoesByItself})};
  auto& rect = floating.Get<ui::RectTransform>();
  rect.Touchable = true;
  floating.GetOrAdd<Floating>()._goesByItself = rule.GoesByItself;
  Lift(floating);
  const Node& parent = *floating.Parent();
  const Vec2 from = rect.AnchoredPosition();

  const float unit = parent.WorldTransform().yAxis.Length();
  const Rect visible = camera->VisibleWorld();
  const Rect screen = ui::Insets(theme::Margin * unit).Inside(visible);
  const float near = visible.height * BesideShare;
  const PointerSize pointer{tail ? tail->Get<ui::RectTransform>().Size() * unit : Vec2{},
                            rule.Points ? rule.Points->Length * unit : 0, rule.Points ? rule.Points->Overlap * unit : 0,
                            rule.Points ? rule.Points->Clearance * unit : 0};
  const float gap = BesideGap * unit + pointer.Length, step = SearchStep * unit;
  const Vec2 half = area->Size() / 2;
  // What it speaks of, and what it stays near: the point of it given, or all of it.
  const Vec2 middle = rule.Middle.value_or(target.Center());
  const Rect aimedAt = rule.Middle ? Rect{middle.x, middle.y, 0, 0} : target;
  const auto aimFrom = [&](Rect place, Reach reach) {
    return AimFrom(place, target, middle, pointer, near, reach == Reach::Beside);
  };

  // Each side is the way from the target to a place there: above, below, right, left.
  struct Place {
    Vec2 Shift;
    // All that it takes there, its pointer's drawing, where it has one, included.
    Rect Taken;
    std::optional<Rect> Pointer;
    Reach Of;
    int Side;
    float Along, Away;
  };
  std::vector<Place> places;
  const Reach farthest = rule.Points ? rule.Farthest : Reach::Beside;
  for (int side = 0; side < static_cast<int>(Ways.size()); ++side) {
    const Vec2 way = Ways[side];
    const bool across = way.x != 0;
    const auto along = [&](Vec2 v) { return across ? v.y : v.x; };
    const auto out = [&](Vec2 v) { return across ? v.x : v.y; };
    // How far its middle may go along the target: so far as its pointer still meets the target, or else so far as some
    // of it stands level with the target.
    const float reach = rule.Points ? std::max(0.f, along(half) - pointer.Clearance) : along(half);
    const float first = along(screen.Min()) + along(half), last = along(screen.Max()) - along(half);
    const float low = std::max(along(target.Min()) - reach, first);
    const float high = std::min(along(target.Max()) + reach, last);
    const float level = std::clamp(along(target.Center()), std::min(low, high), std::max(low, high));
    const float outward = out(target.Center()) + out(way) * (out(target.Size()) / 2 + gap + out(half));
    const auto add = [&](float at, float off, Reach of, float by) {
      const Vec2 center = across ? Vec2{outward + out(way) * off, at} : Vec2{at, outward + out(way) * off};
      const Rect bubble{center.x - half.x, center.y - half.y, area->width, area->height};
      Rect taken = bubble;
      std::optional<Rect> drawn;
      if (rule.Points) {
        const auto aim = aimFrom(bubble, of);
        if (!aim) return;
        taken = bubble.Union(aim->Drawn);
        drawn = aim->Drawn;
        if (Apart(taken, aimedAt) > near) return;
      }
      if (Contains(screen, taken)) places.push_back({bubble.Min() - area->Min(), taken, drawn, of, side, by, 0});
    };
    add(level, 0, Reach::Beside, 0);
    for (float by = step; level - by >= low || level + by <= high; by += step) {
      for (const float at : {level - by, level + by}) {
        if (at >= low && at <= high) add(at, 0, Reach::Beside, by);
      }
    }
    // Further along the side, and further off it, no further than it still stands near its target.
    const float lowest = std::max(along(target.Min()) - reach - near, first);
    const float highest = std::min(along(target.Max()) + reach + near, last);
    if (farthest >= Reach::Along) {
      for (float at = low - step; at >= lowest; at -= step) add(at, 0, Reach::Along, 0);
      for (float at = high + step; at <= highest; at += step) add(at, 0, Reach::Along, 0);
    }
    if (farthest >= Reach::Near) {
      for (float off = step; off <= near; off += step) {
        for (float at = lowest; at <= highest; at += step) add(at, off, Reach::Near, 0);
      }
    }
  }
  for (Place& place : places) place.Away = Apart(place.Taken, aimedAt);
  // A tooltip keeps to one side as far as its pointer reaches it straight before it tries the next, and only then
  // goes further, the nearest to its target first; a notice tries each side level with the target before it moves
  // along any.
  if (rule.Points) {
    std::ranges::stable_sort(places, {}, [](const Place& place) {
      return std::tuple(place.Of, place.Of == Reach::Beside ? place.Side : 0,
                        place.Of == Reach::Beside ? 0 : place.Away);
    });
  } else {
    std::ranges::stable_sort(places, {}, [](const Place& place) { return std::pair(place.Along, place.Side); });
  }

  const std::vector<const Node*> apart{&floating};
  const std::vector<Shown> seen = rule.Seen ? std::vector<Shown>{} : ShownOnScreen(apart, &floating);
  // Each place is weighed only against what lies about the places, of all that the screen shows.
  std::optional<Rect> around;
  for (const Place& place : places) around = around ? around->Union(place.Taken) : place.Taken;
  const auto isAbout = [&](Rect other) { return around && Meets(Widened(*around, ClearGap * unit), other); };
  std::vector<Shown> content;
  std::ranges::copy_if(rule.Seen ? *rule.Seen : seen, std::back_inserter(content),
                       [&](const Shown& shown) { return isAbout(shown.Area); });
  std::vector<Rect> kept;
  std::ranges::copy_if(rule.Keep, std::back_inserter(kept), isAbout);
  kept.push_back(target);
  // One that speaks of a point speaks of what shows there, as of the foe where it stood: its pointer may lie on that,
  // as it points at it, but not the bubble.
  const auto holdsThePoint = [&](const Shown& shown) { return target.Empty() && shown.Area.Contains(target.Center()); };
  const auto standsClear = [&](Rect bubble, std::optional<Rect> drawn, std::span<const Shown> shown,
                               std::span<const Rect> keep, float apart, Hides level) {
    if (!drawn || std::ranges::none_of(shown, holdsThePoint))
      return StandsClear(drawn ? bubble.Union(*drawn) : bubble, shown, keep, apart, level);
    std::vector<Shown> others;
    std::ranges::remove_copy_if(shown, std::back_inserter(others), holdsThePoint);
    return StandsClear(bubble, shown, keep, apart, level) && StandsClear(*drawn, others, keep, apart, level);
  };
  const auto placeClear = [&](const Place& place, std::span<const Shown> shown, std::span<const Rect> keep,
                              Hides level) {
    return standsClear(Moved(*area, place.Shift), place.Pointer, shown, keep, ClearGap * unit, level);
  };
  const auto settle = [&](Vec2 shift) {
    rect.SetAnchoredPosition(from + parent.ToLocal(shift) - parent.ToLocal({0, 0}));
    ui::RectTransform::RebuildLayouts();
  };
  // The pointer of one that has come to stand at `place`, where it stands beside its target.
  const auto point = [&](Rect place, Reach reach) -> std::optional<Vec2> {
    const auto aim = tail ? aimFrom(place, reach) : std::nullopt;
    if (!aim) return std::nullopt;
    const bool across = aim->Way.x != 0;
    tail->SetLocalPosition(parent.ToLocal(aim->Foot) - floating.LocalPosition());
    // Drawn hanging down, as from a bubble above its target; turned a quarter for one beside it.
    tail->SetLocalRotation(across ? -aim->Way.x * 90 : aim->Way.y > 0 ? 0 : 180);
    tail->SetLocalScale({1, 1});
    tail->SetActive(true);
    return aim->Way;
  };
  for (const Hides level : {Hides::Nothing, Hides::Frames}) {
    const auto found =
        std::ranges::find_if(places, [&](const Place& place) { return placeClear(place, content, kept, level); });
    if (found == places.end()) continue;
    // Clear beside its target, it needs no veil any longer.
    if (auto* mark = floating.TryGet<Floating>()) mark->DropVeil();
    settle(found->Shift);
    const Beside beside{point(Moved(*area, found->Shift), found->Of), level == Hides::Nothing};
    if (!tail) return {Ways[found->Side], beside.Clear};
    return beside;
  }
  if (!rule.Anywhere) return {};

  // Where nothing beside it will do, a tooltip floats from its places beside it, best first, and points at its target
  // from wherever it comes to stand beside it; a notice, from level with the target on each side, takes the place
  // within reach of it that hides the least, unless a place anywhere else hides nothing.
  // `Float` weighs the bubble alone, so a tooltip offers it first its best place, which it takes at the very last, then
  // those where the pointer hides no more than the bubble does but for the edges of frames (as of the one that holds
  // the target), then the rest.
  const auto least = [&](Rect bubble, std::optional<Rect> drawn) {
    constexpr std::array levels{Hides::Frames, Hides::Pictures, Hides::Figures, Hides::Words};
    return std::ranges::find_if(
               levels, [&](Hides level) { return standsClear(bubble, drawn, content, kept, ClearGap * unit, level); }) -
           levels.begin();
  };
  std::vector<Vec2> rather, later;
  for (const Place& place : places) {
    if (!rule.Points ? place.Along == 0
                     : &place == &places.front() ||
                           least(Moved(*area, place.Shift), {}) == least(Moved(*area, place.Shift), place.Pointer)) {
      rather.push_back(place.Shift);
    } else if (rule.Points) {
      later.push_back(place.Shift);
    }
  }
  rather.insert(rather.end(), later.begin(), later.end());
  if (rule.Points) {
    const bool clear =
        Float(floating,
              {.Rather = rather, .Area = area, .Target = target, .Keep = rule.Keep, .GoesByItself = rule.GoesByItself});
    // Wherever `Float` put it, it is weighed against what the screen shows now, through its veil where one came up.
    // It stays there where its pointer reaches the target from there, and hides nothing that the bubble there does
    // not but for the edges of frames.
    const Rect there = Moved(*area, parent.ToWorld(rect.AnchoredPosition()) - parent.ToWorld(from));
    std::vector<Rect> others(rule.Keep.begin(), rule.Keep.end());
    others.push_back(target);
    std::vector<Shown> now = ShownThrough(apart, &floating);
    if (const auto aim = AimFrom(there, target, middle, pointer, near, false)) {
      const Rect own = Widened(there, ClearGap * unit);
      std::vector<Shown> besides;
      std::ranges::copy_if(now, std::back_inserter(besides),
                           [&](const Shown& shown) { return !Meets(own, shown.Area); });
      std::vector<Rect> free = others;
      std::erase_if(free, [&](Rect other) { return Meets(own, other); });
      if (standsClear(there, aim->Drawn, besides, free, 0, Hides::Frames)) return {point(there, Reach::Near), clear};
    }
    // Else it takes the first of its places beside the target where bubble and pointer hide the least of what shows
    // now. Where each hides more than the edges of frames and no veil is up yet, a veil comes up first, as under a
    // bubble that found no clear room. It stands where `Float` put it, without a pointer, only where every place
    // beside its target hides what it keeps.
    constexpr std::array levels{Hides::Nothing, Hides::Frames, Hides::Pictures, Hides::Figures, Hides::Words};
    auto& mark = floating.Get<Floating>();
    const auto firstClear = [&](size_t most) -> std::optional<std::pair<const Place*, Hides>> {
      for (const Hides level : std::span(levels).first(most)) {
        const auto found =
            std::ranges::find_if(places, [&](const Place& place) { return placeClear(place, now, others, level); });
        if (found != places.end()) return std::pair(&*found, level);
      }
      return std::nullopt;
    };
    auto found = firstClear(mark.Veil() ? levels.size() : 2);
    const bool raise = !found && !mark.Veil() && !places.empty();
    if (raise) {
      mark.RaiseVeil(others, rule.GoesByItself);
      now = ShownThrough(apart, &floating);
      found = firstClear(levels.size());
    }
    if (!found) {
      // No use for the veil after all: it stands where it floated to, as it did.
      if (raise) mark.DropVeil();
      return {.Clear = clear};
    }
    const auto [place, level] = *found;
    settle(place->Shift);
    return {point(Moved(*area, place->Shift), place->Of), !mark.Veil() && level == Hides::Nothing};
  }
  const float reach = near + theme::Margin * unit;
  const Rect nearby{target.x - area->width - reach, target.y - area->height - reach,
                    target.width + 2 * (area->width + reach), target.height + 2 * (area->height + reach)};
  if (Float(floating, {.Rather = rather,
                       .Area = area,
                       .Within = nearby,
                       .Target = target,
                       .Keep = rule.Keep,
                       .GoesByItself = rule.GoesByItself}))
    return {.Clear = true};
  const Vec2 nearest = rect.AnchoredPosition();
  const Rect there = Moved(*area, parent.ToWorld(nearest) - parent.ToWorld(from));
  if (Float(floating, {.Area = there, .Target = target, .Keep = rule.Keep, .GoesByItself = rule.GoesByItself}))
    return {.Clear = true};
  rect.SetAnchoredPosition(nearest);
  ui::RectTransform::RebuildLayouts();
  return {};
}

// The places tried first are the caller's; then every place a step apart near what it speaks of, nearest first, or
// without a target, every place on the screen; each clear of all that the screen shows. Where none is, a veil dims all
// that the thing would hide rather than the thing hiding it or going far.
bool Float(Node& floating, const FloatRule& rule) {
  ui::RectTransform::RebuildLayouts();
  auto& rect = floating.Get<ui::RectTransform>();
  rect.Touchable = true;
  auto& mark = floating.GetOrAdd<Floating>();
  mark._goesByItself = rule.GoesByItself;
  Lift(floating);
  const Camera* camera = Camera::Main();
  const std::optional<Rect> area = rule.Area ? rule.Area : DrawnArea(floating);
  if (!camera || !area) return false;

  const float unit = floating.Parent() ? floating.Parent()->WorldTransform().yAxis.Length() : 1;
  const Rect visible = camera->VisibleWorld();
  const Rect screen =
      ui::Insets(theme::Margin * unit).Inside(rule.Within ? rule.Within->Intersection(visible) : visible);
  const float gap = ClearGap * unit, step = SearchStep * unit;
  std::vector<Vec2> rather(rule.Rather.begin(), rule.Rather.end());
  if (rather.empty()) rather.emplace_back();

  const auto onScreen = [&](Vec2 shift) {
    const Rect place = Moved(*area, shift);
    return place.x >= screen.x && place.y >= screen.y && place.Max().x <= screen.Max().x &&
           place.Max().y <= screen.Max().y;
  };
  const std::vector<const Node*> apart{&floating, rule.Besides};
  const std::vector<Shown> content = ShownOnScreen(apart, &floating);
  std::vector<Rect> kept(rule.Keep.begin(), rule.Keep.end());
  if (rule.Target) kept.push_back(*rule.Target);
  const auto firstClear = [&](std::span<const Vec2> shifts, std::span<const Shown> shown,
                              Hides level) -> std::optional<Vec2> {
    const auto clear = std::ranges::find_if(shifts, [&](Vec2 shift) {
      return onScreen(shift) && StandsClear(Moved(*area, shift), shown, kept, gap, level);
    });
    return clear == shifts.end() ? std::nullopt : std::optional(*clear);
  };
  // Every place a step apart from the first that the caller would have, that keeps it on the screen: the nearest to
  // what it speaks of first, or to that first place where it speaks of nothing in particular.
  const auto anywhere = [&] {
    std::vector<Vec2> shifts;
    const Vec2 from = rather.front();
    const Vec2 low = screen.Min() - area->Min() - from, high = screen.Max() - area->Max() - from;
    for (float x = std::ceil(low.x / step) * step; x <= high.x; x += step) {
      for (float y = std::ceil(low.y / step) * step; y <= high.y; y += step) shifts.push_back(from + Vec2{x, y});
    }
    std::ranges::stable_sort(shifts, {}, [&](Vec2 shift) { return (shift - from).Length(); });
    if (rule.Target)
      std::ranges::stable_sort(shifts, {}, [&](Vec2 shift) { return Apart(Moved(*area, shift), *rule.Target); });
    return shifts;
  };
  const auto settle = [&](Vec2 shift) {
    const Node& parent = *floating.Parent();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + parent.ToLocal(shift) - parent.ToLocal({0, 0}));
    ui::RectTransform::RebuildLayouts();
  };
  const auto clearAt = [&](Vec2 shift) {
    mark.DropVeil();
    settle(shift);
    return true;
  };

  if (const auto shift = firstClear(rather, content, Hides::Nothing)) return clearAt(*shift);
  if (!rule.Anywhere) return false;
  // What speaks of something stays near it; what speaks of nothing may go anywhere.
  std::vector<Vec2> elsewhere = anywhere();
  if (rule.Target) {
    const float near = visible.height * BesideShare;
    std::erase_if(elsewhere, [&](Vec2 shift) { return Apart(Moved(*area, shift), *rule.Target) > near; });
  }
  if (const auto shift = firstClear(elsewhere, content, Hides::Nothing)) return clearAt(*shift);

  // No room: a veil comes up under it, open over what it speaks of and what it keeps, so that what it lies over is a
  // dimmed backdrop. It stands at its first place, on the screen, unless that hides what stays in sight, where another
  // of its places or one near does not.
  mark.RaiseVeil(kept, rule.GoesByItself);
  const std::vector<Shown> veiled = ShownThrough(apart, &floating);
  const auto onTheScreen = [&](Vec2 shift) {
    const Rect place = Moved(*area, shift);
    return shift +
           Vec2{std::clamp(0.f, screen.x - place.x, std::max(screen.x - place.x, screen.Max().x - place.Max().x)),
                std::clamp(0.f, screen.y - place.y, std::max(screen.y - place.y, screen.Max().y - place.Max().y))};
  };
  std::vector<Vec2> places;
  for (const Vec2 shift : rather) places.push_back(onTheScreen(shift));
  places.insert(places.end(), elsewhere.begin(), elsewhere.end());
  for (const Hides level : {Hides::Nothing, Hides::Words}) {
    if (const auto shift = firstClear(places, veiled, level)) return settle(*shift), false;
  }
  // Where nothing near leaves all that stays in sight unhidden, the nearest place on the screen that does.
  if (rule.Target) {
    const std::vector<Vec2> farther = anywhere();
    for (const Hides level : {Hides::Nothing, Hides::Words}) {
      if (const auto shift = firstClear(farther, veiled, level)) return settle(*shift), false;
    }
  }
  settle(places.front());
  return false;
}

}  // namespace bw::kit
