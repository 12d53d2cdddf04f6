#include "drive/sight.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"

namespace bw::drive {
namespace {

void VisitChildren(const Node& parent, int depth, const std::function<void(Node&, int)>& visit) {
  const Camera* camera = Camera::Main();
  for (int index = 0; index < parent.ChildCount(); ++index) {
    Node& node = parent.Child(index);
    if (!node.ActiveSelf() || node.IsDoomed()) continue;
    if (!camera || camera->Draws(node.Layer())) visit(node, depth);
    VisitChildren(node, depth + 1, visit);
  }
}

std::optional<Rect> LocalArea(const Node& node) {
  if (const auto* collider = node.TryGet<Collider>()) return collider->Area;
  if (const auto* picture = node.TryGet<SpriteRenderer>()) return picture->Bounds();
  return std::nullopt;
}

}  // namespace

void ForEachVisible(const std::function<void(Node&, int)>& visit) { VisitChildren(Stage::Root(), 0, visit); }

std::optional<Rect> ScreenArea(const Node& node) {
  const auto area = LocalArea(node);
  if (!area || !Camera::Main()) return std::nullopt;
  return (Camera::Main()->View() * node.WorldTransform()).Bounds(*area);
}

std::optional<std::string> TextOn(const Node&) { return std::nullopt; }

Aim AimAt(const Node& node) {
  const Rect area = ScreenArea(node).value_or(Rect{}).Intersection(Rect::FromCorners({}, Screen::Size()));
  if (area.Empty()) return {.Obstacle = "it covers no part of the screen"};
  return {area.Center()};
}

}  // namespace bw::drive
