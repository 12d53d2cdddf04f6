// What start-up itself relies on: the new player's record, the test branches, the templates' groups and the locations.
#include "abilities/characters/character_data.h"
#include "check/content.h"
#include "progression/mechanics/mechanic_type.h"
#include "state/config/ab_test_controller.h"
#include "state/config/location_models.h"
#include "state/config/model_files.h"

namespace bw::check {
namespace {

using namespace Core;

// `where` names the record: "state" outside any test branch, or the file of a branch laid over "state".
void CheckRecord(Content& content, const UserData& user, const std::string& where) {
  // What start-up and the home screen cannot do without, as a save is held to it.
  const std::pair<const char*, bool> parts[]{
      {"GameData", user.GameData != nullptr},
      {"CharacterData", user.CharacterData != nullptr},
      {"UpgradesData", user.UpgradesData != nullptr},
      {"UserCurrencyData", user.UserCurrencyData != nullptr},
      {"LanguagesData", user.LanguagesData != nullptr},
      {"StatisticData", user.StatisticData != nullptr},
      {"AchievementsData", user.AchievementsData != nullptr},
      {"DailyQuestsData", user.DailyQuestsData != nullptr},
      {"EnergyData", user.EnergyData != nullptr},
  };
  for (const auto& [member, present] : parts) content.Expect(present, where + ": " + member, "it is missing");
  content.Expect(user.OpenMechanicsData && user.OpenMechanicsData->Contains(Game::MechanicType::Home),
                 where + ": OpenMechanicsData", "Home must be open");
  if (user.UserCurrencyData) {
    for (const auto& [type, entry] : user.UserCurrencyData->Currencies) {
      content.Expect(entry.type == type, Format("{0}: Currencies.{1}", where, type), "its type differs from its key");
    }
  }
  if (!user.CharacterData) return;
  for (const Game::StatName stat : EnumValues<Game::StatName>()) {
    content.ExpectId(where + ": BaseStatsData", stat, user.CharacterData->BaseStatsData, "stat");
  }
}

void CheckNewPlayer(Content& content) { CheckRecord(content, *content.State, "state"); }

// A branch's file is read only on the devices of that branch, so nobody else would notice a fault in it.
void CheckBranchFile(Content& content, const std::string& config, const std::string& name) {
  const auto file = std::ranges::find(ModelFiles(), config, &ModelFile::Name);
  if (file != ModelFiles().end()) {
    SystemModel scratch;
    content.Read(name, [&](const std::string& text) { file->Load(scratch, text, name); });
  } else if (config == "fill_state") {
    // A new player of the branch starts from this record instead of the one "new player" holds to its rules.
    if (const Ptr<UserData> user = content.NewPlayer(name)) CheckRecord(content, *user, name);
  } else {
    // The game follows no test branch of the levels, so there is no file of one to read.
    content.Expect(config == "levels", "ab_test: configs", "there is no file " + config);
  }
}

void CheckTestBranches(Content& content) {
  constexpr int SlotsInUserId = 16;
  std::vector<std::string> tested;
  for (const ABTestGroupModel& test : content.Config.ABTestModel->activeTests) {
    content.Expect(test.slot >= 0 && test.slot < SlotsInUserId, "ab_test: slot",
                   Format("there is no slot {0}", test.slot));
    for (const std::string& config : test.configs) {
      tested.push_back(config);
      for (const std::string& branch : test.branches) CheckBranchFile(content, config, config + branch);
    }
  }
  content.ExpectUnique("ab_test: configs", tested, std::identity());
}

void CheckTemplateGroups(Content& content) {
  for (const Prefab* prefab : content.Templates().All()) {
    content.Expect(ParseEnum<ResourceGroup>(prefab->Group).has_value(), "the template " + prefab->Name,
                   Format("there is no asset group \"{0}\"", prefab->Group));
  }
}

void CheckLocations(Content& content) {
  const auto& locations = content.Config.LocationsModel->Locations;
  content.ExpectUnique("locations: Index", locations, &LocationModel::Index);
  for (const LocationModel& location : locations) content.ExpectTerm("locations: NameKey", location.NameKey);

  content.Expect(!content.Board.Locations.empty(), "game: Locations", "there are none");
  for (int position = 0; const ConfLocation& location : content.Board.Locations) {
    const std::string where = Format("game: Locations[{0}]", position);
    content.Expect(location.Index == position++, where, "its Index differs from its position");
    content.ExpectText(where + ".LevelConfig", location.LevelConfig, "levels");
    if (!location.NameKey.empty()) content.ExpectTerm(where + ".NameKey", location.NameKey);
  }
}

const Rows<Rule> StartRules{
    {"new player", CheckNewPlayer},
    {"test branches", CheckTestBranches},
    {"template groups", CheckTemplateGroups},
    {"locations", CheckLocations},
};

}  // namespace
}  // namespace bw::check
