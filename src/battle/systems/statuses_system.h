// Gives every character on the stage a panel that follows it, and hands each status word to its character's panel.
#pragma once

#include "abilities/characters/character_controller.h"
#include "run/scene/system.h"

namespace bw::UI {
class StatusesCanvas;
class StatusPanel;
}  // namespace bw::UI

namespace bw::Game {

struct StatusTask;

class StatusesSystem final : public ISystem {
 public:
  StatusesSystem(LevelData& levelData, UI::StatusesCanvas& statusesCanvas);
  void OnUpdate() override;

 private:
  void GivePanel(const Ptr<IBaseCharacterController>& character);
  void TakePanel(const Ptr<IBaseCharacterController>& character);
  void AddTask(const StatusTask& task);

  LevelData& _levelData;
  UI::StatusesCanvas& _statusesCanvas;
  OrderedMap<Ptr<IBaseCharacterController>, Ref<UI::StatusPanel>> _charactersStatus;
};

}  // namespace bw::Game
