/*
 * Checks text from markup to placed glyphs: which tags are understood, where lines break, when
 * text shrinks and which face or picture a symbol gets. Most tests go through LineStarts, which
 * lays text out in a box of a given width and reports the lines as symbol indices. Spaces,
 * newlines and break marks keep an index of their own, so the expected numbers count them too,
 * while tags that are understood do not.
 */
#include <algorithm>

#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "support/canvas_test.h"

namespace bw {
namespace {

using TextTest = CanvasTest;

// The index of the first character of every line.
std::vector<int> LineStarts(std::string_view text, float width, const TextFormat& format = {}) {
  const auto quads = ShapedText(ParseMarkup(text), format).Place({0, 0, width, 1000});
  std::vector<int> starts{0};
  for (int i = 1; i < std::ssize(quads); ++i) {
    // Y points up, so a drop in the glyph's centre means a new line. The newline itself still
    // belongs to the line it ends.
    if (quads[i].Center().y < quads[i - 1].Center().y) starts.push_back(i);
  }
  return starts;
}

TEST(Markup, TagsNestAndWhatIsNoTagStays) {
  const RichText text = ParseMarkup("<color=#f00>a<color=#00ff0080>b</color>c</color>d<x><color=#zzz></color>\xE3");
  // The four letters count, and so do the unknown tag and the one with a bad colour, which stay as
  // plain text. The closing tag after them disappears although nothing is open, and the cut-off
  // byte at the end becomes one replacement character.
  ASSERT_EQ(text.Symbols.size(), 4 + std::string_view("<x><color=#zzz>").size() + 1);
  EXPECT_EQ(text.Symbols[0].Tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text.Symbols[1].Tint, (Color{0, 1, 0, 128 / 255.f}));
  // Closing the inner tag brings back the outer colour, not the default.
  EXPECT_EQ(text.Symbols[2].Tint, text.Symbols[0].Tint);
  EXPECT_FALSE(text.Symbols[3].Tint);
  EXPECT_EQ(text.Symbols.back().Code, U'\uFFFD');
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
  EXPECT_EQ(LineStarts("clockwork knight", 250), (std::vector{0, 10}));
  EXPECT_EQ(LineStarts("a\n\nb", 250), (std::vector{0, 2, 3}));
  EXPECT_EQ(LineStarts("あいうえおか", 125), (std::vector{0, 3}));
  EXPECT_EQ(LineStarts("あいう。えお", 125), (std::vector{0, 2, 5})) << "a full stop never begins a line";
  // Each line takes at least one character, even if the box is narrower than that.
  EXPECT_EQ(LineStarts("abc", 1), (std::vector{0, 1, 2}));
}

// Five Japanese characters fit in 205 units, three in 125.
TEST_F(TextTest, JapaneseLinesFollowTheUsualRules) {
  const struct {
    const char* text;
    float width;
    std::vector<int> starts;
    const char* rule;
  } cases[] = {
      {"あいうえおっかきく", 205, {0, 4}, "a small kana never begins a line"},
      {"あいうえおーかきく", 205, {0, 4}, "nor does a long-vowel mark"},
      {"あいうえお。かきく", 205, {0, 4}, "nor a full stop"},
      {"あいうえお」かきく", 205, {0, 4}, "nor a closing bracket"},
      {"あいうえお〕かきく", 205, {0, 4}, "of any kind"},
      {"あいうえおゝかきく", 205, {0, 4}, "nor an iteration mark"},
      {"あいうえ「おかきく", 205, {0, 4}, "an opening bracket never ends a line"},
      {"あいうえ〔おかきく", 205, {0, 4}, "of any kind"},
      {"あいうえおか。", 205, {0, 3}, "the last line is not one character and a full stop"},
      {"あいうえおかき！", 205, {0, 4}, "nor two"},
      {"あいうえお+6%", 205, {0, 5}, "an amount counts its signs"},
      {"あいうえおかき\nくけこ", 205, {0, 4, 8}, "the last line of each paragraph counts"},
      {"あいうえ", 125, {0, 3}, "a short last line stays where the line before has nothing to spare"},
  };
  // Five characters would fit in the wide box, so a first break at 4 or 3 means that a rule has
  // moved characters down. With a full stop after six characters, breaking at 5 would leave one
  // character and the stop, and at 4 only two, so three go down.
  for (const auto& [text, width, starts, rule] : cases) EXPECT_EQ(LineStarts(text, width), starts) << rule;

  // Measures the room for exactly three words, so that the two letters of the last word end up
  // alone on their line, which the Japanese rule would not allow.
  const float room = ShapedText(ParseMarkup("clockwork knight is"), {}).Measure(1000).x;
  EXPECT_EQ(LineStarts("clockwork knight is on", room), (std::vector{0, 20})) << "other languages wrap as they did";
}

// "|" stands for a break mark. Five Japanese characters fit in 205 units.
TEST_F(TextTest, JapaneseThatMarksItsWordsBreaksOnlyAtTheMarks) {
  const struct {
    const char* text;
    std::vector<int> starts;
    const char* rule;
  } cases[] = {
      {"あい|うえおかき", {0, 3}, "the line ends at the mark, not where it is full"},
      {"あいうえお|かき", {0, 6}, "a mark takes no room"},
      {"あいうえおかき\nく|けこさしす", {0, 4, 8, 10}, "a paragraph without marks breaks anywhere"},
      {"あい|」うえ|おかき", {0, 7}, "a mark does not lift the usual rules"},
      {"あいうえおかき|く", {0, 5}, "a word wider than the box breaks within itself"},
      {"あいうえお。かき|く", {0, 4}, "by the usual rules"},
      {"あい|うえおかきっくけ|こ", {0, 3, 7}, "only where it must, after a whole word"},
      {"あいうえおか|き", {0, 4}, "and keeping its last line long"},
      {"|あいうえおかきく", {0, 6}, "a mark that opens a paragraph makes no empty line"},
      {"あ\n|いうえおかきくけ", {0, 2, 8}, "nor one that opens a later paragraph"},
  };
  for (const auto& [text, starts, rule] : cases) {
    // The mark takes up an index, so a line broken at the mark in third place starts at 3. In the
    // second case five characters, the mark and then a break give 6.
    EXPECT_EQ(LineStarts(ReplaceAll(text, "|", BreakMarkBytes), 205), starts) << rule;
  }

  const std::string marked = ReplaceAll("あい|うえ", "|", BreakMarkBytes);
  const auto quads = ShapedText(ParseMarkup(marked), {}).Place({0, 0, 1000, 100});
  EXPECT_FALSE(quads[2].IsVisible);
  // The mark keeps a glyph, so that indices still match the text, but it is neither seen nor given
  // any width.
  EXPECT_EQ(quads[2].Advance, 0);
  EXPECT_EQ(ShapedText(ParseMarkup(marked), {}).Measure(1000), ShapedText(ParseMarkup("あいうえ"), {}).Measure(1000));
  EXPECT_EQ(WithoutBreakMarks(marked), "あいうえ");
}

// "保存されていません。" between its marks is wider than a narrow notice: it breaks within itself at the notice's size.
TEST_F(TextTest, AJapaneseWordWiderThanTheBoxBreaksWithinItselfAndKeepsItsSize) {
  const std::string text = ReplaceAll("進行状況は|保存されていません。|容量を", "|", BreakMarkBytes);
  const TextFormat format{.MinSize = 10};
  const auto quads = ShapedText(ParseMarkup(text), format).Place({0, 0, 205, 1000});
  // The format would allow shrinking down to 10, but Japanese may break inside a word, so the size
  // has to stay.
  EXPECT_TRUE(std::ranges::all_of(quads, [&](const GlyphQuad& quad) { return quad.Size == format.Size; }));
  // Lines start after the first mark, five characters into the long word, and after the second
  // mark at 16.
  EXPECT_EQ(LineStarts(text, 205, format), (std::vector{0, 6, 11, 17})) << "at a mark where one stands in the line";
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndFallsBackGlyphByGlyph) {
  const auto quads = ShapedText(ParseMarkup("Lamplighter灯<sprite=0>"), {.MinSize = 10}).Place({0, 0, 150, 400});
  EXPECT_EQ(quads[0].Center().y, quads[10].Center().y);
  // The eleven letters share one line and end within the box, give or take a unit of rounding.
  EXPECT_LE(quads[10].Corners[GlyphQuad::TopRight].x, 151);
  EXPECT_EQ(quads[0].Face->Name(), "body");
  // Only the character that the body face lacks changes face.
  EXPECT_EQ(quads[11].Face->Name(), "japanese");
  EXPECT_TRUE(quads[12].Picture);
}

// An id breaks after its hyphens as a word would, unless its text keeps words whole; then it keeps a line of its own,
// even one too narrow for it.
TEST_F(TextTest, TextThatKeepsWordsWholeBreaksAtSpacesAlone) {
  constexpr std::string_view Text = "ID: 9f3c-b7d4-4e8a";
  EXPECT_GT(LineStarts(Text, 200).size(), 2u);
  for (const float width : {200.f, 20.f}) {
    // The id starts at 4, after the colon and the space, and stays in one piece even at a width of
    // 20.
    EXPECT_EQ(LineStarts(Text, width, {.KeepWordsWhole = true}), (std::vector{0, 4})) << width;
  }
  const auto shrunk = ShapedText(ParseMarkup(Text), {.MinSize = 10, .KeepWordsWhole = true}).Place({0, 0, 200, 400});
  // With a smaller size allowed, the id shrinks until it fits the width instead of running over.
  EXPECT_EQ(shrunk[4].Center().y, shrunk.back().Center().y);
  EXPECT_LE(shrunk.back().Corners[GlyphQuad::TopRight].x, 201);
}

TEST_F(TextTest, ALinkIsFoundUnderItsWordsAlone) {
  auto& label = BareCanvas().Label("read the <link=\"terms\">terms</link> first", {}).Get<ui::Label>();
  // Looks up the link at the centre of a glyph. The tags have no glyphs, so index 2 lies in "read"
  // and 10 in "terms".
  const auto at = [&](int index) { return label.LinkAt(label.Quads().at(index).Center()); };
  EXPECT_FALSE(at(2));
  ASSERT_TRUE(at(10));
  EXPECT_EQ(at(10)->Id, "terms");
}

}  // namespace
}  // namespace bw
