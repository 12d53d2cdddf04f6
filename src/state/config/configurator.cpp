/*
 * Parses the content from its file and only then raises `OnLoaded`, so that listeners can already
 * call `Content`.
 */
#include "state/config/configurator.h"

#include "engine/json/serialize.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

Task<> Configurator::Init() {
  const auto text = co_await _resourceManager->GetConfigAsync(ConfigName);
  _content = Make<ConfContent>(FromJson<ConfContent>(text.value_or(""), ConfigName));
  OnLoaded();
}

}  // namespace bw::Core
