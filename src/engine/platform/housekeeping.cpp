/*
 * Runs a tidying step through `Guarded`, turning its failure into one logged warning and a false
 * answer that callers can branch on.
 */
#include "engine/platform/housekeeping.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace bw {

bool Housekeep(std::string_view step, const std::function<void()>& work) {
  return Guarded(work, [step](std::string_view what) {
    Log::Warning(
        Excerpt("Housekeeping is left undone, and the game goes on: " + std::string(step) + ": " + std::string(what)));
  });
}

}  // namespace bw
