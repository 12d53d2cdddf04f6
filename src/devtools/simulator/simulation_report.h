// The result of a simulation: a CSV file with a row for each test battle.
#pragma once

#include <span>
#include <string>

#include "battle/outcome/battle_report.h"

namespace bw::Core::SimulationReport {

// Works out the damage figures, the win rate, and what health and rounds came to. Without fights all stay 0.
void Summarise(Game::BattleReport& report);

std::string ToCsv(std::span<const Game::BattleReport> reports);
// Blanks, and whatever some system forbids in a file's name, become underscores.
std::string SanitizeFileName(std::string fileName);
// Into "Reports" in the game's folder, under the local time.
void SaveBattleReportsToCsv(std::span<const Game::BattleReport> reports);

}  // namespace bw::Core::SimulationReport
