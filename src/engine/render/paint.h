// How something is put on the screen.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace bw {

enum class BlendMode : uint8_t { Alpha, Additive, Multiply };

// Which version of a texture is drawn. To flash a figure, draw all of it, then all of it again in White with the
// flash's strength as alpha: going part by part would cost two draw calls for each.
enum class Shade : uint8_t { Normal, Grey, White };

struct Paint {
  Color Tint = White;
  BlendMode Blend = BlendMode::Alpha;
  bw::Shade Shade = bw::Shade::Normal;
};

}  // namespace bw
