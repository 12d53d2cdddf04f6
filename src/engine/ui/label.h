// Rich text in a rectangle (see text/markup.h). Setting the text is cheap: it is shaped only when it is drawn, or when
// a layout needs its size.
#pragma once

#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace bw::ui {

class Label final : public Graphic, private ILayoutContent {
 public:
  struct Link {
    std::string Id;
    // Midway between its first character's lower left and its last one's upper right.
    Vec2 WorldCenter;
  };

  Label() { GetRect().SetContent(this); }

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  Event<> TextChanged;

  const TextFormat& Format() const { return _format; }
  void SetFormat(TextFormat format);
  void SetFontSize(float size);
  void SetAlign(Vec2 align);
  void SetMargins(Insets margins);
  // When false, tags are shown as they were typed.
  void SetRichText(bool rich);
  // The name of a font material, which outlines the letters; empty for none.
  std::string Material;

  std::optional<Link> LinkAt(Vec2 world);

  // One for each character. Changes to them last until the text or the rectangle changes, or until `ResetQuads`.
  std::vector<GlyphQuad>& Quads();
  void ResetQuads() { _placedIn.reset(); }
  // Where its letters stand, in its own space, which may be well inside its box or out of it; none without letters.
  std::optional<Rect> Ink();

  void Draw(DrawList& list) override;

 private:
  void OnDestroy() override { GetRect().SetContent(nullptr); }
  float PreferredLength(Axis axis) override;
  const ShapedText& Shaped();
  void Invalidate();

  std::string _text;
  TextFormat _format;
  Insets _margins;
  bool _isRich = true;

  std::optional<ShapedText> _shaped;
  std::vector<std::string> _links;
  std::vector<GlyphQuad> _quads;
  std::optional<Rect> _placedIn;
};

}  // namespace bw::ui
