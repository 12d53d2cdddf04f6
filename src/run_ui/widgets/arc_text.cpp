/*
 * Moves and turns a label's glyph quads so that the text follows an arc. Enabling bends it at
 * once; after that a text change only sets `_isDirty`, and the late update bends again when that
 * is set or the rectangle has a new size. Disabling unsubscribes and puts the flat quads back.
 */
#include "run_ui/widgets/arc_text.h"

#include "engine/text/font.h"
#include "engine/ui/label.h"

namespace bw::UI {

void ArcText::Bend(std::span<GlyphQuad> characters, const Curve& curve) {
  const auto widthOf = [&](const GlyphQuad& character) {
    if (character.IsVisible) return character.Advance * character.Size;
    if (&character == &characters.back() || !character.Face) return 0.f;
    return character.Face->CapHeight() * character.Size * curve.spaceWidthMultiplier;
  };
  float total = 0;
  for (const GlyphQuad& character : characters) total += widthOf(character);
  if (total <= 0) return;

  const float side = curve.invertCurve ? -1 : 1;
  float start = -curve.angle / 2;
  for (GlyphQuad& character : characters) {
    // Two equal characters over 180 degrees take 90 each, so their middles are at -45 and 45; at
    // radius 100 the first is centred at about (-71, -29).
    const float span = widthOf(character) / total * curve.angle, middle = start + span / 2;
    start += span;
    if (!character.IsVisible) continue;

    const Vec2 target = Vec2{std::sin(Radians(middle)), side * std::cos(Radians(middle)) - 1} * curve.radius;
    const Vec2 shift = target - character.Center();
    for (Vec2& corner : character.Corners) corner += shift;
    if (curve.rotateCharacters) RotateCharacter(character, -side * middle);
  }
}

void ArcText::RotateCharacter(GlyphQuad& character, float angle) {
  const Vec2 centre = character.Center();
  const Affine turn = Affine::From(centre, angle, {1, 1});
  for (Vec2& corner : character.Corners) corner = turn.Apply(corner - centre);
}

void ArcText::UpdateTextCurve() {
  if (!_textMesh) return;
  // Bending changes the quads in place, so without this each pass would add its rotation to the
  // last.
  ResetText();
  Bend(_textMesh->Quads(), _curve);
  _bentAtSize = _textMesh->GetRect().Size();
  _isDirty = false;
}

void ArcText::ResetText() {
  if (_textMesh) _textMesh->ResetQuads();
}

void ArcText::OnEnable() {
  _textMesh = GetNode().TryGet<ui::Label>();
  if (_textMesh) _textMesh->TextChanged.Subscribe(_whileEnabled, [this] { _isDirty = true; });
  UpdateTextCurve();
}

void ArcText::OnDisable() {
  _whileEnabled.Clear();
  ResetText();
}

void ArcText::OnLateUpdate() {
  if (_textMesh && (_isDirty || _bentAtSize != _textMesh->GetRect().Size())) UpdateTextCurve();
}

}  // namespace bw::UI
