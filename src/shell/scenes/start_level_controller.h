// Reads a level file and leaves it in the player record, for the run scene to build the next run from.
#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "shell/logging/logger.h"

namespace bw {
class IFileSystem;
}
namespace bw::Game {
class LocationController;
}

namespace bw::Core {

class ABTestController;
class IConfigsController;
class IResourceManager;
class IUserController;

class StartLevelController : public Scoped {
 public:
  // These three throw when the level is missing or malformed. The next level is that of the current location, or
  // the first run's own.
  Task<bool> LoadNextLevel();
  Task<> LoadLevelByIndex(int levelIndex);
  Task<bool> LoadLevelById(std::string levelId);
  // For a built-in name or an absolute path. Logs a failure and answers false.
  Task<bool> TryLoadLevelByNameOrPath(std::string levelName);

  // Tries "forest_b", then "forest.json", then the file named by the index.
  Task<std::optional<std::string>> GetLevelSource(std::string levelURL, int levelIndex);
  // The level's name in the player's test branch, and that as a file name.
  std::string CheckABTest(const std::string& levelName) const;
  std::string HasDiffusionLevel(const std::string& levelName) const;

 private:
  Task<> Load(std::string levelName, int levelIndex);
  Task<std::optional<std::string>> ReadLevel(std::string name);
  void Install(const std::string& levelSource, const std::string& name);

  Inject<IResourceManager> _resourceManager;
  Inject<IUserController> _userController;
  Inject<IConfigsController> _configsController;
  Inject<ABTestController> _abTestController;
  Inject<Game::LocationController> _locationController;
  Inject<IFileSystem> _files;
  TypedLogger<StartLevelController> _logger;
};

}  // namespace bw::Core
