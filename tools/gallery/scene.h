// One picture of the gallery. The rows are in scenes/, one file a feature.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/table.h"

namespace bw::gallery {

using drive::Driver;
using drive::Rows;

struct Scene {
  std::string Name;
  // Is handed a game that has just started for the first time, and brings it to the moment to be shown.
  std::function<void(Driver&)> SetUp;
  bw::Program (*Program)() = ReleaseGame;
  bool Tutorials = false;
  // It shows a card, a tooltip, a tip or a notice over the screen, and is looked at on every screen for it.
  bool Floats = false;
};

// The scenes whose names contain any of the filters, or all of them for none; sorted by name.
std::vector<Scene> FindScenes(const std::vector<std::string>& filters = {});

}  // namespace bw::gallery
