// How a card or a notice that finds no room at its own width narrows, its words on more lines, until one of its widths
// finds a place beside what the screen shows: one set of steps for everything that floats.
#pragma once

#include <vector>

namespace bw::kit {

// The widths that it may take, widest first: `widest` itself, the width that a player knows it by, then each a step
// narrower than the one before, to a whole 20 units, and `narrowest` last. Each step takes the same share of the
// width, so that each adds about as many lines to its words.
std::vector<float> NarrowerWidths(float widest, float narrowest);

}  // namespace bw::kit
