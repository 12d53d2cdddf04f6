// What every step works with. A step reads its part of the sources and adds the results to the output; slow work
// goes through the cache. It throws at faulty sources, naming the file.
#pragma once

#include "bake/cache.h"
#include "bake/output.h"

namespace bw::bake {

struct Job {
  fs::path Sources;
  const Cache& Store;
  Output& Out;
};

// art/ and rigs/: one atlas for each group.
void BakeArt(const Job& job);
// Every JSON file that is neither a translation nor a sound recipe: a text asset.
void BakeData(const Job& job);
// texts/<code>/: one MessagePack language file for each code.
void BakeLanguages(const Job& job);
// The system's fonts that fonts.json names.
void BakeFonts(const Job& job);
// sounds/: a WAV file for each recipe.
void BakeSounds(const Job& job);

// Runs all the steps.
void Bake(const fs::path& sources, const fs::path& output, const fs::path& cache);

}  // namespace bw::bake
