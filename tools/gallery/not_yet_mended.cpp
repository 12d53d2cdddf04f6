/*
 * Turns each fault into a line that stays the same from run to run and sorts the faults by whether
 * the list holds that line. Weigh builds its lines with ListLine, which also makes the lines that
 * go into a rewritten list, so a change to the wording there leaves the lines already in the file
 * unmatched.
 */
#include "gallery/not_yet_mended.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace bw::gallery {
namespace {

// The closing colon and space keep one judging's prefix from matching a longer language name.
std::string Prefix(const Judging& judging) {
  return fmt::format("{} at {} x {} in {}: ", judging.Scene, judging.Shape.Width, judging.Shape.Height,
                     judging.Language);
}

}  // namespace

std::string ListLine(const Judging& judging, std::string_view fault) {
  std::string line(fault);
  // What hides or lies under words names them after its path, in quotes and in the language shown.
  if (const auto quote = line.find(" \""); quote != std::string::npos && line.back() == '"') line.erase(quote);
  // So "stands 57 px away from" becomes "stands away from", and a shift of a few pixels still
  // finds its line.
  static const std::regex distance(" stands [0-9]+ px away ");
  line = std::regex_replace(line, distance, " stands away ");
  // A line of the file holds one fault.
  std::ranges::replace(line, '\n', ' ');
  return Prefix(judging) + line;
}

std::vector<std::string> ReadList(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // Taken off before the test for an empty line, so that a file with Windows line ends reads the
    // same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

std::filesystem::path FaultsNotYetMendedFile() { return BW_FLOATING_FAULTS_NOT_YET_MENDED; }

const std::vector<std::string>& FaultsNotYetMended() {
  static const std::vector<std::string> list = ReadList(FaultsNotYetMendedFile());
  return list;
}

Verdict Weigh(const Judging& judging, const std::vector<std::string>& faults, const std::vector<std::string>& list) {
  const std::set<std::string> listed(list.begin(), list.end());
  // Several faults may shorten to one line, which then stands for them all.
  std::set<std::string> fallen;
  Verdict verdict;
  for (const std::string& fault : faults) {
    const std::string line = ListLine(judging, fault);
    fallen.insert(line);
    (listed.contains(line) ? verdict.NotYetMended : verdict.Faults).push_back(Prefix(judging) + fault);
  }
  const std::string prefix = Prefix(judging);
  // Lines of other scenes, shapes and languages are passed over, so judging a few scenes fails
  // none of the rest.
  for (const std::string& line : listed)
    if (line.starts_with(prefix) && !fallen.contains(line))
      verdict.Faults.push_back(prefix + "mended, so take its line out of " +
                               FaultsNotYetMendedFile().filename().string() + ": " + line.substr(prefix.size()));
  return verdict;
}

Verdict JudgeFloating(const Scene& scene, const Driver& game, Shape shape, std::string_view language) {
  return Weigh({scene.Name, shape, language}, FloatingFaultsOf(scene, game), FaultsNotYetMended());
}

}  // namespace bw::gallery
