// Every language of the catalogue has a file, and no text makes the formatter throw in the player's face.
#include "abilities/model/ability_enums.h"
#include "check/content.h"
#include "engine/core/strings.h"
#include "engine/json/json.h"
#include "shell/util/display_names.h"

namespace bw::check {
namespace {

using Core::LanguageSource;

constexpr int MostArguments = 6;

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

void CheckLanguage(Content& content, const std::string& code, const LanguageSource& language) {
  for (const auto& [term, row] : language.Dictionary) {
    const std::string where = Format("texts/{0}: {1}", code, term);
    if (!content.ExpectTerm(where, term)) continue;
    content.Try(where, [&] {
      content.Expect(PlaceholdersOf(row) == PlaceholdersOf(content.English.Dictionary.at(term)), where,
                     "its placeholders differ from those of the English text");
    });
  }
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
