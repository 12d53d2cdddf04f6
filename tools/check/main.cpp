// Checks the baked content, or what a soft update would make of it: the files of the folder that is named (flat, as
// in the update's archive) in place of those of their names. Prints a line for each problem, and fails when there is
// one. With --texts it holds the text files as written to how they write a break mark, and --marks shows where the
// marks of a text file stand, for whoever writes them.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "check/content.h"
#include "check/rules/marks.h"
#include "platform/posix/disk.h"

int main(int argc, char** argv) try {
  std::string update, texts, marks;
  CLI::App app("Holds the content to the game's rules, and names the file and the key of every problem.");
  app.add_option("folder", update, "A soft update's files, in place of those of their names")
      ->check(CLI::ExistingDirectory);
  app.add_option("--texts", texts, "The text files as written (assets/texts), held to how they write a break mark")
      ->check(CLI::ExistingDirectory);
  app.add_option("--marks", marks, "Prints every text of this file with its break marks shown as |, and ends")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  if (!marks.empty()) {
    fmt::print("{}", bw::check::ShowBreakMarks(bw::Disk(".").Read(marks)));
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
