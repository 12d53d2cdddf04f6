// The older cheat window. Beside much that the console has too, it edits the test branches, starts any event of the
// board, and hands out three fixed sets of cards. It is opened by activating its node, not by the view manager, and
// nearly everything in it saves and closes it.
#pragma once

#include "abilities/characters/stat_name.h"
#include "devtools/cheats/ab_test_inspector.h"
#include "engine/core/ordered_map.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {

class CheatActions;

class CheatWindowController final : public UI::BaseUIController {
 public:
  // A list that a field filters, and the button that acts on its selection.
  struct Search {
    Ref<ui::TextField> filter;
    Ref<Dropdown> dropdown;
    Ref<ui::Button> button;
  };
  struct Parts {
    Ref<ui::TextField> goldField, expField, locationIndex, fightSpeed, gameSpeed, statValue;
    Ref<Dropdown> statsDropdown;
    Search addCard, removeCard, event;
    Ref<ui::Label> eventView;
    Ref<ABTestInspector> abTests;
    Ref<ui::Button> closeButton, dropState, copyUserId, resetButton, winCompletedButton, loseCompletedWindowButton,
        healthAndProtectionButton, levelUpButton, healButton, autoPlayButton;
    std::array<Ref<ui::Button>, 3> addBugSetupButtons;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void CloseWindow();

 private:
  void PrepareLinks() override;
  void LinkFields();
  void LinkButtons();
  void LinkSearches();
  template <class Number>
  void OnEntered(ui::TextField& field, std::function<void(Number)> apply);
  void OnClickThenClose(ui::Button& button, std::function<void()> action);
  void OnEnable() override;

  void LocationIndexChanged(int index);
  Game::StatName SelectedStat() const;
  void StatsChanged();
  void AddCardIdChanged(const std::string& filter);
  void RemoveCardIdChanged(const std::string& filter);
  void RefreshCards();
  void AddBugSetup(size_t variant);
  void EventIdChanged(const std::string& filter);
  void UpdateEventView();
  void StartEvent();
  void ResetButtonClickHandler();

  Inject<CheatActions> _actions;
  Parts _parts;
  // The description of each, by id.
  OrderedMap<std::string, std::string> _events;
};

void BuildCheatWindow(CheatWindowController& view, ui::Builder& ui);

}  // namespace bw::Core
