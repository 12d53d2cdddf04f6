// Gives everyone the one world camera, and remembers how it stood at the start so that a scene can put it back.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace bw {
class Camera;
}

namespace bw::UI {

class CameraManager {
 public:
  struct CameraSettings {
    static CameraSettings Read(const Camera& camera);
    void Write(Camera& camera) const;

    Vec2 position;
    float size = 0;
  };

  explicit CameraManager(Camera& camera);

  void SwitchCamera(const CameraSettings& targetCamera);
  // How far an area of the world must move sideways to keep `padding` pixels from the edges of the screen.
  float ShiftOntoScreen(Rect worldArea, float padding) const;

  Ref<Camera> MainCamera;
  const CameraSettings WorldCameraSettings;
};

}  // namespace bw::UI
