// Checks the baked content, or what a soft update would make of it: the files of the folder that is named (flat, as
// in the update's archive) in place of those of their names. Prints a line for each problem, and fails when there is
// one. With --texts it holds the text files as written to how they write a break mark, and --marks shows where the
// marks of a text file stand, for whoever writes them. --ranges lists every number of the files that an update may
// replace, with the range that its member takes and its kind (real, whole, enum, the tag of a record's class, a map's
// key, or the keys of a map); --ranges SAVE, those of a player's save as the game reads it. --draws lists every list of
// the content that a draw picks from.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "check/content.h"
#include "check/rules/marks.h"
#include "engine/json/serialize.h"
#include "platform/posix/disk.h"

namespace {

// One line for each number, in the order in which the game reads them.
int ListRanges(const std::string& save) {
  if (save.empty()) {
    for (const std::string& line : bw::check::ListNumbers()) fmt::print("{}\n", line);
    return 0;
  }
  std::vector<std::string> lines;
  const bw::NumberWatch watch([&](const bw::JsonIn& in, const bw::NumberWatch::Range& range, std::string_view problem) {
    if (problem.empty()) lines.push_back(bw::NumberWatch::Line(in, range));
  });
  std::ifstream file(save, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error(fmt::format("{} cannot be read", save));
  bw::Core::UserData::Parse(text.str(), "state.json");
  for (const std::string& line : lines) fmt::print("{}\n", line);
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  std::string update, texts, marks, save;
  CLI::App app("Holds the content to the game's rules, and names the file and the key of every problem.");
  app.add_option("folder", update, "A soft update's files, in place of those of their names")
      ->check(CLI::ExistingDirectory);
  app.add_option("--texts", texts, "The text files as written (assets/texts), held to how they write a break mark")
      ->check(CLI::ExistingDirectory);
  app.add_option("--marks", marks, "Prints every text of this file with its break marks shown as |, and ends")
      ->check(CLI::ExistingFile);
  const CLI::Option* ranges =
      app.add_option("--ranges", save, "Lists every number of the content, or of this save, with its range, and ends")
          ->expected(0, 1);
  bool draws = false;
  app.add_flag("--draws", draws, "Lists every list of the content that a draw picks from, and ends");
  CLI11_PARSE(app, argc, argv);

  if (!marks.empty()) {
    fmt::print("{}", bw::check::ShowBreakMarks(bw::Disk(".").Read(marks)));
    return 0;
  }
  if (ranges->count() > 0) return ListRanges(save);
  if (draws) {
    for (const std::string& place : bw::check::ListDraws()) fmt::print("{}\n", place);
    return 0;
  }
  const bw::check::Overlay overlay = update.empty() ? bw::check::Overlay{} : bw::Core::ReadContentFolder(update);
  std::vector<std::string> problems = bw::check::FindProblems(overlay);
  if (!texts.empty()) std::ranges::move(bw::check::FindRawBreakMarks(texts), std::back_inserter(problems));
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  fmt::print("{} problems in the content\n", problems.size());
  return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
