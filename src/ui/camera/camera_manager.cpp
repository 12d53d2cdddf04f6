/*
 * Reads a camera's node position and orthographic size into a value that can be written back to a
 * camera, and works out the sideways move that brings an area of the world inside the visible
 * part.
 */
#include "ui/camera/camera_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace bw::UI {

CameraManager::CameraSettings CameraManager::CameraSettings::Read(const Camera& camera) {
  return {camera.GetNode().Position(), camera.OrthographicSize};
}

void CameraManager::CameraSettings::Write(Camera& camera) const {
  camera.GetNode().SetPosition(position);
  camera.OrthographicSize = size;
}

CameraManager::CameraManager(Camera& camera) : MainCamera(camera), WorldCameraSettings(CameraSettings::Read(camera)) {}

void CameraManager::SwitchCamera(const CameraSettings& targetCamera) { targetCamera.Write(*MainCamera); }

float CameraManager::ShiftOntoScreen(Rect worldArea, float padding) const {
  const Rect visible = MainCamera->VisibleWorld();
  // Padding is in pixels while the rectangles are in world units: at 2 pixels to the unit, a
  // padding of 20 becomes a margin of 10.
  const float margin = padding / MainCamera->View().xAxis.x;
  // The left edge is tested first, so an area too wide for both margins is lined up on the left. A
  // positive result moves right, a negative one left, and 0 means that it fits.
  if (worldArea.x < visible.x + margin) return visible.x + margin - worldArea.x;
  return std::min(0.f, visible.Max().x - margin - worldArea.Max().x);
}

}  // namespace bw::UI
