#include "check/rules/marks.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/json/json.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "platform/posix/disk.h"

namespace bw::check {
namespace {

namespace fs = std::filesystem;

// A Japanese line breaks anywhere in a paragraph without marks, so a text longer than a short label needs them.
constexpr size_t LongestUnmarked = 12;

// Words of the game that a player must read whole: a line that ends inside one reads as two words.
const char* const UnsplitWords[] = {"経験値", "ゴールド", "ジェム", "ルーン", "カギ",    "エネルギー",
                                    "体力",   "攻撃力",   "防御力", "会心",   "回避",    "ダメージ",
                                    "スキル", "宝箱",     "門番",   "装備",   "サイコロ"};

bool IsSpace(char32_t code) { return code == ' ' || code == '\n' || code == '\t' || code == U'\u3000'; }

std::u32string CodePoints(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += PopCodePoint(text);
  return codes;
}

// Whether `shown` holds `word` with a mark between two of its letters.
bool SplitsWord(std::u32string_view shown, std::u32string_view word) {
  for (size_t start = 0; start < shown.size(); ++start) {
    size_t at = start, letter = 0;
    bool marked = false;
    while (at < shown.size() && letter < word.size()) {
      if (letter > 0 && shown[at] == BreakMark) {
        marked = true;
      } else if (shown[at] == word[letter]) {
        ++letter;
      } else {
        break;
      }
      ++at;
    }
    if (letter == word.size() && marked) return true;
  }
  return false;
}

// What a mark in a Japanese text may not do, as the text shows: tags take no place in it.
std::vector<std::string> MisplacedMarks(std::u32string_view shown) {
  std::vector<std::string> faults;
  const size_t marks = std::ranges::count(shown, BreakMark);
  if (marks == 0 && shown.size() > LongestUnmarked) {
    faults.push_back(Format("it is longer than {0} characters and has no break mark, so a line may end inside a word",
                            LongestUnmarked));
  }
  if (marks == 0) return faults;
  if (shown.front() == BreakMark || shown.back() == BreakMark) faults.emplace_back("it opens or ends on a break mark");
  const auto anywhere = [&](auto pair) {
    for (size_t at = 0; at + 1 < shown.size(); ++at)
      if (pair(shown[at], shown[at + 1])) return true;
    return false;
  };
  if (anywhere([](char32_t here, char32_t next) { return here == BreakMark && next == BreakMark; }))
    faults.emplace_back("two break marks stand side by side");
  if (anywhere([](char32_t here, char32_t next) {
        return (here == BreakMark && IsSpace(next)) || (IsSpace(here) && next == BreakMark);
      }))
    faults.emplace_back("a break mark stands beside a space, where a line may break anyway");
  for (const char* word : UnsplitWords) {
    if (SplitsWord(shown, CodePoints(word))) faults.push_back(Format("a break mark splits the word \"{0}\"", word));
  }
  return faults;
}

std::u32string Shown(std::string_view text) {
  std::u32string shown;
  for (const Symbol& symbol : ParseMarkup(text).Symbols) shown += symbol.Code;
  return shown;
}

// Each string of a flat file of texts as written, escapes and all, with the key it belongs to.
template <class Visit>
void ForEachWrittenString(std::string_view json, Visit visit) {
  std::string_view key;
  for (size_t at = json.find('"'); at != json.npos; at = json.find('"', at)) {
    size_t end = at + 1;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    const std::string_view written = json.substr(at + 1, std::min(end, json.size()) - at - 1);
    const size_t next = json.find_first_not_of(" \t\r\n", end + 1);
    if (next != json.npos && json[next] == ':') key = written;
    visit(key, written);
    at = end + 1;
    if (at >= json.size()) break;
  }
}

}  // namespace

void CheckBreakMarks(Content& content, const std::string& code, const Core::LanguageSource& language) {
  for (const auto& [term, row] : language.Dictionary) {
    const std::string text = row.Languages.at(0).value_or("");
    const std::string where = Format("texts/{0}: {1}", code, term);
    if (code != "ja") {
      content.Expect(!Contains(text, BreakMarkBytes), where,
                     "it holds a break mark, which only Japanese texts have, as they write no spaces");
      continue;
    }
    for (const std::string& fault : MisplacedMarks(Shown(text))) content.Expect(false, where, fault);
  }
}

std::vector<std::string> FindRawBreakMarks(const fs::path& folder) {
  std::vector<std::string> problems;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  const Disk disk(folder);
  for (const fs::path& file : files) {
    const std::string name = Format("texts/{0}", file.lexically_relative(folder).string());
    ForEachWrittenString(disk.Read(file.string()), [&](std::string_view key, std::string_view written) {
      if (!Contains(written, BreakMarkBytes)) return;
      problems.push_back(
          Format("{0}: {1}: it holds a break mark as it is, which no one sees: write it \\u200b", name, key));
    });
  }
  // One line for a key, however many marks it holds.
  problems.erase(std::ranges::unique(problems).begin(), problems.end());
  return problems;
}

std::string ShowBreakMarks(std::string_view json) {
  const Json tree = Json::Parse(json, "texts");
  std::string shown;
  for (const JsonIn& text : JsonIn(tree, "texts").Members()) {
    shown += Format("{0}: {1}\n", text.Key(), ReplaceAll(text.String(), BreakMarkBytes, MarkSign));
  }
  return shown;
}

}  // namespace bw::check
