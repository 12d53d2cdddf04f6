/*
 * Loads sprites by address, keeps the handle of each load that succeeds, and gives them back
 * together through the resource manager.
 */
#include "state/resources/picture_loans.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

Task<const Sprite*> PictureLoans::Load(std::string address) {
  try {
    const LoadHandle handle = co_await _resourceManager->LoadAssetWithHandle<Sprite>(address);
    _resourceHandlers.push_back(handle);
    co_return handle.Result<Sprite>();
  } catch (const std::exception& error) {
    Log::Warning(Format("The picture {0} did not load: {1}", address, error.what()));
    co_return nullptr;
  }
}

void PictureLoans::ReleaseAll() {
  // The list is emptied before the first release, so a second call gives nothing back twice.
  for (const LoadHandle& handle : std::exchange(_resourceHandlers, {})) _resourceManager->ReleaseHandle(handle);
}

}  // namespace bw::Core
