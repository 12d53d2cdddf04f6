// Breaks rich text into lines and places it in a box. Lines break at spaces, after hyphens and between Japanese
// characters, by the usual Japanese rules (no line starts with closing punctuation, a long-vowel mark or a small kana,
// and none ends with opening punctuation); a paragraph does not end in a line of one or two characters where the line
// before can spare some; a word wider than the box is split, unless the text keeps its words whole. Japanese writes no
// spaces, so its texts mark where one word ends with a break mark: a paragraph that holds one breaks its Japanese only
// at its marks, and within a word only where that word alone is wider than the line, by the same rules.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/markup.h"

namespace bw {

class Font;
struct Sprite;

// Where a line may break, for wording that has no spaces. It takes no room and never shows.
inline constexpr char32_t BreakMark = U'\u200B';
inline constexpr std::string_view BreakMarkBytes = "\xE2\x80\x8B";

// The text as it reads, for comparing wordings.
std::string WithoutBreakMarks(std::string_view text);

struct TextFormat {
  std::string Font = "body";
  std::string SpriteSet = "icons";
  float Size = 40;
  float MinSize = 0;  // when above 0, the text shrinks as far as this to fit its box
  bool Wrap = true;
  // Lines break at spaces alone and no word is ever split: for a code or an id, which is copied or read out as one.
  // A word too wide for the box shrinks the text as far as `MinSize`, and past that it runs over.
  bool KeepWordsWhole = false;
  Vec2 Align{0.5f, 0.5f};  // 0 is left or bottom, 1 right or top
  float LineHeight = 1.25f;
  float Tracking = 0;  // extra room between letters, in ems
};

// One character where it stands. Its cell is as wide as its advance and one em tall, centred on the capitals; whoever
// moves or turns the corners takes the picture along.
struct GlyphQuad {
  enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

  Vec2 Center() const { return (Corners[BottomLeft] + Corners[TopRight]) * 0.5f; }

  std::array<Vec2, 4> Corners;
  bool IsVisible = false;  // false for white space
  float Size = 0;          // units to the em
  float Advance = 0;       // in ems
  const Font* Face = nullptr;
  uint32_t Glyph = 0;
  const Sprite* Picture = nullptr;  // in place of a glyph
  std::optional<Color> Tint;
  int Link = Symbol::None;
};

// Text that has been matched with its fonts, ready to be measured and placed at any size.
class ShapedText {
 public:
  ShapedText(const RichText& text, const TextFormat& format);

  // The room it takes at the format's size within `width`.
  Vec2 Measure(float width) const;
  // One quad for each symbol, in order.
  std::vector<GlyphQuad> Place(Rect box) const;

 private:
  struct Item {
    GlyphQuad Quad;
    float Scale = 1;
    float Kerning = 0;
    bool BreaksBefore = false;
    // A line may break before it where the word that it is in is wider than the line: a Japanese word between marks.
    bool BreaksWithinWord = false;
    bool BreaksInJapanese = false;  // the break before it lies by a Japanese letter or mark
    bool EndsLine = false;
    bool CountsOnLine = false;  // toward a line's length: visible, and no Japanese punctuation

    float Width() const { return (Kerning + Quad.Advance) * Scale; }
  };
  struct Line {
    size_t Begin = 0, End = 0;
    float Width = 0, Height = 0;  // in ems
  };
  struct Paragraph {
    std::vector<Line> Lines;
    Vec2 Extent;  // in ems
    bool SplitsWord = false;
  };

  Paragraph BreakLines(float widthInEms) const;
  size_t KeepLastLineLong(size_t begin, size_t end, float widthInEms, bool withinWord) const;
  int CharactersIn(size_t begin, size_t end) const;
  Line MakeLine(size_t begin, size_t end) const;
  float FittingSize(Rect box) const;

  TextFormat _format;
  std::vector<Item> _items;
};

}  // namespace bw
