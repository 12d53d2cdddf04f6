// When a tutorial may start. Every test that a condition names must pass; an empty text names none.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "state/resources/resource_group.h"

namespace bw::Game {

BW_ENUM(StartConditionType, world, ui, custom, uiPanel);

// A question for the checker whose class is named by `type`.
struct CustomStartCondition {
  std::string type, param;
  BW_RECORD(type, param);
};

struct StartCondition {
  virtual ~StartCondition() = default;

  std::string tutorialNotCompleted, tutorialCompleted;
  // The scene that is open or opening, spelt exactly.
  std::string currentScene;
  StartConditionType type = StartConditionType::world;
  std::vector<Core::ResourceGroup> loadedExpansions;
  Ptr<CustomStartCondition> customStartCondition;
  // Counts only above 0.
  int maxInstallVersion = -1;
  bool checkInternet = false;
  BW_RECORD(tutorialNotCompleted, tutorialCompleted, currentScene, type, loadedExpansions, customStartCondition,
            maxInstallVersion, checkInternet);
};

// Tried on a change of scene, and when another tutorial ends.
struct WorldStartCondition final : StartCondition {
  bool enableInPreShow = false;
  BW_RECORD(Inherit<StartCondition>(this), enableInPreShow);
};

// Tried when the window `id` shows or hides.
struct UiStartCondition final : StartCondition {
  std::string id;
  bool onClose = false, preShow = false;
  BW_RECORD(Inherit<StartCondition>(this), id, onClose, preShow);
};

// Tried on the start signal of that name.
struct CustomEventStartCondition final : StartCondition {
  std::string eventName;
  BW_RECORD(Inherit<StartCondition>(this), eventName);
};

// Tried when the panel `id` shows or hides.
struct UiPanelStartCondition final : StartCondition {
  std::string id;
  bool onClose = false;
  BW_RECORD(Inherit<StartCondition>(this), id, onClose);
};

// Passes over a condition whose type is an unknown number. An unknown name, or no type, is an error.
struct TutorialStartConditionConverter {
  static void Read(const JsonIn& in, std::vector<Ptr<StartCondition>>& conditions);
};

}  // namespace bw::Game
