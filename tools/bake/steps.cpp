/*
 * Runs the bake steps side by side on one shared cache and output, then tidies both.
 */
#include "bake/steps.h"

#include "bake/parallel.h"

namespace bw::bake {

void Bake(const fs::path& sources, const fs::path& output, const fs::path& cache) {
  const Cache store(cache);
  Output out(output);
  std::vector steps{BakeArt, BakeData, BakeLanguages, BakeFonts, BakeSounds};
  ForEachInParallel(steps, [&](auto step) { step({sources, store, out}); });
  // Not reached when a step failed, because the failures are thrown above; the indexes and files
  // of an earlier run then stay.
  out.Finish();
  store.ForgetStale();
}

}  // namespace bw::bake
