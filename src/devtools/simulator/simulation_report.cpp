/*
 * Completes the figures of the battle reports and writes them to a CSV file in the game's folder.
 * Summarise works out one report's rates, averages and extremes, and must have run before the
 * report is saved, because saving only copies the fields. One table of columns drives both the
 * header and the rows, so the two cannot drift apart.
 */
#include "devtools/simulator/simulation_report.h"

#include <fmt/chrono.h>

#include <numeric>
#include <variant>

#include "engine/core/inject.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_system.h"

namespace bw::Core::SimulationReport {
namespace {

using Game::BattleReport;

// Ties a heading to a field of the report. The variant lists the field types allowed, and ToCsv
// picks the Cell overload by them, so a new type needs an entry here and an overload.
struct Column {
  std::string_view Name;
  std::variant<std::string BattleReport::*, int BattleReport::*, float BattleReport::*, bool BattleReport::*> Member;
};

// The order here is the order in the file. A new figure of a known type needs only a new line.
constexpr Column Columns[] = {
    {"EnemyId", &BattleReport::EnemyId},
    {"BattlesQuantity", &BattleReport::BattlesQuantity},
    {"WinRate", &BattleReport::WinRate},
    {"SumCharacterDamage", &BattleReport::SumCharacterDamage},
    {"AverageCharacterDamage", &BattleReport::AverageCharacterDamage},
    {"AverageEnemyDamage", &BattleReport::AverageEnemyDamage},
    {"SumEnemyDamage", &BattleReport::SumEnemyDamage},
    {"AverageCharacterMagicDamage", &BattleReport::AverageCharacterMagicDamage},
    {"SumCharacterMagicDamage", &BattleReport::SumCharacterMagicDamage},
    {"AverageEnemyMagicDamage", &BattleReport::AverageEnemyMagicDamage},
    {"SumEnemyMagicDamage", &BattleReport::SumEnemyMagicDamage},
    {"SumCharacterRageDamage", &BattleReport::SumCharacterRageDamage},
    {"SumEnemyRageDamage", &BattleReport::SumEnemyRageDamage},
    {"AverageHpAfterBattle", &BattleReport::AverageHpAfterBattle},
    {"MaxHpAfterBattle", &BattleReport::MaxHpAfterBattle},
    {"MinHpAfterBattle", &BattleReport::MinHpAfterBattle},
    {"AverageRounds", &BattleReport::AverageRounds},
    {"MaxRounds", &BattleReport::MaxRounds},
    {"MinRounds", &BattleReport::MinRounds},
    {"LoseCount", &BattleReport::LoseCount},
    {"WinCount", &BattleReport::WinCount},
    {"Complete", &BattleReport::Complete},
};

// Quotes a text only where a comma, quote, line break or outer space would be misread, and doubles
// the quotes inside: a"b becomes "a""b".
std::string Cell(const std::string& text) {
  const bool needsQuotes = text.find_first_of(",\"\r\n") != text.npos || text.starts_with(' ') || text.ends_with(' ');
  return needsQuotes ? '"' + ReplaceAll(text, "\"", "\"\"") + '"' : text;
}
std::string Cell(bool flag) { return flag ? "True" : "False"; }
std::string Cell(int number) { return fmt::to_string(number); }
// fmt ignores the locale here, so 0.75 stays 0.75 and no decimal comma can split the cell.
std::string Cell(float number) { return fmt::to_string(number); }

std::string Row(const auto& cellOf) {
  std::vector<std::string> cells;
  // emplace_back, because the header's cells are string views, which do not turn into strings
  // implicitly.
  for (const Column& column : Columns) cells.emplace_back(cellOf(column));
  return Join(cells, ",") + "\r\n";
}

// Adds up in double to lose less over many fights. The list must not be empty, or this is 0 / 0;
// Summarise sees to that.
float Average(const std::vector<float>& values) {
  return static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()));
}

// Shifts the time by the offset and formats it as if it were UTC: with an offset of 7200, 10:00
// UTC gives 12:00.
std::string LocalTime() {
  const auto& clock = Resolve<IClock>();
  return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                     fmt::gmtime(static_cast<std::time_t>(clock.UnixSeconds() + clock.UtcOffsetSeconds())));
}

}  // namespace

void Summarise(BattleReport& report) {
  report.CalcData();
  const int fights = report.WinCount + report.LoseCount;
  // Without fights there is nothing to divide by, and the maximum of an empty list is undefined.
  // The figures below then keep the values they had.
  if (fights == 0) return;

  // A fraction, not a percentage: 3 wins and 1 loss give 0.75. The casts keep the division from
  // being done in whole numbers.
  report.WinRate = static_cast<float>(report.WinCount) / static_cast<float>(fights);
  report.AverageHpAfterBattle = Average(report.HpAfterBattle);
  report.MaxHpAfterBattle = std::ranges::max(report.HpAfterBattle);
  report.MinHpAfterBattle = std::ranges::min(report.HpAfterBattle);
  report.AverageRounds = Average(report.Rounds);
  // Rounds are kept as floats for the average, but the extremes are whole columns.
  report.MaxRounds = static_cast<int>(std::ranges::max(report.Rounds));
  report.MinRounds = static_cast<int>(std::ranges::min(report.Rounds));
}

// With no reports the result is the header line alone.
std::string ToCsv(std::span<const BattleReport> reports) {
  std::string csv = Row([](const Column& column) { return column.Name; });
  for (const BattleReport& report : reports) {
    csv += Row([&](const Column& column) {
      return std::visit([&](auto member) { return Cell(report.*member); }, column.Member);
    });
  }
  return csv;
}

// For a bare name, not a path, as slashes are replaced too: "simulation 10:20:30.csv" becomes
// "simulation_10_20_30.csv". Letters are compared as unsigned, or the bytes of non-Latin text
// could count as control characters.
std::string SanitizeFileName(std::string fileName) {
  constexpr std::string_view Forbidden = " /\\:*?\"<>|";
  std::ranges::replace_if(
      fileName,
      [&](unsigned char letter) { return letter < ' ' || Forbidden.find(static_cast<char>(letter)) != Forbidden.npos; },
      '_');
  return fileName;
}

void SaveBattleReportsToCsv(std::span<const BattleReport> reports) {
  auto& files = Resolve<IFileSystem>();
  const std::string folder = files.GameFolder() + "/Reports";
  const std::string path = folder + "/" + SanitizeFileName(fmt::format("simulation {}.csv", LocalTime()));
  // The folder is created ahead of the write, as the first report may find none.
  files.CreateFolder(folder);
  files.Write(path, ToCsv(reports));
  Log::Info("CSV file saved at: " + path);
}

}  // namespace bw::Core::SimulationReport
