// The two kinds of layer: one decides whether a node is drawn at all, the other in what order.
#pragma once

#include <cstdint>

namespace bw {

// For `Node::SetLayer`. A camera draws only the layers in its mask.
namespace Layer {
enum : int { Default, UI, World, Fight, BlockClick };
}

// Back to front. Within one, the sorting order decides, and then the place in the tree.
enum class SortingLayer : uint8_t { Background, Default, Field, Foreground, UI, Tutorial, Overlay };

}  // namespace bw
