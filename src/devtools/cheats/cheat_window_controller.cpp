/*
 * Connects the widgets of the window to the cheat actions and keeps what they show up to date.
 * PrepareLinks subscribes the handlers once the parts are bound, and OnEnable refills the fields
 * and lists each time the node is activated. Number fields and one-shot buttons pass through two
 * helpers that act first and then close, and closing saves. The card and event lists are filtered
 * by id. EventIdChanged rebuilds the event descriptions in _events, from which UpdateEventView
 * then reads.
 */
#include "devtools/cheats/cheat_window_controller.h"

#include "devtools/cheats/cheat_actions.h"
#include "engine/async/loop.h"
#include "engine/core/strings.h"
#include "run/board/dice_controller.h"
#include "run/cards/card_model.h"
#include "run/level/level_data.h"
#include "run/level/models_controller.h"
#include "services/analytics/statistic_data.h"
#include "state/config/conf_content.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/player/user_data.h"

namespace bw::Core {
namespace {

using Ids = std::vector<std::string>;

// Builds that have shown faults before.
const std::array<Ids, 3> BugSetups{
    Ids{"idPoisonWeapon1", "idPoisonWeapon2", "idSuperMAXHP1", "idBaseAttack1", "idPoisonRage1", "idHitsIceSpike1",
        "idHitsIceSpike2", "idSuperBaseAttack1", "idHitsFireball1"},
    Ids{"idFireWeapon1", "idHitsFireball1", "idHitsIceSpike1", "idHitsCurse1", "idRoundIceSpike1",
        "idSpeedfireFireWeapon1"},
    Ids{"idFireWeapon1", "idMelting1", "idSlowBurning1"},
};

// Keeps the ids that contain the filter, whatever the case: "spike" keeps "idHitsIceSpike1". An
// empty filter keeps them all. The list is taken by value, so the caller's own is not touched.
Ids Matching(Ids ids, const std::string& filter) {
  std::erase_if(ids, [&](const std::string& id) { return !Contains(ToLower(id), ToLower(filter)); });
  return ids;
}

Ids IdsOf(const CheatActions::Cards& cards) {
  Ids ids;
  for (const auto& card : cards) ids.push_back(card->Id);
  return ids;
}

// A generated enemy's id is its preset's and a cell number: "brass_bee_12".
std::string ViewOfEnemy(const std::string& id, int locationIndex) {
  // "brass_bee_12" splits into "brass", "bee" and "12", and the first two are joined again as
  // "brass_bee". This relies on preset ids having exactly two parts. An id with fewer gives an
  // empty view.
  const auto parts = Split(id, '_');
  if (parts.size() < 2) return "";
  const std::string presetId = Format("{0}_{1}", parts[0], parts[1]);
  for (const ConfEnemyCellPreset& preset : Resolve<IConfigurator>().Content().EnemyCells) {
    // The location must match as well as the preset id, and the first preset that fits both is
    // taken.
    if (preset.LocationIndex == locationIndex && preset.CellPresetId == presetId) return preset.ViewType;
  }
  return "";
}

// Maps the id of each event on the board to a short text: the view for enemies, the joined top
// views for mini-games and choices, the type for elixirs. Without a models controller the map is
// empty. Should two groups share an id, the later one's text stands.
OrderedMap<std::string, std::string> DescribeEvents(int locationIndex) {
  const LazyInject<Game::ModelsController> models;
  if (!models) return {};
  OrderedMap<std::string, std::string> events;
  for (const auto& [id, enemy] : models->EnemyModels) events[id] = ViewOfEnemy(id, locationIndex);
  for (const auto& [id, game] : models->MiniGameModels) events[id] = Join(game->TopViews, "");
  for (const auto& [id, choice] : models->EventModels) events[id] = Join(choice->TopViews, "");
  for (const auto& [id, elixir] : models->ElixirModels) events[id] = EnumName(elixir->Type);
  return events;
}

}  // namespace

void CheatWindowController::PrepareLinks() {
  BaseUIController::PrepareLinks();
  LinkFields();
  LinkButtons();
  LinkSearches();
}

// The window closes whether or not the text was a number; only a number is applied. Number cannot
// be deduced from a lambda, so callers name it, as in OnEntered<int>.
template <class Number>
void CheatWindowController::OnEntered(ui::TextField& field, std::function<void(Number)> apply) {
  field.EndedEditing.Subscribe(*this, [this, apply](const std::string& text) {
    if (const auto number = ParseNumber<Number>(text)) apply(*number);
    CloseWindow();
  });
}

// The action comes before the close because CloseWindow saves, and the save should hold what the
// action changed.
void CheatWindowController::OnClickThenClose(ui::Button& button, std::function<void()> action) {
  button.Clicked.Subscribe(*this, [this, action] {
    action();
    CloseWindow();
  });
}

void CheatWindowController::LinkFields() {
  OnEntered<int>(*_parts.goldField, [this](int gold) { _actions->AddGold(gold); });
  OnEntered<int>(*_parts.expField, [this](int exp) { _actions->AddExp(exp); });
  OnEntered<int>(*_parts.locationIndex, [this](int index) { LocationIndexChanged(index); });
  OnEntered<float>(*_parts.gameSpeed, Time::SetScale);
  // The run is looked up when the speed is entered, not when the field is linked, since a run may
  // begin or end in between. Outside a run the number is ignored.
  OnEntered<float>(*_parts.fightSpeed, [this](float speed) {
    if (const auto run = _actions->RunData()) run->TimeConfig.SetTimeMultiplier(speed);
  });
  OnEntered<float>(*_parts.statValue, [this](float value) { _actions->SetStat(SelectedStat(), value); });
  _parts.statsDropdown->Picked.Subscribe(*this, [this] { StatsChanged(); });
}

void CheatWindowController::LinkButtons() {
  _parts.closeButton->Clicked.Subscribe(*this, &CheatWindowController::CloseWindow);
  // Auto-play is switched in the console.
  _parts.autoPlayButton->Clicked.Subscribe(*this, &CheatWindowController::CloseWindow);
  // These two leave the window open and do not save through CloseWindow.
  _parts.dropState->Clicked.Subscribe(*this, [this] { _actions->DropState(); });
  _parts.copyUserId->Clicked.Subscribe(*this, [this] { _actions->CopyUserId(); });
  OnClickThenClose(*_parts.resetButton, [this] { ResetButtonClickHandler(); });
  OnClickThenClose(*_parts.winCompletedButton, [this] { _actions->Win(); });
  OnClickThenClose(*_parts.loseCompletedWindowButton, [this] { _actions->Lose(); });
  OnClickThenClose(*_parts.healthAndProtectionButton, [this] { _actions->MaxHpAndDef(); });
  OnClickThenClose(*_parts.healButton, [this] { _actions->FullHeal(); });
  OnClickThenClose(*_parts.levelUpButton, [this] { _actions->LevelUp(); });
  // Buttons and card sets are paired by index. A fourth set would need a fourth button, or at()
  // throws while the links are made.
  for (size_t variant = 0; variant < BugSetups.size(); ++variant) {
    OnClickThenClose(*_parts.addBugSetupButtons.at(variant), [this, variant] { AddBugSetup(variant); });
  }
}

void CheatWindowController::LinkSearches() {
  _parts.addCard.filter->Changed.Subscribe(*this, &CheatWindowController::AddCardIdChanged);
  _parts.addCard.button->Clicked.Subscribe(*this, [this] {
    // When the filter matches nothing there is no selection to add.
    if (_parts.addCard.dropdown->Options().empty()) return;
    _actions->AddCard(_parts.addCard.dropdown->Selected());
    RefreshCards();
  });
  _parts.removeCard.filter->Changed.Subscribe(*this, &CheatWindowController::RemoveCardIdChanged);
  _parts.removeCard.button->Clicked.Subscribe(*this, [this] {
    _actions->RemoveCard(_parts.removeCard.dropdown->Selected());
    RefreshCards();
  });
  _parts.event.filter->Changed.Subscribe(*this, &CheatWindowController::EventIdChanged);
  _parts.event.dropdown->Picked.Subscribe(*this, [this] { UpdateEventView(); });
  OnClickThenClose(*_parts.event.button, [this] { StartEvent(); });
}

// Runs at each opening, so the fields show the present state and not what was typed last time. The
// fight speed stays blank outside a run.
void CheatWindowController::OnEnable() {
  const auto run = _actions->RunData();
  _parts.gameSpeed->SetText(ToText(Time::Scale()));
  _parts.fightSpeed->SetText(run ? ToText(run->TimeConfig.TimeMultiplier()) : "");
  RefreshCards();
  _parts.event.filter->SetText("");
  EventIdChanged("");
  // The names have to be in the list before StatsChanged, which reads the selected one.
  _parts.statsDropdown->SetOptions(DevWidgets::NamesOf<Game::StatName>());
  StatsChanged();
  _parts.abTests->Load(_actions->User().StatisticData->UserId, Resolve<IConfigsController>().SystemModel().ABTestModel);
}

// Saves before it hides the node. Activating the node again brings the window back through
// OnEnable.
void CheatWindowController::CloseWindow() {
  _actions->Save();
  GetNode().SetActive(false);
}

// The index counts from 0 here, unlike the console's location number, which starts at 1. With 12
// locations 0 to 11 are accepted and the rest ignored.
void CheatWindowController::LocationIndexChanged(int index) {
  if (index >= 0 && index < std::ssize(_actions->User().GameData->LocationsData)) _actions->MoveToLocation(index);
}

// Turns the selected name back into its enum value. The list is filled with the names of the same
// enum; value() throws if the text is none of them, so the list must be filled before this is
// called.
Game::StatName CheatWindowController::SelectedStat() const {
  return ParseEnum<Game::StatName>(_parts.statsDropdown->Selected()).value();
}

// Without a hero there is no stat to read, so the field is blanked.
void CheatWindowController::StatsChanged() {
  _parts.statValue->SetText(_actions->Hero() ? ToText(_actions->Stat(SelectedStat())) : "");
}

void CheatWindowController::AddCardIdChanged(const std::string& filter) {
  _parts.addCard.dropdown->SetOptions(Matching(IdsOf(_actions->VacantCards()), filter));
}

void CheatWindowController::RemoveCardIdChanged(const std::string& filter) {
  _parts.removeCard.dropdown->SetOptions(Matching(IdsOf(_actions->HeldCards()), filter));
}

// Clears both filters and calls both handlers outright, so the lists are read anew whether or not
// setting the text raises a change. Both are needed, because a card that leaves one list may enter
// the other.
void CheatWindowController::RefreshCards() {
  _parts.addCard.filter->SetText("");
  _parts.removeCard.filter->SetText("");
  AddCardIdChanged("");
  RemoveCardIdChanged("");
}

void CheatWindowController::AddBugSetup(size_t variant) {
  for (const std::string& id : BugSetups.at(variant)) _actions->AddCard(id);
}

// The descriptions are gathered again at each change of the filter, so the list follows the events
// now on the board. With an empty filter the text stays blank until an event is picked.
void CheatWindowController::EventIdChanged(const std::string& filter) {
  _events = DescribeEvents(_actions->User().GameData->CurrentLocationIndex);
  Ids ids;
  for (const auto& [id, description] : _events) ids.push_back(id);
  _parts.event.dropdown->SetOptions(Matching(std::move(ids), filter));
  filter.empty() ? _parts.eventView->SetText("") : UpdateEventView();
}

// The lookup gives null when the selection is not among the events, for instance when the filter
// left none; the text is then cleared.
void CheatWindowController::UpdateEventView() {
  const std::string* description = _events.Find(_parts.event.dropdown->Selected());
  _parts.eventView->SetText(description ? *description : "");
}

void CheatWindowController::StartEvent() {
  // An empty list has no id to start.
  if (_parts.event.dropdown->Options().empty()) return;
  Resolve<Game::DiceController>().DebugEvent(_parts.event.dropdown->Selected());
}

// The branches are worked out at the next start.
void CheatWindowController::ResetButtonClickHandler() {
  _actions->User().StatisticData->UserId = _parts.abTests->EditedUserId();
  // Both changes to the user must come before SaveAndQuit, so that they are part of what it saves.
  // The edited id is read from the inspector at the press.
  _actions->User().GameData->LocationsData.clear();
  _actions->SaveAndQuit();
}

}  // namespace bw::Core
