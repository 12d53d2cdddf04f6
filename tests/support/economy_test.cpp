#include "support/economy_test.h"

#include "economy/energy/energy_controller.h"
#include "economy/level_rewards/level_rewards_controller.h"
#include "economy/rewards/balance_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/shop/gacha_controller.h"
#include "engine/json/serialize.h"
#include "net/time/server_controller.h"
#include "platform/posix/disk.h"
#include "platform/posix/temp_folder.h"
#include "progression/collection/collection_window_service.h"
#include "progression/equipment/equip_controller.h"
#include "progression/locations/location_controller.h"
#include "progression/mechanics/open_icons_controller.h"
#include "progression/star_quests/quests_controller.h"
#include "progression/stats/stats_controller.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/config/location_models.h"
#include "state/locale/locale_controller.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw {
namespace {

using namespace Game;

// The smallest save the tests start from: empty wallet, statistics and mechanics, and round base
// stats that make percentages easy to check by hand.
constexpr const char* NewPlayer = R"({
  "UserCurrencyData": {}, "StatisticData": {}, "OpenMechanicsData": {},
  "CharacterData": {"BaseStatsData": {"Damage": 100, "MaxHealth": 200, "Protection": 0}}})";

// Model is deduced from the configuration field, so the field passed in decides how the JSON is
// read.
template <class Model>
void Load(Ptr<Model>& model, std::string_view json) {
  ReadJsonInto(json, model);
}

// The tables refer to each other by id, for example the sword to "a" and "plus". LinkEquipment
// therefore comes last, after the tables are filled.
void LoadEquipment(Core::SystemModel& config) {
  Load(config.PowerModifiersModel, R"({"PowerModificators": {"Damage": 1, "MaxHealth": 0.5, "Protection": 1}})");
  // The axe leaves out the icon, skin and rarity table, so it covers items with optional parts
  // missing.
  Load(config.EquipsConfig, R"({"Configs": {
    "sword": {"Id": "sword", "Icon": "sword_icon", "Slot": "Weapon", "Skin": "blade", "LimitConfig": "a",
              "ProgressionConfig": "a", "PriceConfig": "a", "RarityConfig": {"Uncommon": "plus", "Rare": "times"}},
    "axe": {"Id": "axe", "Slot": "Weapon", "LimitConfig": "a", "ProgressionConfig": "a", "PriceConfig": "a"}}})");
  Load(config.EquipProgressionConfig, R"({"Configs": {"a": {"Levels": [
    {"Level": 1, "Values": {"Damage": 10, "CritChance": 0.05}}, {"Level": 2, "Values": {"Damage": 20}},
    {"Level": 3, "Values": {"Damage": 30}}, {"Level": 4, "Values": {"Damage": 40}},
    {"Level": 5, "Values": {"Damage": 50}}]}}})");
  // Level 1 has no price. The rune prices 1, 300 and 4000 share no digit position, so a sum tells
  // which levels were paid: 4301 is all three, 301 is levels 2 and 4. Level 3 costs another
  // currency.
  Load(config.EquipPriceConfig, R"({"Configs": {"a": {"LevelPrices": [
    {"Level": 2, "PriceItem": {"type": "Runes", "Value": 1}}, {"Level": 3, "PriceItem": {"type": "Hard", "Value": 20}},
    {"Level": 4, "PriceItem": {"type": "Runes", "Value": 300}},
    {"Level": 5, "PriceItem": {"type": "Runes", "Value": 4000}}]}}})");
  // The caps are levels 2, 4 and 5, and the last has no price because no cap follows it.
  Load(config.EquipLimitConfig, R"({"Configs": {"a": {"Limits": [
    {"Id": 0, "Level": 2, "PriceItem": {"type": "Scrolls", "Value": 5}},
    {"Id": 1, "Level": 4, "PriceItem": {"type": "Scrolls", "Value": 60}}, {"Id": 2, "Level": 5}]}}})");
  Load(config.EquipRarityConfig, R"({"Configs": {"plus": {"Stat": "Damage", "Formula": "Plus", "Value": 10},
                                                 "times": {"Stat": "Damage", "Formula": "Multiply", "Value": 0.5}}})");
  Load(config.EquipRarityStatsMultiplier, R"({"Common": 1, "Uncommon": 1.15, "Rare": 2, "Epic": 3})");
  LinkEquipment(config);
}

void LoadEconomy(Core::SystemModel& config) {
  Load(config.EnergyModel, R"({"EnergyMaximum": 10, "EnergyRegenPeriodInSeconds": 600, "StartGameEnergyPrice": 3})");
  // Each chest gives a different kind of reward, so the reward alone tells which chest was opened.
  Load(config.ShopModel, R"({"CommonChest": {"GuaranteeNumber": 10, "GuaranteeChest": "prize",
    "Chests": [{"ChestId": "coins", "Weight": 3}, {"ChestId": "gear", "Weight": 1}]}})");
  Load(config.ChestRewardsModel, R"({"Chests": [
    {"Id": "coins", "Items": [{"Weight": 2, "Reward": {"rewards": [{"Type": "gold", "Value": 5}]}},
                              {"Weight": 1, "Reward": {"rewards": [{"Type": "runes", "Value": 5}]}}]},
    {"Id": "gear", "Items": [{"Weight": 1, "Reward": {"rewards": [{"Type": "equip", "Id": "axe", "Rarity": 1}]}}]},
    {"Id": "prize", "Items": [{"Weight": 1, "Reward": {"rewards": [{"Type": "gems", "Value": 50}]}}]}]})");
  // Listed from location 2 down to 0, so position in the list and LocationIndex differ at both
  // ends.
  Load(config.LocationsRewardsModel, R"({"LocationsRewards": [
    {"LocationIndex": 2, "RewardIndex": 0, "ProgressPercent": 0}, {"LocationIndex": 1, "ProgressPercent": 0.5},
    {"LocationIndex": 0, "ProgressPercent": 1}]})");
}

void LoadProgression(Core::SystemModel& config) {
  // Only "Medium" has a weight above 0, which leaves a weighted draw one outcome: 2 runes.
  Load(config.UpgradesModel, R"({
    "Upgrades": [{"Cost": 10, "AttackValue": 2, "HPValue": 20, "DefValue": 1, "Amount": 10}],
    "Ranks": [{}, {"AttackValue": 7, "HPValue": 70, "DefValue": 3}],
    "Checkpoints": [{"Level": 10, "Rewards": {
      "Small": {"Weight": 0, "Reward": {"rewards": [{"Type": "gold", "Value": 1}]}},
      "Medium": {"Weight": 1, "Reward": {"rewards": [{"Type": "runes", "Value": 2}]}},
      "Big": {"Weight": 0, "Reward": {"rewards": [{"Type": "gems", "Value": 3}]}}}}]})");
  // The task "all" counts completed dailies, so finishing another task can move it too. Only
  // "gold" has a reward.
  Load(config.DailyQuestsModel, R"({"RefreshTimeInSeconds": 3600, "MaxQuestsToShow": 4, "Tasks": [
    {"Id": "gold", "Type": "TodayUseGold", "Count": 100, "Reward": {"rewards": [{"Type": "gems", "Value": 7}]}},
    {"Id": "chests", "Type": "TodayOpenChests", "Count": 20}, {"Id": "time", "Type": "TodayGameplayTime", "Count": 120},
    {"Id": "all", "Type": "TodayCompleteDailies", "Count": 1}]})");
  // Three tasks count killed enemies, with another type between them. Their counts go 10, 50, 5,
  // so a later task can ask for less than an earlier one, and only "kill2" is cumulative.
  Load(config.AchievementsModel, R"({"Tasks": [
    {"Id": "epic", "Type": "TotalGetEpicEquipment", "Count": 1},
    {"Id": "kill1", "Type": "TotalKillEnemies", "Count": 10, "Reward": {"rewards": [{"Type": "chest", "ChestId": "prize"}]}},
    {"Id": "toys", "Type": "TotalToysNumber", "Count": 1},
    {"Id": "kill2", "Type": "TotalKillEnemies", "Count": 50, "Cumulative": true},
    {"Id": "kill3", "Type": "TotalKillEnemies", "Count": 5}]})");
  Load(config.QuestSettingsModel, R"({"LocationIndexes": [0, 1, 2],
    "QuestModels": [{"Type": "LevelProgress", "Parameters": {"LevelProgress": 0.5}},
                    {"Type": "BossDefeatRounds", "Parameters": {"BossDefeatRounds": 5}},
                    {"Type": "HpComplete", "Parameters": {"HpComplete": 0.5}}],
    "Tasks": [{"Id": "one", "Stars": 1, "Reward": {"rewards": [{"Type": "gems", "Value": 9}]}}, {"Id": "six", "Stars": 6}]})");
  // SortIndex runs against the order of the list: CurseTree has 1 and Shop has 2, though Shop is
  // listed first.
  Load(config.MechanicConfig, R"({"Configs": [
    {"Type": "Shop", "MetaTab": "Shop", "CompletedTileIndex": 5, "SortIndex": 2, "ShowUnlock": true},
    {"Type": "Home", "CompletedTileIndex": -1},
    {"Type": "CurseTree", "OpenType": "Skills", "TreeType": "Curse", "Icon": "curse", "CompletedLocationIndex": 1,
     "CompletedTileIndex": -1, "SortIndex": 1, "ShowUnlock": true}]})");
  Load(config.CollectionModel, R"({"UnlockRewards": {"Epic": {"rewards": [{"Type": "gems", "Value": 25}]}}})");
}

// Keeps saves as strings in the fixture's list. Saving appends and Init parses the last one, so
// Saves must be set and hold at least one entry before Init runs.
struct StringSave final : Core::IUserController {
  Ptr<Core::UserData> GetState() const override { return State; }
  Task<> SaveUserData(bool, bool) override {
    Saves->push_back(State->Serialize());
    return {};
  }
  void Init() override { State = Core::UserData::Parse(Saves->back(), "save"); }
  void FillState() override {}
  void ValidateState() override {}
  bool Reset(Core::IResourceManager&) override { return false; }

  std::vector<std::string>* Saves = nullptr;
  Ptr<Core::UserData> State;
};

// The loading steps do nothing, because the constructor hands the finished model over through
// SetSystemModel.
struct GivenConfigs final : Core::IConfigsController {
  void Initialize() override {}
  void LoadConfigs() override {}
  void PrepareConfigs() override {}
};

struct GivenContent final : Core::IConfigurator {
  Task<> Init() override { return {}; }
  const Core::ConfContent& Content() const override { return Given; }

  Core::ConfContent Given;
};

// Reads the clock through a pointer on each call, so a test moves time by changing the fixture's
// number, with no restart. Now must be set before the first reading in seconds.
struct GivenTime final : Core::IServerController {
  void ApplicationStart() override {}
  void Init() override {}
  bool CheckInternet() const override { return true; }
  Task<bool> CheckInternetAsync(CancellationToken) override { return FromResult(true); }
  Core::UserTimeSync GetServerTimeInSeconds() const override { return {*Now, *Now, *Now, true}; }
  // Holds no time: only the reading in seconds follows the test's clock.
  Core::UserTimeSync GetServerTimeInMilliseconds() const override { return {}; }
  Task<bool> CheckServerTime() override { return FromResult(true); }
  void TrySyncTime() override {}
  int64_t CheatOffset() const override { return 0; }
  void SetCheatOffset(int64_t) override {}

  const int64_t* Now = nullptr;
};

// Appends events to the fixture's list instead of sending them, in the order they were raised.
struct WrittenStatistics final : Core::StatisticActionsController {
  void SendActionsEvent(const Core::ActionEvent& event) override { Events->push_back(event); }

  std::vector<Core::ActionEvent>* Events = nullptr;
};

// Passes requests for windows to a callback and shows nothing. OnRequest must be set first, since
// calling an empty std::function throws.
struct WrittenWindows final : UI::IViewManager {
  void Request(UI::Window window, std::any argument, UI::ShowOptions) override { OnRequest(window, argument); }
  void Hide(UI::Window) override {}
  void HideActiveWindow() override {}
  bool IsShowingAnyWindow() const override { return false; }
  void Hide(UI::UiPanel, bool) override {}
  void HidePanels(bool, const std::vector<UI::UiPanel>&) override {}
  void UpdatePanelsForCurrentScene() override {}
  bool ShowPanels() const override { return true; }
  void SetShowPanels(bool) override {}
  void SetActiveFlag(UI::LOCK_FLAGS, bool, bool) override {}
  // A reference cannot be null, so this throws where FindView can return nullptr.
  UI::SafeAreaComponent& SafeArea() const override { throw std::logic_error("There is no screen"); }
  UI::BaseUIController* FindView(UI::Window) const override { return nullptr; }
  UI::BaseUIController* FindView(UI::UiPanel) const override { return nullptr; }

  std::function<void(UI::Window, std::any)> OnRequest;
};

// The test raises its events.
struct StillScenes final : Core::ISceneFlowManager {
  // The scene stays Meta and is never loading, whatever switch is asked for.
  Core::Scene CurrentScene() const override { return Core::Scene::Meta; }
  Core::Scene PreviousScene() const override { return Core::Scene::Meta; }
  Core::Scene OpeningScene() const override { return Core::Scene::Meta; }
  bool IsLoading() const override { return false; }
  UI::BaseViewerController* GetCurrentScene() const override { return nullptr; }
  UI::LoaderWindow& GetLoader() const override { throw std::logic_error("There is no screen"); }
  Task<> SwitchSceneAsync(Core::Scene, bool, float, bool) override { return {}; }
  Task<> EndLoadAsync(Core::Scene) override { return {}; }
  Task<> InitAsync() override { return {}; }
  Task<> PrepareStartSceneAsync() override { return {}; }
  Task<> TryShowGDPRAsync() override { return {}; }
  void ShowStartScene() override {}
};

// The fold binds the controllers from left to right, in the order they are listed.
template <class... Controllers>
void BindControllers(Container& container) {
  (container.BindInterfacesAndSelf<Controllers>(), ...);
}

}  // namespace

// Folder stands before Files because Files takes its path, and members are built in this order and
// destroyed in reverse.
struct EconomyTest::Surroundings {
  TempFolder Folder;
  Disk Files{Folder.Path()};
  StringSave Save;
  GivenConfigs Configs;
  GivenContent Content;
  GivenTime Time;
  WrittenStatistics Statistics;
  WrittenWindows Windows;
  StillScenes Scenes;
};

// The list of saves starts with the new player, so the first Restart has something to parse.
EconomyTest::EconomyTest()
    : config(Make<Core::SystemModel>()), saves{NewPlayer}, _surroundings(std::make_unique<Surroundings>()) {
  LoadEquipment(*config);
  LoadEconomy(*config);
  LoadProgression(*config);
  // Three locations match the indexes 0 to 2 that the quests and location rewards name.
  SetLocationCount(3);
  _surroundings->Configs.SetSystemModel(config);
  // These pointers and the callback have to be in place before Restart, which reads the save and
  // wakes the controllers.
  _surroundings->Save.Saves = &saves;
  _surroundings->Time.Now = &now;
  _surroundings->Statistics.Events = &events;
  _surroundings->Windows.OnRequest = [this](UI::Window id, std::any argument) { windows.push_back({id, argument}); };
  Restart();
}

// Defined here, where Surroundings is a complete type, as unique_ptr needs to delete it.
EconomyTest::~EconomyTest() = default;

// Starts the game again from the last save. Progress that was not saved is lost, while the clock,
// the recorded events and the configuration carry over.
void EconomyTest::Restart() {
  Container& game = _game.emplace();
  game.BindInstance<IFileSystem>(_surroundings->Files);
  game.BindInstance<Core::IUserController>(_surroundings->Save);
  game.BindInstance<Core::IConfigsController>(_surroundings->Configs);
  game.BindInstance<Core::IConfigurator>(_surroundings->Content);
  game.BindInstance<Core::IServerController>(_surroundings->Time);
  game.BindInstance<Core::StatisticActionsController>(_surroundings->Statistics);
  game.BindInstance<UI::IViewManager>(_surroundings->Windows);
  game.BindInstance<Core::ISceneFlowManager>(_surroundings->Scenes);
  // These are the real classes under test; the bindings above supply what surrounds them.
  BindControllers<Core::LocaleController, RewardController, LocationController, UpgradesController, EquipController,
                  GachaController, QuestsController, DailyQuestsController, AchievementsController, EventsIconsManager,
                  BalanceController, StatsController, EnergyController, LevelRewardsController, OpenIconsController,
                  CollectionWindowService>(game);
  game.Build();
  Core::SetLocaleController(Resolve<Core::LocaleController>());

  // The player is loaded and brought up to date with the configuration before the lifecycle
  // events, so handlers of OnInit and OnAfterInit find a ready state.
  _surroundings->Save.Init();
  User().Update(*config);
  Core::LifecycleEvents::OnInit();
  Core::LifecycleEvents::OnAfterInit();
}

// Writes the current state itself, without going through SaveUserData, so the restart continues
// from this moment.
void EconomyTest::SaveAndRestart() {
  saves.push_back(User().Serialize());
  Restart();
}

// Ask again after a restart: Init puts a new UserData in place, and a reference taken earlier
// belongs to the old one.
Core::UserData& EconomyTest::User() const { return _surroundings->Save.User(); }

// Goes through the reward, as a grant in the game does, and not straight into the list. The result
// is the last item of Equips, so it relies on the reward appending there.
Ptr<EquipData> EconomyTest::GiveItem(const std::string& id, Rarity rarity, int level) {
  EquipReward reward;
  reward.Id = id;
  reward.Rarity = rarity;
  reward.Level = level;
  reward.Apply(User(), RewardSource::NONE);
  return Progress().EquipsData->Equips.back();
}

// Takes the inside of a JSON array, such as {"Type": "gems", "Value": 7}, with commas between
// several rewards. An empty string gives an empty list.
RewardModel EconomyTest::Rewards(const std::string& elements) {
  return FromJson<RewardModel>(R"({"rewards": [)" + elements + "]}");
}

// Filters a copy, so the recorded events stay for later checks and the matches keep their order.
std::vector<Core::ActionEvent> EconomyTest::Sent(std::string_view name, std::string_view action) const {
  auto matching = events;
  std::erase_if(matching, [&](const auto& event) { return event.name1.Value != name || event.action.Value != action; });
  return matching;
}

void EconomyTest::SetLocationCount(int count) {
  auto& locations = _surroundings->Content.Given.Locations;
  locations.resize(count);
  // Numbers the whole list again, so Index equals the position after growing as well as shrinking;
  // a count of 3 gives 0, 1 and 2.
  for (int index = 0; index < count; ++index) locations[index].Index = index;
}

}  // namespace bw
