#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/text/font.h"
#include "engine/text/text_engine.h"

namespace bw {
namespace {

constexpr float InlineSpriteAdvance = 1.25f;
constexpr float ShrinkStep = 0.95f;
// Text that was measured and then given exactly that room must not wrap for a rounding error.
constexpr float Tolerance = 0.01f;

// The usual Japanese rules: no line starts with closing punctuation, an iteration mark, a long-vowel mark or a small
// kana, and none ends with opening punctuation.
constexpr std::u32string_view ClosingPunctuation =
    U"、。，．・：；？！‼⁇⁈⁉…‥〜～）」』】〉》〕］｝〙〗〟’”％‰゛゜｡｣､･,.:;!?)]}%";
constexpr std::u32string_view NeverStartsLine =
    U"ー々〻ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ";
constexpr std::u32string_view OpeningPunctuation = U"（「『【〈《〔［｛〘〖〝‘“｢([{";
// A paragraph whose last line holds fewer characters than this looks as if a word had slipped off its end.
constexpr int FewestCharactersOnLastLine = 3;

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == U'\u3000'; }
bool IsIdeographic(char32_t code) { return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }
bool IsIn(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }
// A short line is measured without the Japanese marks on it; Latin text counts its marks, so that an amount such as
// "+6%" or a word such as "in?" makes a line of its own.
bool CountsOnALine(char32_t code) {
  return code <= 0x7F || (!IsIn(ClosingPunctuation, code) && !IsIn(OpeningPunctuation, code));
}

bool BreaksTheUsualRules(char32_t before, char32_t after) {
  return IsIn(ClosingPunctuation, after) || IsIn(NeverStartsLine, after) || IsIn(OpeningPunctuation, before);
}

// `marked` says that a break mark stands between the two; `wordsMarked`, that the paragraph marks its words.
bool MayBreakBetween(char32_t before, char32_t after, bool marked, bool wordsMarked) {
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  if (BreaksTheUsualRules(before, after)) return false;
  // A mark that opens a paragraph has no line before it to end.
  if ((marked && before != '\n') || (before == '-' && after >= 'A')) return true;
  return !wordsMarked && (IsIdeographic(before) || IsIdeographic(after));
}

// Within a Japanese word of a paragraph that marks its words, where a line may still break when the word is wider than
// the line: between any two of its characters, by the usual rules.
bool MayBreakWithinWord(char32_t before, char32_t after, bool wordsMarked) {
  return wordsMarked && before != '\n' && !IsSpace(before) && !IsSpace(after) && !BreaksTheUsualRules(before, after) &&
         (IsIdeographic(before) || IsIdeographic(after));
}

// For each symbol, whether its paragraph holds a break mark.
std::vector<bool> ParagraphsThatMarkWords(const RichText& text) {
  std::vector<bool> marked(text.Symbols.size());
  for (size_t begin = 0, end = 0; begin < marked.size(); begin = end) {
    bool any = false;
    for (end = begin; end < marked.size();) {
      const char32_t code = text.Symbols[end++].Code;
      any |= code == BreakMark;
      if (code == '\n') break;
    }
    std::fill(marked.begin() + begin, marked.begin() + end, any);
  }
  return marked;
}

}  // namespace

std::string WithoutBreakMarks(std::string_view text) {
  std::string plain;
  for (size_t mark; (mark = text.find(BreakMarkBytes)) != text.npos; text.remove_prefix(mark + BreakMarkBytes.size())) {
    plain.append(text.substr(0, mark));
  }
  return plain.append(text);
}

ShapedText::ShapedText(const RichText& text, const TextFormat& format) : _format(format) {
  TextEngine& engine = Texts();
  Font& preferred = engine.GetFont(format.Font);
  _items.reserve(text.Symbols.size());
  const std::vector<bool> wordsMarked = ParagraphsThatMarkWords(text);
  char32_t previous = '\n';  // the last symbol that is no mark
  bool marked = false;
  for (size_t i = 0; i < text.Symbols.size(); ++i) {
    const Symbol& symbol = text.Symbols[i];
    if (symbol.Code == BreakMark) {
      _items.push_back({.Quad = {.Link = symbol.Link}, .Scale = symbol.Scale});
      marked = true;
      continue;
    }
    Item item{.Quad = {.Tint = symbol.Tint, .Link = symbol.Link},
              .Scale = symbol.Scale,
              .BreaksBefore = format.KeepWordsWhole ? IsSpace(previous) && !IsSpace(symbol.Code)
                                                    : MayBreakBetween(previous, symbol.Code, marked, wordsMarked[i]),
              .BreaksWithinWord = !format.KeepWordsWhole && MayBreakWithinWord(previous, symbol.Code, wordsMarked[i]),
              .BreaksInJapanese = IsIdeographic(previous) || IsIdeographic(symbol.Code),
              .EndsLine = symbol.Code == '\n'};
    GlyphQuad& quad = item.Quad;
    if (symbol.Sprite != Symbol::None) {
      quad.Picture = engine.FindInlineSprite(format.SpriteSet, text.Sprites.at(symbol.Sprite));
      quad.IsVisible = quad.Picture != nullptr;
      quad.Advance = quad.IsVisible ? InlineSpriteAdvance : 0;
    } else if (!item.EndsLine) {
      const char32_t code = symbol.Code == '\t' ? ' ' : symbol.Code;
      Font& font = engine.FontFor(code, preferred);
      const GlyphMetrics metrics = font.Measure(code);
      quad.IsVisible = !IsSpace(code);
      quad.Face = &font;
      quad.Glyph = metrics.Index;
      quad.Advance = metrics.Advance;
      if (!_items.empty() && _items.back().Quad.Face == &font) {
        item.Kerning = font.Kerning(_items.back().Quad.Glyph, quad.Glyph);
      }
      if (previous != '\n') item.Kerning += format.Tracking;
    }
    item.CountsOnLine = quad.IsVisible && CountsOnALine(symbol.Code);
    _items.push_back(item);
    previous = symbol.Code;
    marked = false;
  }
}

Vec2 ShapedText::Measure(float width) const { return BreakLines(width / _format.Size).Extent * _format.Size; }

std::vector<GlyphQuad> ShapedText::Place(Rect box) const {
  const float size = FittingSize(box);
  const Paragraph paragraph = BreakLines(box.width / size);
  std::vector<GlyphQuad> quads;
  quads.reserve(_items.size());

  float top = box.y + box.height - (box.height - paragraph.Extent.y * size) * (1 - _format.Align.y);
  for (const Line& line : paragraph.Lines) {
    const float middle = top - line.Height * size / 2;
    float pen = box.x + (box.width - line.Width * size) * _format.Align.x;
    for (size_t i = line.Begin; i < line.End; ++i) {
      GlyphQuad quad = _items[i].Quad;
      quad.Size = size * _items[i].Scale;
      const float left = pen + _items[i].Kerning * quad.Size;
      const float half = quad.Size / 2;
      pen = left + quad.Advance * quad.Size;
      quad.Corners = {{{left, middle - half}, {left, middle + half}, {pen, middle + half}, {pen, middle - half}}};
      quads.push_back(quad);
    }
    top -= line.Height * size;
  }
  return quads;
}

ShapedText::Paragraph ShapedText::BreakLines(float widthInEms) const {
  Paragraph paragraph;
  size_t begin = 0;
  const auto endLineAt = [&](size_t end) {
    const Line& line = paragraph.Lines.emplace_back(MakeLine(begin, end));
    paragraph.Extent = {std::max(paragraph.Extent.x, line.Width), paragraph.Extent.y + line.Height};
    begin = end;
  };

  while (begin < _items.size()) {
    size_t end = begin;
    size_t lastBreak = begin, lastBreakWithinWord = begin;
    for (float pen = 0; end < _items.size();) {
      const Item& item = _items[end];
      if (item.BreaksBefore) lastBreak = end;
      if (item.BreaksWithinWord) lastBreakWithinWord = end;
      pen += item.Width();
      if (_format.Wrap && item.Quad.IsVisible && end > begin && pen > widthInEms + Tolerance) {
        if (lastBreak > begin) {
          end = KeepLastLineLong(begin, lastBreak, widthInEms, false);
          break;
        }
        // A Japanese word wider than the line breaks as a paragraph without marks would, and is not split.
        if (lastBreakWithinWord > begin) {
          end = KeepLastLineLong(begin, lastBreakWithinWord, widthInEms, true);
          break;
        }
        paragraph.SplitsWord = true;
        if (!_format.KeepWordsWhole) break;
      }
      ++end;
      if (item.EndsLine) break;
    }
    endLineAt(end);
  }
  return paragraph;
}

// When the rest of the paragraph would make a last line of a character or two ("け。" alone), the line that wraps gives
// up its last characters to it, as long as both keep enough of them and the last still fits. Only a break in Japanese
// is moved: a word that wraps alone in the other languages stays where it always was.
size_t ShapedText::KeepLastLineLong(size_t begin, size_t end, float widthInEms, bool withinWord) const {
  if (!_items[end].BreaksInJapanese) return end;
  size_t paragraphEnd = end;
  while (paragraphEnd < _items.size() && !_items[paragraphEnd].EndsLine) ++paragraphEnd;
  if (CharactersIn(end, paragraphEnd) >= FewestCharactersOnLastLine) return end;
  for (size_t at = end; --at > begin;) {
    if (!_items[at].BreaksBefore && !(withinWord && _items[at].BreaksWithinWord)) continue;
    if (CharactersIn(begin, at) < FewestCharactersOnLastLine) break;
    if (MakeLine(at, paragraphEnd).Width > widthInEms + Tolerance) break;
    if (CharactersIn(at, paragraphEnd) >= FewestCharactersOnLastLine) return at;
  }
  return end;
}

int ShapedText::CharactersIn(size_t begin, size_t end) const {
  return static_cast<int>(
      std::count_if(_items.begin() + begin, _items.begin() + end, [](const Item& item) { return item.CountsOnLine; }));
}

// Trailing white space hangs outside the line, so that it does not shift centred text.
ShapedText::Line ShapedText::MakeLine(size_t begin, size_t end) const {
  Line line{begin, end};
  float pen = 0;
  for (size_t i = begin; i < end; ++i) {
    pen += _items[i].Width();
    if (_items[i].Quad.IsVisible) line.Width = pen;
    line.Height = std::max(line.Height, _items[i].Scale * _format.LineHeight);
  }
  return line;
}

float ShapedText::FittingSize(Rect box) const {
  float size = _format.Size;
  while (_format.MinSize > 0 && size > _format.MinSize) {
    const Paragraph paragraph = BreakLines(box.width / size);
    const float spareLeading = _format.LineHeight - 1;
    if (!paragraph.SplitsWord && paragraph.Extent.x <= box.width / size + Tolerance &&
        paragraph.Extent.y - spareLeading <= box.height / size + Tolerance) {
      break;
    }
    size = std::max(size * ShrinkStep, _format.MinSize);
  }
  return size;
}

}  // namespace bw
