// Bends the label on its node along an arc, for as long as it is enabled. The middle of the text stays at the origin.
#pragma once

#include <span>

#include "engine/scene/node.h"

namespace bw {
struct GlyphQuad;
}
namespace bw::ui {
class Label;
}

namespace bw::UI {

class ArcText final : public Component {
 public:
  struct Curve {
    float radius = 100;
    // What the whole text spans.
    float angle = 180;
    // A bowl, two radii below the origin, in place of a hump.
    bool invertCurve = false;
    bool rotateCharacters = true;
    // The width of white space, as a share of the height of a capital.
    float spaceWidthMultiplier = 0.5f;
  };

  explicit ArcText(Curve curve) : _curve(curve) {}

  static void Bend(std::span<GlyphQuad> characters, const Curve& curve);
  // About its centre, anticlockwise.
  static void RotateCharacter(GlyphQuad& character, float angle);

  void UpdateTextCurve();
  void ResetText();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  Curve _curve;
  Ref<ui::Label> _textMesh;
  Scope _whileEnabled{GetScope()};
  // A label lays its text out afresh when its rectangle changes.
  Vec2 _bentAtSize;
  bool _isDirty = false;
};

}  // namespace bw::UI
