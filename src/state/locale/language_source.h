// A table of texts, a row a term and a column a language, and its MessagePack form: the format of language files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bw::Core {

struct LanguageData {
  std::string Code;
  std::string Name;

  bool operator==(const LanguageData&) const = default;
};

struct TermData {
  // An empty text falls back to English; an absent one says that there is nothing to show.
  std::vector<std::optional<std::string>> Languages;
  std::string Term;

  bool operator==(const TermData&) const = default;
};

struct LanguageSource {
  using Terms = std::unordered_map<std::string, TermData>;

  // Throws on anything but one whole, well-formed file that holds a table: the bytes may come from the network.
  static LanguageSource Deserialize(std::string_view bytes);
  std::string Serialize() const;

  Terms Dictionary;
  std::vector<LanguageData> Languages;
};

}  // namespace bw::Core
