/*
 * Draws node trees and finds touches in them with two matching recursive walks: DrawBranch takes
 * children first to last, HitBranch last to first, so what was drawn on top is met first. Both
 * leave out a child with an enabled canvas of its own, which HitTest reaches through the list of
 * enabled canvases instead. Touches also count on what a node draws, which is learned by running
 * DrawBranch into a spare list. Drawing, hit tests and the visibility queries rebuild the layouts
 * before they read any rectangle.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <span>

#include "engine/async/loop.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/rig/rig.h"
#include "engine/ui/layout_group.h"

namespace bw::ui {
namespace {

// Compared with the product of all alphas down the tree: two nested groups at 0.05 give 0.0025 and
// are not drawn.
constexpr float FaintestAlpha = 0.004f;
constexpr int LongGridCells = 24;

// In the order of enabling, which decides between canvases of equal layer and order: the one
// enabled later is touched first.
std::vector<Canvas*> enabledCanvases;

template <class T>
T* EnabledOn(const Node& node) {
  T* component = node.TryGet<T>();
  return component && component->Enabled() ? component : nullptr;
}

bool BelongsToBranch(const Node& child) { return child.ActiveSelf() && !EnabledOn<Canvas>(child); }

// What the groups and masks on one node do to all that is drawn from there down.
void ApplyGroupAndMask(const Node& node, const Affine& view, DrawList& list) {
  // Set afresh at each node because it comes from the world transform, while alpha and clip build
  // up from the parent's. It has to precede ClipTo, which is given the mask's rectangle in the
  // node's own space.
  list.Current.Transform = view * node.WorldTransform();
  if (const auto* group = EnabledOn<CanvasGroup>(node)) list.Current.Tint.a *= group->Alpha;
  if (const auto* mask = EnabledOn<RectMask>(node)) list.ClipTo(mask->GetRect().Bounds());
}

// The list counts down from the top of the screen.
void AddPiece(std::span<const DrawList::Point> points, std::vector<Rect>& pieces) {
  if (points.empty()) return;
  const float height = Screen::Size().y;
  // The corners start inside out, so the first point sets both.
  Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, max = -min;
  for (const DrawList::Point& point : points) {
    // On a screen 1920 high, a list y of 100 becomes 1820.
    const Vec2 at{point.X, height - point.Y};
    min = {std::min(min.x, at.x), std::min(min.y, at.y)};
    max = {std::max(max.x, at.x), std::max(max.y, at.y)};
  }
  pieces.push_back(Rect::FromCorners(min, max));
}

// A cell may overhang, but by less than its own size.
bool IsCellOutOfSight(const Node& cell, const Affine& view, Rect clip) {
  const auto* rect = cell.TryGet<RectTransform>();
  if (!rect || rect->IgnoresLayout()) return false;
  const Rect area = view.Bounds(rect->WorldBounds());
  // The clip is widened by one cell on each side and tested against the cell's centre. With a clip
  // from 0 to 1000 and a cell 100 wide, a centre at 1090 is kept and one at 1110 is skipped.
  return !Insets(-area.width, -area.height).Inside(clip).Contains(area.Center());
}

// The screen rectangles of what each renderer drew, when `pieces` is given; light is left out of them.
void DrawBranch(const Node& node, const Affine& view, DrawList& list, std::vector<Rect>* pieces = nullptr) {
  const auto saved = list.Save();
  ApplyGroupAndMask(node, view, list);
  if (list.Current.Tint.a < FaintestAlpha || list.Current.Clip.Empty()) return;

  for (const auto& component : node.Components()) {
    // A Canvas is a Renderer whose Draw calls DrawBranch on this same node, so drawing it here
    // would recurse without end.
    if (dynamic_cast<RectTransform*>(component.get()) || dynamic_cast<Canvas*>(component.get())) continue;
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (!renderer || !renderer->Enabled()) continue;
    const auto own = list.Save();
    // Marks where this renderer's points begin, so that its piece holds none of the earlier ones.
    const size_t first = list.Points().size();
    renderer->Draw(list);
    if (pieces && !renderer->Decorative) AddPiece(list.Points().subspan(first), *pieces);
    if (renderer->DrawsChildren()) return;
  }
  // A long grid costs only what can be seen of it.
  const bool isLongGrid = node.ChildCount() >= LongGridCells && node.TryGet<GridLayout>();
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (isLongGrid && IsCellOutOfSight(child, view, list.Current.Clip)) continue;
    if (BelongsToBranch(child)) DrawBranch(child, view, list, pieces);
  }
}

bool Covers(const RectTransform& rect, Vec2 world, float margin) {
  const Affine& transform = rect.GetNode().WorldTransform();
  // An axis scaled to zero leaves no way back from world to local coordinates.
  if (transform.xAxis == Vec2{} || transform.yAxis == Vec2{}) return false;
  // The margin is in the node's own units, before scaling: with a margin of 10, a rectangle 100
  // wide takes touches over 120.
  return Insets(-margin).Inside(rect.Bounds()).Contains(rect.GetNode().ToLocal(world));
}

Node* HitBranch(Node& node, Vec2 screen, Vec2 world) {
  if (const auto* group = EnabledOn<CanvasGroup>(node); group && !group->BlocksTouches) return nullptr;
  if (const auto* mask = EnabledOn<RectMask>(node); mask && !Covers(mask->GetRect(), world, 0)) return nullptr;
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (!BelongsToBranch(node.Child(i))) continue;
    if (Node* hit = HitBranch(node.Child(i), screen, world)) return hit;
  }
  const auto* rect = node.TryGet<RectTransform>();
  // Touchable is checked first because TakesTouchAt may have to draw the whole branch to answer.
  return rect && rect->Touchable && TakesTouchAt(*rect, screen) ? &node : nullptr;
}

}  // namespace

Canvas::Canvas(Camera& camera) : _camera(camera) {
  SortingLayer = SortingLayer::UI;
  CoverCamera();
  Loop::Current().Every(Phase::Layout, *this, [this] { CoverCamera(); });
}

void Canvas::OnEnable() { enabledCanvases.push_back(this); }
void Canvas::OnDisable() { std::erase(enabledCanvases, this); }

void Canvas::FollowCameras() {
  for (Canvas* canvas : enabledCanvases) canvas->CoverCamera();
}

void Canvas::CoverCamera() {
  if (!_camera) return;
  const Vec2 screen = Screen::Size();
  // A screen of 720 by 1600 gives a height of 2400. With an orthographic size of 12 the view is 24
  // world units high, so the scale below is 24 / 2400 = 0.01.
  const float height = Width * screen.y / screen.x;
  GetRect().SetLength(Axis::X, Width);
  GetRect().SetLength(Axis::Y, height);
  GetNode().SetPosition(_camera->GetNode().Position());
  GetNode().SetLocalScale(2 * _camera->OrthographicSize / height);
}

void Canvas::Draw(DrawList& list) {
  RectTransform::RebuildLayouts();
  // DrawBranch starts at this canvas's node and so misses the groups above it; their alphas are
  // brought in here. Masks above are not, so a canvas inside a scroll view is not clipped by it.
  for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
    if (const auto* group = EnabledOn<CanvasGroup>(*above)) list.Current.Tint.a *= group->Alpha;
  }
  DrawBranch(GetNode(), Camera::Main()->View(), list);
}

std::vector<Renderer*> Canvas::SortedApart() const {
  std::vector<Renderer*> inner;
  for (Canvas* canvas : enabledCanvases) {
    if (canvas != this && canvas->GetNode().IsWithin(GetNode())) inner.push_back(canvas);
  }
  return inner;
}

bool Canvas::TakesTouches() const {
  // Goes up to the root, so one enabled outer canvas that refuses touches silences those nested in
  // it.
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    if (const auto* canvas = EnabledOn<Canvas>(*node); canvas && !canvas->ReceivesTouches) return false;
  }
  return true;
}

Node* Canvas::HitTest(Vec2 screen) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  RectTransform::RebuildLayouts();

  // Sorted as a copy, to keep the list itself in order of enabling.
  auto canvases = enabledCanvases;
  std::ranges::stable_sort(canvases, {},
                           [](const Canvas* canvas) { return std::pair(canvas->SortingLayer, canvas->SortingOrder); });
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (!(*canvas)->TakesTouches()) continue;
    if (Node* hit = HitBranch((*canvas)->GetNode(), screen, camera->ScreenToWorld(screen))) return hit;
  }
  return nullptr;
}

void SafeAreaFitter::Fit() {
  const Vec2 perPixel{1 / Screen::Size().x, 1 / Screen::Size().y};
  const Vec2 min = Screen::SafeArea().Min() * perPixel, max = Screen::SafeArea().Max() * perPixel;
  // Runs at every late update, so the anchors are set only when they differ.
  if (min != GetRect().AnchorMin() || max != GetRect().AnchorMax()) GetRect().SetAnchors(min, max);
}

const std::vector<Rect>& DrawnScreenPieces(const Node& node) {
  // Both kept from touch to touch for their memory.
  static DrawList list;
  // Hit tests refill this too, through TakesTouchAt, so a caller must copy what it wants to keep
  // across one.
  static std::vector<Rect> pieces;
  pieces.clear();
  const Camera* camera = Camera::Main();
  if (!camera) return pieces;
  list.Reset(Screen::Size());
  // Starts at the node itself, so groups and masks above it do not count here; HitBranch has
  // checked the masks on its way down.
  DrawBranch(node, camera->View(), list, &pieces);
  return pieces;
}

std::optional<Rect> DrawnScreenArea(const Node& node) {
  std::optional<Rect> area;
  for (const Rect& piece : DrawnScreenPieces(node)) {
    area = area ? area->Union(piece) : piece;
  }
  return area;
}

bool TakesTouchAt(const RectTransform& rect, Vec2 screen) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  // The rectangle is tried first, as the pieces cost a drawing of the branch.
  if (Covers(rect, camera->ScreenToWorld(screen), rect.TouchMargin)) return true;
  return std::ranges::any_of(DrawnScreenPieces(rect.GetNode()),
                             [&](const Rect& piece) { return piece.Contains(screen); });
}

bool IsInteractable(const Node& node) {
  if (const auto* group = EnabledOn<CanvasGroup>(node); group && !group->Interactable) return false;
  return !node.Parent() || IsInteractable(*node.Parent());
}

namespace {

// What can be seen of an area of the world that a node draws, in screen pixels, through the groups and masks above it.
std::optional<Rect> SeenOf(const Node& node, Rect world) {
  const Camera& camera = *Camera::Main();
  Rect visible = world.Intersection(camera.VisibleWorld());
  float alpha = 1;
  bool masked = true;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* group = EnabledOn<CanvasGroup>(*above)) alpha *= group->Alpha;
    if (const auto* mask = EnabledOn<RectMask>(*above); mask && masked) {
      visible = visible.Intersection(mask->GetRect().WorldBounds());
    }
    // Past an enabled canvas the masks no longer apply but the alphas still do, as in
    // Canvas::Draw. Coming after the mask test, this still lets a mask on the canvas's own node
    // count.
    masked &= !EnabledOn<Canvas>(*above);
  }
  if (visible.Empty() || alpha < FaintestAlpha) return std::nullopt;
  return camera.View().Bounds(visible);
}

}  // namespace

std::optional<Rect> VisibleScreenRect(const Node& node) {
  const Camera* camera = Camera::Main();
  const auto* rect = node.TryGet<RectTransform>();
  if (!camera || !rect || !node.ActiveInHierarchy() || !camera->Draws(node.Layer())) return std::nullopt;
  RectTransform::RebuildLayouts();
  return SeenOf(node, rect->WorldBounds());
}

namespace {

// A figure's area, as `cover` measures it, where it is seen.
std::optional<Rect> SeenOfFigure(Node& node, Rect (Rig::*cover)()) {
  const Camera* camera = Camera::Main();
  auto* figure = node.TryGet<Rig>();
  // The figure's own tint is checked here because SeenOf multiplies only the alphas of groups.
  if (!camera || !figure || !figure->Enabled() || figure->Decorative || figure->Tint.a < FaintestAlpha ||
      !node.ActiveInHierarchy() || !camera->Draws(node.Layer()))
    return std::nullopt;
  RectTransform::RebuildLayouts();
  const Rect area = (figure->*cover)();
  if (area.Empty()) return std::nullopt;
  return SeenOf(node, area);
}

}  // namespace

std::optional<Rect> VisibleFigureRect(Node& node) { return SeenOfFigure(node, &Rig::Area); }

std::optional<Rect> VisibleFigureReach(Node& node) { return SeenOfFigure(node, &Rig::Reach); }

}  // namespace bw::ui
