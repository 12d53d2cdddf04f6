#include <fmt/format.h>

#include <stdexcept>

#include "bake/steps.h"

namespace bw::bake {
namespace {

using nlohmann::json;

// The asset group of a JSON file, from its path inside the sources; empty for a file that another step reads.
std::string GroupOf(const fs::path& relative) {
  const std::vector<std::string> parts(relative.begin(), relative.end());
  const std::string& top = parts.front();
  const bool nested = parts.size() > 2;
  if (top == "sounds" || top == "fonts.json" || (top == "texts" && nested)) return "";
  if ((top == "rigs" || top == "art") && nested) return parts[1];
  if (top == "levels" || top == "fonts") return top;
  if (top == "effects") return "vfx";
  return "configs";
}

// Term by term, in the layout that the locale server speaks too: [[text], term].
json ReadTerms(const fs::path& folder) {
  json terms = json::object();
  std::map<std::string, fs::path> definedIn;
  for (const fs::path& file : FilesUnder(folder, ".json")) {
    // Watches the keys go by, because the parser would quietly keep the last of two in one file.
    const json texts = ParseFile(file, [&](int, json::parse_event_t event, json& parsed) {
      if (event != json::parse_event_t::key) return true;
      if (const auto [first, isNew] = definedIn.emplace(parsed, file); !isNew)
        throw std::runtime_error(fmt::format("the term {} is also in {}", first->first, first->second.string()));
      return true;
    });
    for (const auto& [term, text] : texts.items()) {
      if (!text.is_string()) throw std::runtime_error(fmt::format("{}: {} is not a text", file.string(), term));
      terms[term] = json::array({json::array({text}), term});
    }
  }
  return terms;
}

json NameOfLanguage(const fs::path& catalogue, const std::string& code) {
  if (fs::exists(catalogue))
    for (const json& language : ParseFile(catalogue))
      if (language.at("Code") == code) return language.at("Name");
  return code == "en" ? "English" : code;
}

fs::path FindLanguageCatalogue(const fs::path& sources) {
  const auto found = FilesUnder(sources, "/languages.json");
  return found.empty() ? fs::path() : found.front();
}

}  // namespace

void BakeData(const Job& job) {
  for (const fs::path& file : FilesUnder(job.Sources, ".json")) {
    const std::string group = GroupOf(file.lexically_relative(job.Sources));
    if (group.empty()) continue;
    ParseFile(file);  // A slip of the pen fails the build, not the game.
    job.Out.AddFile(group, "texts", file.filename(), ReadFile(file));
  }
}

void BakeLanguages(const Job& job) {
  const fs::path catalogue = FindLanguageCatalogue(job.Sources);
  for (const fs::path& folder : FoldersIn(job.Sources / "texts")) {
    const std::string code = folder.filename();
    const json language = json::array({code, NameOfLanguage(catalogue, code)});
    std::string bytes;
    json::to_msgpack(json::array({ReadTerms(folder), json::array({language})}), bytes);
    job.Out.AddFile("languages", "texts", code + ".bytes", bytes);
  }
}

void BakeFonts(const Job& job) {
  const fs::path list = job.Sources / "fonts.json";
  if (!fs::exists(list)) return;
  const json fonts = ParseFile(list);
  for (const auto& [name, installedAs] : fonts.items()) {
    const fs::path fileName = installedAs.get<std::string>();
    const auto found = FilesUnder("/usr/share/fonts", "/" + fileName.string());
    if (found.empty()) throw std::runtime_error(fmt::format("the font {} is not installed", fileName.string()));
    job.Out.AddFile("fonts", "fonts", name + fileName.extension().string(), ReadFile(found.front()));
  }
}

}  // namespace bw::bake
