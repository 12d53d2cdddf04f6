#include "engine/platform/housekeeping.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace bw {

bool Housekeep(std::string_view step, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Warning(
        Excerpt("Housekeeping is left undone, and the game goes on: " + std::string(step) + ": " + error.what()));
    return false;
  }
}

}  // namespace bw
