// Reading a record straight from a text asset. Include it in source files only: it brings the JSON reader.
#pragma once

#include "engine/json/serialize.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

// Null when there is no such text; throws when it is malformed.
template <class T>
Ptr<T> GetModelByAssetName(IResourceManager& resources, const std::string& name, ResourceGroup group) {
  const auto text = resources.GetModelText(name, group);
  return text ? FromJson<Ptr<T>>(*text, name) : nullptr;
}

}  // namespace bw::Core
