// A sprite stretched over a rectangle, nine-sliced if it has borders. Without a sprite nothing is drawn.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/graphic.h"

namespace bw {
struct Sprite;
}

namespace bw::ui {

enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Radial };

struct Gradient {
  enum Shape { Downwards, Outwards };

  Color From, To;
  Shape Runs = Downwards;
};

class Image final : public Graphic {
 public:
  explicit Image(const Sprite* sprite = nullptr) : Picture(sprite) {}

  // An empty name clears the picture; an unknown one is logged as an error too.
  void SetSprite(std::string_view name, std::string_view group = {});
  void SetNativeSize();

  const Sprite* Picture;
  // Shown in its place while set.
  const Sprite* OverridePicture = nullptr;
  // The picture is centred in the rectangle at its own proportions. Sliced sprites always stretch.
  bool PreserveAspect = false;
  float BorderScale = 1;

  // Shows only a part, without squeezing the picture.
  FillMethod Fill = FillMethod::None;
  float FillAmount = 1;
  // Where a radial fill begins, in degrees anticlockwise from the right, and which way it goes.
  float FillStartAngle = 90;
  bool FillClockwise = true;

  // Multiplies the tint. Meant for flat fields of colour: of a sliced sprite only the middle is used.
  std::optional<Gradient> Shading;

  void Draw(DrawList& list) override;

 private:
  Rect AreaFor(const Sprite& sprite) const;
  Rect FilledPart(Rect area) const;
  void DrawSector(DrawList& list, const Sprite& sprite, Rect area) const;
  void DrawGradient(DrawList& list, const Sprite& sprite, Rect area) const;
};

}  // namespace bw::ui
