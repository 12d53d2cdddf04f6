// Every language of the catalogue is complete and can be drawn, no text makes the formatter throw, a thing that the
// player meets in several places goes by one name in all of them, no Japanese text opens on a particle, and the marks
// of where a Japanese line may break stand where they should.
#include <fmt/format.h>

#include "abilities/model/ability_enums.h"
#include "check/content.h"
#include "check/rules/marks.h"
#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/strings.h"
#include "engine/json/json.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "shell/util/display_names.h"

namespace bw::check {
namespace {

using Core::LanguageSource;

constexpr int MostArguments = 6;

// The text that names a thing, and the texts that must call it by that name.
struct OneName {
  const char* Name;
  std::vector<const char*> UsedIn;
};
const OneName SharedNames[] = {
    {"cell_change_stats_title", {"tutorial_change_stats"}},
    {"cell_mini_boss_title", {"tutorial_mini_boss", "Elite_title"}},
};

// Other words for the foe who stops every roll, as stems that every form of the word begins with. Every text of every
// language calls it only what "cell_mini_boss_title" calls it. Matched in lower case.
const char* const OtherEliteNames[] = {"mini-boss", "miniboss",  "mini boss", "minijef", "mini-jef", "mini jef",
                                       "minichef",  "mini-chef", "mini chef", "中ボス",  "ミニボス"};

// The numbers of the arguments that a text uses. Throws for a malformed placeholder.
std::set<int> PlaceholdersOf(const Core::TermData& row) {
  std::string text = row.Languages.at(0).value_or("");
  // A card's description names components, and is filled without the formatter.
  for (const auto kind : EnumValues<Game::AbilityComponentType>())
    text = ReplaceAll(text, "{" + EnumName(kind) + "}", "");
  const std::string filled = Format(text, "\1", "\2", "\3", "\4", "\5", "\6");
  std::set<int> used;
  for (const char c : filled) {
    if (c >= 1 && c <= MostArguments) used.insert(c - 1);
  }
  return used;
}

using Fonts = std::vector<std::unique_ptr<Font>>;

Fonts ShippedFonts() {
  Fonts fonts;
  for (const Asset* asset : Assets().Locate("fonts")) {
    if (const auto* file = dynamic_cast<const FontAsset*>(asset))
      fonts.push_back(std::make_unique<Font>(file->Name, file->Read()));
  }
  return fonts;
}

void CheckGlyphs(Content& content, const std::string& where, std::string_view text, const Fonts& fonts) {
  while (!text.empty()) {
    const char32_t code = PopCodePoint(text);
    const auto hasIt = [code](const auto& font) { return font->Measure(code).Index != 0; };
    if (code != '\n' && code != BreakMark && std::ranges::none_of(fonts, hasIt)) {
      content.Expect(false, where, fmt::format("no font has U+{:04X}", static_cast<uint32_t>(code)));
    }
  }
}

// Japanese particles that belong to the word before them. A text stands alone in its label, so it opens on none: one
// that is followed by a kanji, a katakana or a number is a particle (a word such as "はい" goes on in hiragana).
constexpr std::u32string_view Particles = U"がをにへでとのはもや";

bool IsHiragana(char32_t code) { return code >= 0x3041 && code <= 0x309F; }

void CheckJapaneseOpenings(Content& content, const LanguageSource& language) {
  for (const auto& [term, row] : language.Dictionary) {
    const std::string text = WithoutBreakMarks(row.Languages.at(0).value_or(""));
    if (CountCodePoints(text) < 2) continue;
    std::string_view rest = text;
    const char32_t first = PopCodePoint(rest);
    const std::string particle = text.substr(0, text.size() - rest.size());
    if (Particles.find(first) == Particles.npos || IsHiragana(PopCodePoint(rest))) continue;
    content.Expect(false, Format("texts/ja: {0}", term),
                   Format("it opens on the particle \"{0}\", which belongs to a word before it", particle));
  }
}

// As it reads: marks of where a line may break are no part of a word.
std::string TextOf(const LanguageSource& language, const std::string& term) {
  const auto row = language.Dictionary.find(term);
  return row == language.Dictionary.end() ? "" : WithoutBreakMarks(row->second.Languages.at(0).value_or(""));
}

void CheckNames(Content& content, const std::string& code, const LanguageSource& language) {
  for (const auto& [nameTerm, usedIn] : SharedNames) {
    const std::string name = TextOf(language, nameTerm);
    for (const char* term : usedIn) {
      content.Expect(TextOf(language, term).find(name) != std::string::npos, Format("texts/{0}: {1}", code, term),
                     Format("it does not call it \"{0}\", as \"{1}\" does", name, nameTerm));
    }
  }
}

void CheckEliteName(Content& content, const std::string& code, const LanguageSource& language) {
  const std::string name = TextOf(language, "cell_mini_boss_title");
  for (const auto& [term, row] : language.Dictionary) {
    const std::string text = ToLower(WithoutBreakMarks(row.Languages.at(0).value_or("")));
    for (const char* other : OtherEliteNames) {
      content.Expect(!Contains(text, other), Format("texts/{0}: {1}", code, term),
                     Format("it says \"{0}\" for the foe that the board calls \"{1}\"", other, name));
    }
  }
}

void CheckLanguage(Content& content, const std::string& code, const LanguageSource& language) {
  for (const auto& [term, row] : content.English.Dictionary) {
    content.Expect(language.Dictionary.contains(term), Format("texts/{0}: {1}", code, term), "it is not translated");
  }
  const auto fonts = ShippedFonts();
  for (const auto& [term, row] : language.Dictionary) {
    const std::string where = Format("texts/{0}: {1}", code, term);
    CheckGlyphs(content, where, row.Languages.at(0).value_or(""), fonts);
    if (!content.ExpectTerm(where, term)) continue;
    content.Try(where, [&] {
      content.Expect(PlaceholdersOf(row) == PlaceholdersOf(content.English.Dictionary.at(term)), where,
                     "its placeholders differ from those of the English text");
    });
  }
  CheckNames(content, code, language);
  CheckEliteName(content, code, language);
  CheckBreakMarks(content, code, language);
  if (code == "ja") CheckJapaneseOpenings(content, language);
}

void CheckLanguages(Content& content) {
  content.Read("languages", [&](const std::string& text) {
    const Json tree = Json::Parse(text, "languages");
    const JsonIn catalogue(tree, "languages");
    for (const JsonIn& entry : catalogue.Elements()) {
      const std::string code = entry.At("Code").String();
      content.Expect(!entry.At("Name").String().empty(), entry.Where(), "it has no name");
      const auto check = [&](const std::string& bytes) {
        CheckLanguage(content, code, LanguageSource::Deserialize(bytes));
      };
      content.Read(code, check, "languages");
    }
  });
}

void CheckDisplayNames(Content& content) {
  for (const std::string& term : Core::LocaleHelper::Terms()) content.ExpectTerm("display names", term);
}

const Rows<Rule> TextRules{{"languages", CheckLanguages}, {"display names", CheckDisplayNames}};

}  // namespace
}  // namespace bw::check
