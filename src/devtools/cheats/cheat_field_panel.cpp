/*
 * Feeds typed or picked values straight into the running game: a step count to the dice, an event
 * id to the dice controller, an elixir type to the elixirs controller. OnCreate ties the widgets
 * handed over by Bind to their handlers, so Bind has to come first. After that OnUpdate shows or
 * hides the strip each frame according to the board's state.
 */
#include "devtools/cheats/cheat_field_panel.h"

#include "engine/platform/preferences.h"
#include "run/board/dice_controller.h"
#include "run/board/game_play_interface.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run_ui/dice/dice_panel.h"
#include "ui/views/view_manager.h"

namespace bw::Core {
namespace {

// False as well when there is no dice panel, which is tested first because the next call goes
// through the pointer.
bool BoardIsIdle() {
  const auto dice = UI::DicePanel::Find();
  return dice && dice->IsAvailable() && !Resolve<UI::IViewManager>().IsShowingAnyWindow();
}

}  // namespace

void CheatFieldPanel::OnCreate() {
  _parts.diceInputField->EndedEditing.Subscribe(*this, &CheatFieldPanel::RollTyped);

  _parts.debugInputField->SetText(_preferences->GetString(DEBUG_INPUT_KEY));
  _parts.debugInputField->EndedEditing.Subscribe(*this, [this](const std::string& id) {
    _preferences->SetString(DEBUG_INPUT_KEY, id);
    _preferences->Save();
  });
  _parts.debugInputField->Submitted.Subscribe(*this, [this] { DebugEventClick(); });
  _parts.debugButton->Clicked.Subscribe(*this, &CheatFieldPanel::DebugEventClick);

  _parts.elixirsDropdown->SetOptions(DevWidgets::NamesOf<Game::ElixirType>());
  _parts.activateElixirButton->Clicked.Subscribe(*this, &CheatFieldPanel::AddElixirClick);
}

void CheatFieldPanel::OnUpdate() { SetActive(_parts.debugPanel, BoardIsIdle()); }

// Text that is no number is dropped. The board is asked again, because it may have become busy
// since the strip was last updated.
void CheatFieldPanel::RollTyped(const std::string& text) {
  if (const auto steps = ParseNumber<int>(text); steps && BoardIsIdle()) _diceController->RollNext(*steps);
}

void CheatFieldPanel::DebugEventClick() { _diceController->DebugEvent(_parts.debugInputField->Text()); }

// The picked value is cast to the enum with no lookup by name, so the list's order must agree with
// the enum's values.
void CheatFieldPanel::AddElixirClick() {
  _elixirsController->ActivateElixir(static_cast<Game::ElixirType>(_parts.elixirsDropdown->Value()),
                                     _gamePlayController->CurrentCellID());
}

void BuildCheatFieldPanel(CheatFieldPanel& view, ui::Builder& ui) {
  using namespace DevWidgets;
  constexpr float FromTop = 270, StepsWidth = 150;
  ui.Fill();
  const auto strip = ui.Row({.gap = theme::SmallGap / 2})
                         .Named("Strip")
                         .Dock(ui::Top, RowHeight, {theme::SmallGap, FromTop, theme::SmallGap, 0})
                         .Group(0.85f);
  // The initialisers run in the order written, which places the widgets from left to right. The
  // strip starts hidden until OnUpdate first finds the board idle.
  view.Bind({.debugPanel = strip.Hidden(),
             .diceInputField = Entry(strip, "Steps").Width(StepsWidth),
             .debugInputField = Entry(strip, "Event id").Grow(),
             .debugButton = Key(strip, "Go"),
             .elixirsDropdown = Picker(strip, "Elixir").Grow(),
             .activateElixirButton = Key(strip, "Use")});
}

}  // namespace bw::Core
