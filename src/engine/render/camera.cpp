/*
 * Keeps the enabled cameras in the order in which they were enabled, and works out the
 * world-to-screen mapping afresh on each call.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace bw {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.front(); }

void Camera::OnEnable() { enabledCameras.push_back(this); }
void Camera::OnDisable() { std::erase(enabledCameras, this); }

Affine Camera::View() const {
  const Vec2 centre = Screen::Size() / 2;
  // With a screen 2400 pixels high and a size of 1200, one unit is one pixel.
  const float pixelsPerUnit = centre.y / OrthographicSize;
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, centre - GetNode().Position() * pixelsPerUnit};
}

Rect Camera::VisibleWorld() const { return Rect::FromCorners(ScreenToWorld({}), ScreenToWorld(Screen::Size())); }

}  // namespace bw
