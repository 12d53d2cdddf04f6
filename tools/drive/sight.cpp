/*
 * Walks the scene tree for what the main camera shows, and works out where a node can be tapped. A
 * node's own extent goes through its world transform and the camera's view to become an area in
 * screen pixels, which decides whether the node is in view and, for an object of the world, where
 * to aim. Without a main camera nothing is visible and no area is given.
 */
#include "drive/sight.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace bw::drive {
namespace {

constexpr float FaintestAlpha = 0.01f;

// In the node's own coordinates. The order counts for a node that has several of these: a
// RectTransform wins over a collider, and a collider over a picture.
std::optional<Rect> LocalArea(const Node& node) {
  if (const auto* rect = node.TryGet<ui::RectTransform>()) return rect->Bounds();
  if (const auto* collider = node.TryGet<Collider>()) return collider->Area;
  if (const auto* picture = node.TryGet<SpriteRenderer>()) return picture->Bounds();
  return std::nullopt;
}

Rect OnScreen(Rect area) { return area.Intersection(Rect::FromCorners({}, Screen::Size())); }

bool HidesItsBranch(const Node& node) {
  if (!node.ActiveSelf() || node.IsDoomed()) return true;
  const auto* group = node.TryGet<ui::CanvasGroup>();
  return group && group->Enabled() && group->Alpha < FaintestAlpha;
}

// A node without an extent only holds others, and is in view wherever it is.
bool IsInView(const Node& node) {
  if (!Camera::Main() || !Camera::Main()->Draws(node.Layer())) return false;
  const auto area = ScreenArea(node);
  return !area || area->Empty() || !OnScreen(*area).Empty();
}

void VisitChildren(const Node& parent, int depth, const std::function<void(Node&, int)>& visit) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    Node& node = parent.Child(index);
    // A hidden node takes its whole branch with it. One that is only out of view does not, as its
    // children may still stand on the screen.
    if (HidesItsBranch(node)) continue;
    if (IsInView(node)) visit(node, depth);
    VisitChildren(node, depth + 1, visit);
  }
}

Aim AimAtControl(const Node& node) {
  const auto* events = ui::EventSystem::Current();
  if (!events) return {.Obstacle = "the interface takes no input"};
  const auto [point, obstacle] = events->FindTapPoint(node);
  return point ? Aim{*point} : Aim{.Obstacle = obstacle};
}

Aim AimAtWorld(const Node& node) {
  // The aim is the middle of the part on the screen, not of the whole: an area from x = -100 to
  // 300 is tapped at 150. Only that one point is tested for a cover.
  const Rect area = OnScreen(ScreenArea(node).value_or(Rect{}));
  if (area.Empty()) return {.Obstacle = "it covers no part of the screen"};
  if (const Node* cover = ui::Canvas::HitTest(area.Center())) return {.Obstacle = "it is covered by " + cover->Path()};
  return {area.Center()};
}

}  // namespace

void ForEachVisible(const std::function<void(Node&, int)>& visit) {
  ui::RectTransform::RebuildLayouts();
  VisitChildren(Stage::Root(), 0, visit);
}

// Not cut to the screen. Unlike `InkArea` it does not rebuild the layouts, so a control's area is
// that of the last layout.
std::optional<Rect> ScreenArea(const Node& node) {
  const auto area = LocalArea(node);
  if (!area || !Camera::Main()) return std::nullopt;
  return (Camera::Main()->View() * node.WorldTransform()).Bounds(*area);
}

std::optional<std::string> TextOn(const Node& node) {
  const auto* label = node.TryGet<ui::Label>();
  return label && label->Enabled() ? std::optional(label->Text()) : std::nullopt;
}

std::optional<Rect> InkArea(const Node& node) {
  auto* label = node.TryGet<ui::Label>();
  if (!label || !Camera::Main()) return std::nullopt;
  ui::RectTransform::RebuildLayouts();
  const auto ink = label->Ink();
  return ink ? std::optional((Camera::Main()->View() * node.WorldTransform()).Bounds(*ink)) : std::nullopt;
}

Aim AimAt(const Node& node) { return node.TryGet<ui::RectTransform>() ? AimAtControl(node) : AimAtWorld(node); }

}  // namespace bw::drive
