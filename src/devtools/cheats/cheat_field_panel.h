// The cheat strip over the board: a move of so many steps, an event by its id, an elixir by its type. It is up while
// the dice can be rolled, because none of the three may begin in the middle of a move.
#pragma once

#include "devtools/console/dev_widgets.h"
#include "engine/core/inject.h"
#include "engine/ui/text_field.h"

namespace bw {
class IPreferences;
}
namespace bw::Game {
class DiceController;
class IElixirsController;
class IGamePlayController;
}  // namespace bw::Game

namespace bw::Core {

class CheatFieldPanel final : public Component {
 public:
  // The preference that holds the event id typed last.
  static constexpr const char* DEBUG_INPUT_KEY = "DicePanel_DebugInput";

  struct Parts {
    Ref<Node> debugPanel;
    Ref<ui::TextField> diceInputField, debugInputField;
    Ref<ui::Button> debugButton;
    Ref<Dropdown> elixirsDropdown;
    Ref<ui::Button> activateElixirButton;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RollTyped(const std::string& text);
  void DebugEventClick();
  void AddElixirClick();

  Inject<Game::IGamePlayController> _gamePlayController;
  Inject<Game::DiceController> _diceController;
  Inject<Game::IElixirsController> _elixirsController;
  Inject<IPreferences> _preferences;
  Parts _parts;
};

void BuildCheatFieldPanel(CheatFieldPanel& view, ui::Builder& ui);

}  // namespace bw::Core
