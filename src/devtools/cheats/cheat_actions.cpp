/*
 * The cheats reach the game through the player record, the configuration and the scene of the
 * current run. RunScene, RunData and Hero are the gates: they come back empty when there is
 * nothing to act on, and the actions on the run or the hero test them before they touch anything.
 * Changes to the record usually end in Save, while wiping and starting a level are coroutines that
 * wait for saves, scene switches or delays.
 */
#include "devtools/cheats/cheat_actions.h"

#include <filesystem>

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "battle/outcome/exp_controller.h"
#include "engine/async/wait.h"
#include "engine/platform/device.h"
#include "engine/platform/file_system.h"
#include "engine/platform/lifecycle.h"
#include "net/soft_update/soft_update_controller.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_controller.h"
#include "progression/tasks/task_records.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "services/analytics/statistic_data.h"
#include "services/analytics/statistic_data_access.h"
#include "shell/scenes/scene_flow.h"
#include "shell/scenes/start_level_controller.h"
#include "shell/version_origin.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "ui/views/view_manager.h"

namespace bw::Core {
namespace {

using namespace Game;

constexpr float SecondsBeforeQuit = 1, SecondsBeforeResult = 1;
constexpr float MostHealth = 1'000'000, MostProtection = 10'000;

}  // namespace

Ref<BaseCoreSceneBehaviour> CheatActions::RunScene() const {
  // Being in the Core scene is not enough; until the run has a hero there is no scene for the
  // cheats.
  if (_flowManager->CurrentScene() != Scene::Core || !Hero()) return {};
  return _flowManager->GetSceneController<BaseCoreSceneBehaviour>();
}

// Does not look at the current scene, so it can still answer at home, where RunScene is empty. A
// run without a hero counts as none.
Ptr<LevelData> CheatActions::RunData() const { return Hero() ? User().LevelData : nullptr; }

Ptr<CoreCharacterController> CheatActions::Hero() const {
  const Ptr<LevelData>& run = User().LevelData;
  return run ? run->LevelState.Character : nullptr;
}

UserData& CheatActions::User() const { return _userController->User(); }

// Does not wait for the result, unlike SaveAndQuit, which awaits the same call.
void CheatActions::Save() const { _userController->SaveUserData(true, true); }

Task<> CheatActions::DropState() {
  // The held record also marks a wipe under way, so a second call during the wait before quitting
  // does nothing.
  if (_flowManager->CurrentScene() == Scene::BattleSimulation || _droppedRecord) co_return;
  UserController::ClearState();
  // Must be taken before Reset, as the lines below still copy from it.
  _droppedRecord = _userController->GetState();
  if (_userController->Reset(Resolve<IResourceManager>())) {
    StatisticData& statistics = *User().StatisticData;
    statistics.UserId = StatisticDataAccess::GetGuid();
    User().Version = statistics.installVersion = VersionOrigin::GetIntAppVersion();
    statistics.installSoftVersion = SoftUpdateController::GetSoftUpdateVersion();
    // The new record carries on the old run, so RunData and Hero keep finding it until the game
    // quits.
    User().LevelData = _droppedRecord->LevelData;
  }
  co_await SaveAndQuit();
}

Task<> CheatActions::SaveAndQuit() {
  co_await _userController->SaveUserData(true, true);
  co_await Delay(SecondsBeforeQuit);
  Resolve<Lifecycle>().Quit();
}

void CheatActions::CopyUserId() const { Resolve<IDevice>().SetClipboard(User().StatisticData->UserId); }

void CheatActions::CopyState() const {
  // Serialised once, so that the clipboard and the file hold the same text.
  const std::string state = User().Serialize();
  Resolve<IDevice>().SetClipboard(state);
  auto& files = Resolve<IFileSystem>();
  files.Write(std::filesystem::path(files.PersistentDataFolder()).parent_path() / "copy_state.json", state);
}

void CheatActions::ClearUserDailyQuestState() const {
  // Touches the time alone; the quests themselves stay as they are here.
  if (User().DailyQuestsData) User().DailyQuestsData->UpdateTime = -1;
  Save();
}

// The level is taken by value because the coroutine uses it after its first suspensions, when a
// caller's string could be gone.
Task<> CheatActions::StartLevel(std::string level) {
  if (_flowManager->CurrentScene() == Scene::BattleSimulation) co_return;
  // No scene is switched to while it is open, so a run is left by way of home.
  if (RunScene()) {
    Resolve<UI::ViewManager>().CloseAllWindows();
    co_await _flowManager->SwitchSceneAsync(Scene::Meta);
    co_await WaitWhile([this] { return _flowManager->IsLoading(); });
  }
  // Closes windows again, for those opened on the way home and for a start made at home, which
  // skips the block above.
  Resolve<UI::ViewManager>().CloseAllWindows();
  User().GameData->IsFirstRun = true;
  co_await Resolve<StartLevelController>().LoadLevelById(level);
  co_await _flowManager->SwitchSceneAsync(Scene::Core);
}

void CheatActions::MoveToLocation(int index) const {
  UserGameData& progress = *User().GameData;
  progress.CurrentLocationIndex = index;
  // The furthest location never moves back: with 7 completed, moving to 3 keeps 7, and moving to 9
  // makes it 9.
  progress.MaxCompletedLocationIndex = std::max(progress.MaxCompletedLocationIndex, index);
  Save();
}

void CheatActions::SetLocation(int index) const {
  for (const auto& location : User().GameData->LocationsData) {
    // For index 3, the waves of locations up to and including 3 are reset; later ones keep theirs.
    // MoveToLocation then saves everything in one go.
    if (location->Index <= index) location->CompletedWaves = 0;
  }
  MoveToLocation(index);
}

void CheatActions::AddCurrency(CurrencyData::Types type, int64_t amount) const {
  UserCurrencyData& wallet = *User().UserCurrencyData;
  wallet.Add({type, amount}, "", RewardSource::CHEAT_WINDOW);
  // No coins fly whose landing would show the new balance.
  wallet.ReleaseDelayedCurrencies(RewardSource::CHEAT_WINDOW);
  Save();
}

void CheatActions::AddGold(int64_t amount) const {
  // AddCurrency saves by itself, hence the early return.
  if (_flowManager->CurrentSceneIsMeta()) return AddCurrency(CurrencyData::Types::Hard, amount);
  // The total is narrowed to int, so it has to fit in one.
  if (const auto run = RunData()) run->LevelState.SetMoney(static_cast<int>(run->LevelState.Money() + amount));
  Save();
}

void CheatActions::AllEquip() const {
  for (const auto& [id, model] : _configsController->SystemModel().EquipsConfig->Configs) {
    // Every configured id gets a new common item of level 1 that refers to its model in the
    // configuration.
    const auto item = Make<EquipData>(EquipData{.Id = id, .Level = 1, .Rarity = Rarity::Common, .EquipModel = model});
    User().GameData->EquipsData->AddNewItem(item, RewardSource::CHEAT_WINDOW, "cheat");
  }
  Save();
}

void CheatActions::MergeAllEquip() const {
  using Items = std::vector<Ptr<EquipData>>;
  auto& equipment = Resolve<EquipController>();
  // A copy of the list, since merging changes what the player owns.
  const Items owned = User().GameData->EquipsData->GetEquips();
  // The answer is ignored; this pass is run for the CanMerge flag that the grouping below reads,
  // and so has to come first.
  for (const auto& item : owned) equipment.CanMergeItem(*item);

  OrderedMap<std::string, Items> alike;
  for (const auto& item : owned) {
    // Items are alike when both id and rarity match, so the two together make the key.
    if (item->CanMerge) alike[Format("{0}/{1}", item->Id, item->Rarity)].push_back(item);
  }
  constexpr int Three = EquipController::ItemsPerMerge;
  for (const auto& [kind, items] : alike) {
    // Takes whole sets and leaves the rest: with three to a merge, seven alike items make two
    // merges and one stays. The groups are fixed beforehand, so merged results are not merged
    // further in the same call.
    for (auto first = items.begin(); items.end() - first >= Three; first += Three)
      equipment.MergeItems({first, first + Three}, false);
  }
}

void CheatActions::ShowRunResult(bool isWon) const {
  if (!RunScene()) return;
  Resolve<UI::ViewManager>().Show(UI::Window::CoreCompletedWindow, std::pair(isWon, true),
                                  {.delaySec = SecondsBeforeResult});
}

void CheatActions::DisableEnableDef() const {
  // A reference, so the flip lands in the configurator itself. The player record is not involved
  // and nothing is saved.
  bool& isDisabled = Resolve<IConfigurator>().AdditionalContent.DisableEnemyDef;
  isDisabled = !isDisabled;
}

void CheatActions::AddExp(int amount) const {
  if (const auto scene = RunScene()) scene->ExpController().AddExp(amount);
  Save();
}

void CheatActions::LevelUp() const {
  // Goes through AddExp, which looks up the scene again and saves.
  if (const auto scene = RunScene()) AddExp(static_cast<int>(scene->ExpController().ExpToNextLevelRemained()));
}

float CheatActions::Stat(StatName name) const {
  const Ptr<StatValue>* stat = Hero() ? Hero()->Data().BaseStatsData.Find(name) : nullptr;
  return stat ? (*stat)->Value() : 0;
}

void CheatActions::SetStat(StatName name, float value) const {
  if (Hero()) Hero()->StatsController().SetStat(name, value);
}

// Without a hero, Stat reads 0 and SetStat ignores it.
void CheatActions::FullHeal() const { SetStat(StatName::CurrentHealth, Stat(StatName::MaxHealth)); }

void CheatActions::MaxHpAndDef() const {
  // The maximum goes up first; the other way round, current health could stand above it for a
  // moment.
  SetStat(StatName::MaxHealth, MostHealth);
  SetStat(StatName::CurrentHealth, MostHealth);
  SetStat(StatName::Protection, MostProtection);
}

CheatActions::Cards CheatActions::HeldCards() const { return Hero() ? Hero()->Data().HoldCards : Cards(); }

CheatActions::Cards CheatActions::VacantCards() const {
  if (!Hero()) return {};
  const CardsModel& model = *_configsController->SystemModel().CardsModel;
  // The list is copied before anything is erased, which keeps the configuration whole. The card
  // models are still shared with it, so callers must not change them.
  Cards cards = model.Cards;
  std::ranges::copy(model.PlaceholderCards, std::back_inserter(cards));
  // Compared by id, not by pointer, so a held card counts even when it is a different object from
  // the configured one.
  for (const auto& held : HeldCards()) std::erase_if(cards, [&](const auto& card) { return card->Id == held->Id; });
  return cards;
}

void CheatActions::AddCard(const std::string& cardId) const {
  CardModel card;
  // Only the id is filled in; the other fields keep their defaults when the card is handed over.
  card.Id = cardId;
  if (const auto scene = RunScene()) scene->CardsController().TakeCard(card);
}

void CheatActions::RemoveCard(const std::string& cardId) const {
  const Cards held = HeldCards();
  const auto card = std::ranges::find(held, cardId, [](const auto& each) { return each->Id; });
  // RunData needs no test here: a held card was found, so there is a hero and hence a run. The
  // card is queued for removal, not taken from the hero's list directly.
  if (card != held.end()) RunData()->CardsManager.CardsNeedRemove.Add(*card);
}

}  // namespace bw::Core
