// The step of start-up that the game and the simulator share.
#pragma once

#include "engine/async/task.h"
#include "engine/core/ref.h"

namespace bw::UI {
class LoaderWindow;
}

namespace bw::Core {

class IResourceManager;

// Loads the asset groups that are held for good, moving the loader's bar, and registers the fonts. Fails when one of
// the groups that start-up itself needs does not load.
Task<> LoadStartResources(Scope& scope, IResourceManager& resources, Ref<UI::LoaderWindow> loader);

}  // namespace bw::Core
