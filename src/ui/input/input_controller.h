// The input gate. Whoever needs the screen untouched for a while says so under their own name; the gate is open only
// while nobody does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"

namespace bw::UI {

BW_ENUM(InputSource, GameFieldProcessChest, GameFieldShakerPanel, CrossSceneLoader, WorldIconsController,
        QuestOrganizerController, BattlePassProgress, BankWindowWatchAd, BankWindowBuy, ActivateBooster, UnlockBoosters,
        HudMt, EndlessSale, QuitEvent, Scenario, MetaAnimation, Tutorial, CollectiblesProgressMT, CollectiblesReward,
        SkillEventAnim, EventHub, FoodQuest, CollectiblesMT, OrganizerWindowWatchAd, RewardCollectHelper,
        PreloseWindowAddMoves, LevelMt, BattlePassProcessPurchase, RaceWidget, Cheat);

class IInputModule {
 public:
  virtual ~IInputModule() = default;
  // Whether every touch is let through.
  virtual bool Active() const = 0;
  virtual void SetActive(bool active) = 0;
};

class IInputController {
 public:
  virtual ~IInputController() = default;
  virtual void SetInputEnabled(InputSource source, bool value) = 0;
  virtual bool GetInputEnabled() const = 0;
  // The names of the sources that hold the gate shut.
  virtual std::vector<std::string> InputBlockers() const = 0;
};

class InputController final : public IInputController {
 public:
  void SetInputEnabled(InputSource source, bool value) override;
  bool GetInputEnabled() const override { return _inputModule && _inputModule->Active(); }
  std::vector<std::string> InputBlockers() const override;

 private:
  Inject<IInputModule> _inputModule;
  OrderedMap<InputSource, bool> _inputSources;
};

}  // namespace bw::UI
