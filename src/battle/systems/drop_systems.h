// What comes of a fight once it is decided: the hero's pay, the drops on show, and the count of completed levels.
#pragma once

#include "engine/core/inject.h"
#include "run/scene/system.h"

namespace bw::Core {
class IUserController;
}
namespace bw::UI {
class DropsCanvas;
}

namespace bw::Game {

class ExpController;
class IElixirsController;
struct DieData;
struct DropData;
struct LevelData;

// Pays the fight's gold and experience when its enemy has died, unless the hero has too.
class CharacterDropSystem final : public ISystem {
 public:
  CharacterDropSystem(LevelData& levelData, ExpController& expController);

 private:
  void Pay(const DieData& death);

  LevelData& _levelData;
  ExpController& _expController;
  Inject<IElixirsController> _elixirsController;
};

// Lets every drop of the run's queue fly out of its enemy.
class EnemiesDropSystem final : public ISystem {
 public:
  EnemiesDropSystem(UI::DropsCanvas& dropsCanvas, LevelData& levelData);

 private:
  void Show(const DropData& drop);

  UI::DropsCanvas& _dropsCanvas;
  LevelData& _levelData;
};

// Starts the run without elixirs, and counts it as completed when it is won before it is lost.
class CompletedLevelSystem final : public ISystem {
 public:
  explicit CompletedLevelSystem(LevelData& levelData) : _levelData(levelData) {}
  void Start() override;
  void OnUpdate() override;
  // For the fight that wins the run. `Win` stays unset, because it would stop the figures that move behind the result.
  void CountWin() { Finish(); }

 private:
  void Finish();

  LevelData& _levelData;
  Inject<Core::IUserController> _userController;
  Inject<IElixirsController> _elixirsController;
  bool _isFinished = false;
};

}  // namespace bw::Game
