// What the cheats do to the player record and the run; the console and the older window both call these. Each is safe
// in any scene: one that needs a hero or a run does nothing without.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "abilities/characters/stat_name.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ref.h"
#include "state/wallet/currency_data.h"

namespace bw::Game {
class BaseCoreSceneBehaviour;
class CoreCharacterController;
struct CardModel;
struct LevelData;
}  // namespace bw::Game

namespace bw::Core {

class IConfigsController;
class ISceneFlowManager;
class IUserController;
struct UserData;

class CheatActions final : public Scoped {
 public:
  using Cards = std::vector<Ptr<Game::CardModel>>;

  // The scene of a run that is being played; the simulator's is none.
  Ref<Game::BaseCoreSceneBehaviour> RunScene() const;
  // The record of the current or the last run, and its hero. Null when there has been none.
  Ptr<Game::LevelData> RunData() const;
  Ptr<Game::CoreCharacterController> Hero() const;
  UserData& User() const;
  void Save() const;

  // The save
  // Wipes it and quits. The simulator, whose player is not the one on the disk, refuses.
  Task<> DropState();
  // Leaves a second for the save to be written.
  Task<> SaveAndQuit();
  void CopyUserId() const;
  // To the clipboard, and to "copy_state.json" beside the persistent-data folder.
  void CopyState() const;
  void ClearUserDailyQuestState() const;

  // The campaign
  Task<> StartLevel(std::string level);
  void MoveToLocation(int index) const;
  // Also opens every location up to that one.
  void SetLocation(int index) const;
  void AddCurrency(CurrencyData::Types type, int64_t amount) const;
  // To the wallet at home, else to the run's money.
  void AddGold(int64_t amount) const;
  void AllEquip() const;
  void MergeAllEquip() const;

  // The run
  void Win() const { ShowRunResult(true); }
  void Lose() const { ShowRunResult(false); }
  void DisableEnableDef() const;
  void AddExp(int amount) const;
  void LevelUp() const;

  // The hero. A stat that he lacks reads as 0, and is added when it is set.
  float Stat(Game::StatName name) const;
  void SetStat(Game::StatName name, float value) const;
  void FullHeal() const;
  void MaxHpAndDef() const;
  Cards HeldCards() const;
  // Those of the configuration, placeholders last, that he does not hold.
  Cards VacantCards() const;
  void AddCard(const std::string& cardId) const;
  void RemoveCard(const std::string& cardId) const;

 private:
  void ShowRunResult(bool isWon) const;

  Inject<IUserController> _userController;
  Inject<IConfigsController> _configsController;
  Inject<ISceneFlowManager> _flowManager;
  // The game goes on for a moment after the wipe, and its views still refer to the old record.
  Ptr<UserData> _droppedRecord;
};

}  // namespace bw::Core
