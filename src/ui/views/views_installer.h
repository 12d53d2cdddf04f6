// The part of the composition root that puts anything on the screen at all.
#pragma once

#include "engine/scene/component.h"

namespace bw {
class Container;
}

namespace bw::UI {

// Marks the canvas of the loader and the consent window. It lies over all else, and the interface's lock spares it.
class LoadingCanvas final : public Component {};

// Makes the camera, the two canvases and the input module, and binds `CameraManager`, `ViewManager`, `IViewConfig`,
// `SafeAreaComponent`, `LoadingCanvas`, `IInputController`, `IInputModule` and `ui::EventSystem`.
void InstallViews(Container& container);

}  // namespace bw::UI
