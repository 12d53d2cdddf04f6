/*
 * Lays out the older cheat window as one scrolling page and collects its widgets for the
 * controller. BuildCheatWindow makes the sheet, then passes the page and one Parts value through
 * four helpers, each of which adds its lines and fills in its share. The order of those calls is
 * the order down the page. Only then are the parts bound.
 */
#include "devtools/cheats/cheat_window_controller.h"

namespace bw::Core {
namespace {

using namespace DevWidgets;

// Shared by captions and search buttons, so that they line up from one line to the next.
constexpr float ButtonWidth = 190;

void Section(ui::Builder page, const std::string& title) { kit::Divider(page, kit::Raw(title)); }

// Puts a fixed-width caption before the field and returns only the field, which is what the caller
// stores in its parts.
ui::Builder Captioned(ui::Builder line, const std::string& name) {
  line.Label(name, Note).Width(ButtonWidth);
  return Entry(line, name).Grow();
}

// Built from left to right in the order of the initialisers. The list of matches grows by 2
// against the filter's 1, as ids can be long.
CheatWindowController::Search SearchLine(ui::Builder page, const std::string& name, const std::string& verb) {
  const auto line = Line(page).Named(name);
  return {.filter = Entry(line, "Filter").Grow(),
          .dropdown = Picker(line, "Found").Grow(2),
          .button = Key(line, verb).Width(ButtonWidth)};
}

void AddNumbers(ui::Builder page, CheatWindowController::Parts& parts) {
  // All three lines are made before anything is put in them, so this declaration sets their order
  // on the page.
  const auto amounts = Line(page), speeds = Line(page), stat = Line(page);
  parts.goldField = Entry(amounts, "Add gold").Grow();
  parts.expField = Entry(amounts, "Add exp").Grow();
  parts.locationIndex = Entry(amounts, "Location").Grow();
  parts.fightSpeed = Captioned(speeds, "Fight speed");
  parts.gameSpeed = Captioned(speeds, "Game speed");
  parts.statsDropdown = Picker(stat, "Stat").Grow(2);
  parts.statValue = Entry(stat, "Stat value").Grow();
}

void AddRunButtons(ui::Builder page, CheatWindowController::Parts& parts) {
  const auto hero = Line(page), run = Line(page);
  parts.healButton = Key(hero, "Heal").Grow();
  parts.healthAndProtectionButton = Key(hero, "Max HP & Def").Grow();
  parts.levelUpButton = Key(hero, "Level up").Grow();
  parts.winCompletedButton = Key(run, "Win", kit::Go).Grow();
  parts.loseCompletedWindowButton = Key(run, "Lose", kit::Danger).Grow();
  parts.autoPlayButton = Key(run, "Auto-play", kit::Dark).Grow();
}

void AddCardsAndEvents(ui::Builder page, CheatWindowController::Parts& parts) {
  Section(page, "Cards");
  parts.addCard = SearchLine(page, "VacantCards", "Add");
  parts.removeCard = SearchLine(page, "HeldCards", "Remove");
  const auto sets = Line(page);
  // Labels count from 1 while the index counts from 0, so "Bug setup 1" adds the set at index 0.
  for (size_t set = 0; set < parts.addBugSetupButtons.size(); ++set) {
    parts.addBugSetupButtons[set] = Key(sets, Format("Bug setup {0}", set + 1)).Grow();
  }
  Section(page, "Events");
  parts.event = SearchLine(page, "Events", "Start");
  // Starts empty; the controller writes the selected event's description here.
  parts.eventView = page.Label("", Note).Named("EventView");
}

void AddPlayer(ui::Builder page, CheatWindowController::Parts& parts) {
  Section(page, "A/B tests");
  parts.abTests = BuildABTestInspector(page);
  const auto line = Line(page);
  parts.copyUserId = Key(line, "Copy UserID").Grow();
  parts.resetButton = Key(line, "Apply id and quit", kit::Danger).Grow();
  parts.dropState = Key(line, "Drop state", kit::Danger).Grow();
}

}  // namespace

// The window is built hidden and shows once its node is activated, as the console's "Old Cheats"
// button does.
void BuildCheatWindow(CheatWindowController& view, ui::Builder& ui) {
  const auto sheet = Sheet(ui.Fill().Hidden(), "Old Cheats");
  const auto page = sheet.Scroll({.gap = theme::SmallGap}).Content();
  // The close button comes with the sheet and is found by name. The helpers must fill the other
  // parts, because the controller uses them unchecked when it links its handlers.
  CheatWindowController::Parts parts{.closeButton = sheet.Find("Close")};
  AddNumbers(page, parts);
  AddRunButtons(page, parts);
  AddCardsAndEvents(page, parts);
  AddPlayer(page, parts);
  view.Bind(std::move(parts));
}

}  // namespace bw::Core
