// The policy above the content packs: a loader knows which packs one feature needs, and when to fetch and load them.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "state/resources/resource_group.h"

namespace bw::Core {

class IExpansionsLoader {
 public:
  virtual ~IExpansionsLoader() = default;

  // With `isEditor` the loader starts nothing by itself.
  virtual void Init(bool isEditor) = 0;
  // The configured packs that the player has.
  virtual std::vector<ResourceGroup> GetPackToUpdate() const = 0;
  // Loads into memory the packs that ask for it.
  virtual Task<> AfterPacksPreloaded() = 0;
  virtual float LoadToMemoryProgress() const = 0;
};

}  // namespace bw::Core
