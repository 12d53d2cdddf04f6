// What images and labels share: a rectangle to be drawn in, and a colour. Neither needs a canvas.
#pragma once

#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace bw::ui {

class Graphic : public WithRect<Renderer> {
 public:
  Color Tint = White;
  BlendMode Blend = BlendMode::Alpha;
  bool Grey = false;

 protected:
  Paint GetPaint() const { return {Tint, Blend, Grey ? Shade::Grey : Shade::Normal}; }
};

}  // namespace bw::ui
