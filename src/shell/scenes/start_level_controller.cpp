/*
 * Finds the text of a level, parses it and puts the result in the player record. The loaders that
 * throw share Load, which gets the text from GetLevelSource with its chain of fallback names.
 * TryLoadLevelByNameOrPath reads exactly the file it is given through ReadLevel and turns a parse
 * error into false. Both ways end in Install, the one place that writes the record.
 */
#include "shell/scenes/start_level_controller.h"

#include <filesystem>

#include "engine/async/wait.h"
#include "engine/json/serialize.h"
#include "engine/platform/file_system.h"
#include "progression/locations/location_controller.h"
#include "run/level/core_model.h"
#include "run/level/level_data.h"
#include "shell/util/strings.h"
#include "state/config/ab_test_controller.h"
#include "state/config/conf_content.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {
namespace {

constexpr const char* Extension = ".json";

std::string LevelOf(const ConfLocation* location, int index) {
  if (!location) throw std::out_of_range(Format("game: there is no location {0}", index));
  return location->LevelConfig;
}

}  // namespace

Task<bool> StartLevelController::LoadNextLevel() {
  const UserGameData& progress = *_userController->User().GameData;
  const int levelIndex = progress.CurrentLocation()->Index;
  // The first run takes its level from the configuration and does not consult the location, but
  // levelIndex still serves as the fallback file name in GetLevelSource.
  const std::string levelName = progress.IsFirstRun ? _configsController->SystemModel().CoreModel->FirstLocConfig
                                                    : LevelOf(_locationController->CurrentConfLocation(), levelIndex);
  _logger.Log("Try to load next level : currentLevel = {0} levelName = {1}", levelIndex, levelName);
  co_await Load(levelName, levelIndex);
  _logger.Log("Level loaded");
  co_return true;
}

Task<> StartLevelController::LoadLevelByIndex(int levelIndex) {
  co_await Load(LevelOf(_locationController->GetConfLocationByIndex(levelIndex), levelIndex), levelIndex);
}

Task<bool> StartLevelController::LoadLevelById(std::string levelId) {
  // With index 0, the last file tried for an id that is not found is "0.json".
  co_await Load(levelId, 0);
  _logger.Log("Level loaded");
  co_return true;
}

Task<bool> StartLevelController::TryLoadLevelByNameOrPath(std::string levelName) {
  // Lower case is used for the comparison only: "Boss.JSON" stays as it is, while "Boss" becomes
  // "Boss.json".
  if (!ToLower(levelName).ends_with(Extension)) levelName += Extension;
  const auto text = co_await ReadLevel(levelName);
  try {
    if (text) Install(*text, levelName);
    co_return text.has_value();
  } catch (const std::exception& error) {
    _logger.LogError("Can't parse level file '{0}'. {1}", levelName, error.what());
    co_return false;
  }
}

Task<std::optional<std::string>> StartLevelController::GetLevelSource(std::string levelURL, int levelIndex) {
  auto text = co_await _resourceManager->GetConfigAsync(levelURL);
  // Each pass drops the last underscore and what follows, so the loop ends when none is left. For
  // "forest_hard_b" with index 3 the names tried are "forest_hard_b", "forest_hard.json",
  // "forest.json" and at last "3.json".
  while (!text && Contains(levelURL, "_")) {
    levelURL = StringExtensions::WithoutLastSuffix(levelURL) + Extension;
    text = co_await _resourceManager->GetConfigAsync(levelURL);
  }
  if (!text) text = co_await _resourceManager->GetConfigAsync(std::to_string(levelIndex) + Extension);
  co_return text;
}

std::string StartLevelController::CheckABTest(const std::string& levelName) const {
  // With a postfix of "_b", "forest" becomes "forest_b", a form that GetLevelSource can cut back
  // to the plain level.
  return levelName + _abTestController->GetConfigPostfix("levels");
}

std::string StartLevelController::HasDiffusionLevel(const std::string& levelName) const {
  return CheckABTest(levelName) + Extension;
}

Task<> StartLevelController::Load(std::string levelName, int levelIndex) {
  const auto text = co_await GetLevelSource(levelName, levelIndex);
  if (!text) throw std::runtime_error(Format("The level file \"{0}\" is missing", levelName));
  Install(*text, levelName);
}

Task<std::optional<std::string>> StartLevelController::ReadLevel(std::string name) {
  if (!std::filesystem::path(name).is_absolute()) {
    auto text = co_await _resourceManager->GetConfigAsync(name);
    if (!text) _logger.LogError("Can't find build-in level '{0}'", name);
    co_return text;
  }
  try {
    // Awaited inside the try, so an error thrown while reading on the worker is logged below and
    // ends as an empty result. The lambda has its own copy of the name.
    if (_files->FileExists(name)) co_return co_await RunOnWorker([&files = *_files, name] { return files.Read(name); });
    _logger.LogError("Can't find level file '{0}'", name);
  } catch (const std::exception& error) {
    _logger.LogError("Can't read level file '{0}'. {1}", name, error.what());
  }
  co_return std::nullopt;
}

void StartLevelController::Install(const std::string& levelSource, const std::string& name) {
  // Parsed into a new object and handed over only when that succeeds, so a malformed file leaves
  // the previous level in the record.
  const auto level = Make<Game::LevelData>();
  ReadJsonInto(levelSource, *level, name);
  _userController->User().LevelData = level;
}

}  // namespace bw::Core
