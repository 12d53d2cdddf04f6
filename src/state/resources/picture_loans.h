// Pictures that a window loads by address while it is open, and gives back together.
#pragma once

#include <vector>

#include "engine/assets/load_handle.h"
#include "engine/assets/sprite.h"
#include "engine/async/scope.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"

namespace bw::Core {
class IResourceManager;
}

namespace bw::Core {

class PictureLoans final : public Scoped {
 public:
  // Null, with a warning, for what does not load as a sprite.
  Task<const Sprite*> Load(std::string address);
  void ReleaseAll();

 private:
  Inject<IResourceManager> _resourceManager;
  std::vector<LoadHandle> _resourceHandlers;
};

}  // namespace bw::Core
