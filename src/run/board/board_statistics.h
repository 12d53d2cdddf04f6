// Tells analytics what happens on the board, each time with the state of the run in progress.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "run/board/game_play_interface.h"

namespace bw::Core {
class IConfigurator;
class IUserController;
class StatisticActionsController;
struct ActionEvent;
}  // namespace bw::Core

namespace bw::Game {

class DiceController;
class IElixirsController;
class IQuestsController;
struct LevelData;

class BoardStatistics {
 public:
  void SendRunStart() const;
  // A roll, a win or a loss, with the pin on `cell`. Nothing is sent for a cell without an event.
  void SendBoardEvent(const std::string& actionName, const ICell& cell, int steps) const;
  void SendFeatureEvent(const CustomStata& stata, int tileIndex) const;

 private:
  LevelData& Run() const;
  Core::ActionEvent EventOfRun(const std::string& name, const std::string& action) const;
  void AddHeroStats(Core::ActionEvent& event) const;
  std::string GetElixirsForStata() const;

  Inject<Core::StatisticActionsController> _actionsController;
  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigurator> _configurator;
  Inject<DiceController> _diceController;
  Inject<IElixirsController> _elixirsController;
  Inject<IQuestsController> _questsController;
};

}  // namespace bw::Game
