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

void CheckNewPlayer(Content& content) {
  const UserData& user = *content.State;
  content.Expect(user.LanguagesData != nullptr, "state: LanguagesData", "it is missing");
  content.Expect(user.StatisticData != nullptr, "state: StatisticData", "it is missing");
  content.Expect(user.OpenMechanicsData && user.OpenMechanicsData->Contains(Game::MechanicType::Home),
                 "state: OpenMechanicsData", "Home must be open");
  for (const auto& [type, entry] : user.UserCurrencyData->Currencies) {
    content.Expect(entry.type == type, Format("state: Currencies.{0}", type), "its type differs from its key");
  }
  for (const Game::StatName stat : EnumValues<Game::StatName>()) {
    content.ExpectId("state: BaseStatsData", stat, user.CharacterData->BaseStatsData, "stat");
  }
}

// A branch's file is read only on the devices of that branch, so nobody else would notice a fault in it.
void CheckBranchFile(Content& content, const std::string& config, const std::string& name) {
  const auto file = std::ranges::find(ModelFiles(), config, &ModelFile::Name);
  if (file != ModelFiles().end()) {
    SystemModel scratch;
    content.Read(name, [&](const std::string& text) { file->Load(scratch, text, name); });
  } else {
    content.Expect(config == "fill_state" || config == "levels", "ab_test: configs", "there is no file " + config);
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
