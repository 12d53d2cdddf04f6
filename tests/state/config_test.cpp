/*
 * Checks how configuration goes from JSON text to model: which text serves a name, what the
 * player's A/B slots select, and how records are read and written. Tests of a whole configuration
 * fill softUpdate.Files first and then call the fixture's Load; the others ask Resources()
 * directly and may change the files between calls. Errors that a test provokes are collected with
 * TakeErrors and matched in order. The last four tests use no fixture and build or parse their
 * models on the spot.
 */
#include "economy/energy/energy_records.h"
#include "engine/json/deep_copy.h"
#include "engine/json/serialize.h"
#include "services/analytics/statistic_data.h"
#include "state/config/conf_content.h"
#include "state/config/inventory_items.h"
#include "state/config/location_models.h"
#include "state/resources/model_asset.h"
#include "state/state_test.h"
#include "tutorial/model/tutorial_model.h"

namespace bw::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Configuration : public StateTest {
 protected:
  // The player's first slot is 183 and the last 255.
  SystemModel& Load(const std::string& tests = "") {
    // Only the ab_test entry is replaced, so texts that a test put in Files beforehand still take
    // part in the load.
    softUpdate.Files["ab_test"] = R"({"activeTests": [)" + tests + "]}";
    auto& configs = Resolve<IConfigsController>();
    configs.Initialize();
    Users().Init();
    // The slots come from the bytes of this id: the first, B7, is 183 and the last, ff, is 255. It
    // has to be set before OnStateLoaded, and the branches must be known before LoadConfigs picks
    // its files.
    User().StatisticData->UserId = "B7000000-0000-0000-0000-0000000000ff";
    Resolve<ABTestController>().OnStateLoaded();
    configs.LoadConfigs();
    return configs.SystemModel();
  }
};

TEST_F(Configuration, TheUserIdChoosesTheBranchAndAMissingBranchFileFallsBack) {
  softUpdate.Files["energy_c"] = R"({"EnergyMaximum": 77})";
  // Slot 0 is listed twice: offers, named only in the first entry, ends without a postfix, while
  // shop gets _c from the second. Slot 15 names shop again and is reported as a duplicate, so _z
  // does not win. An id of 16 bytes has slots 0 to 15, which makes 16 an error.
  const SystemModel& model = Load(R"({"slot": 0, "configs": ["offers"], "branches": ["_a", "_b"]},
                                     {"slot": 0, "configs": ["energy", "shop"], "branches": ["_a", "_b", "_c"]},
                                     {"slot": 15, "configs": ["shop"], "branches": ["_z"]},
                                     {"slot": 16, "configs": ["bank"], "branches": ["_z"]})");
  const auto& tests = Resolve<ABTestController>();
  EXPECT_EQ(tests.GetUserGroup(), 255);
  EXPECT_EQ(tests.GetConfigPostfix("offers"), "");
  EXPECT_EQ(tests.GetConfigPostfix("shop"), "_c");
  // 77 stands only in energy_c, so it proves that the branch's text was read. The test supplies no
  // shop_c, and a shop model must still come out.
  EXPECT_EQ(model.EnergyModel->EnergyMaximum, 77);
  EXPECT_TRUE(model.ShopModel);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("duplicate config in another slot! Config: shop"),
                                        HasSubstr("Ab test not contains slot: 16")));
}

TEST_F(Configuration, AnEmptyModelKeepsWhatTheMainFileGave) {
  // Assigning the whole map leaves just these two texts. The energy file parses to null, which
  // must not wipe out the 5 that main gave; it is reported as an error instead.
  softUpdate.Files = {{"main", R"({"EnergyModel": {"EnergyMaximum": 5}})"}, {"energy", "null"}};
  EXPECT_EQ(Load().EnergyModel->EnergyMaximum, 5);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Model EnergyModel, with path: energy is empty")));
}

TEST_F(Configuration, AMalformedFileIsNamedWithItsKey) {
  softUpdate.Files["energy"] = R"({"EnergyMaximum": "lots"})";
  // The exception leaves Load and carries the config's name followed by the key, so a bad value
  // can be found from the message alone.
  EXPECT_THAT([this] { Load(); }, testing::ThrowsMessage<JsonError>(HasSubstr("energy: EnergyMaximum")));
}

TEST_F(Configuration, DataFilesComeFromTheSoftUpdateOrUnderAShorterName) {
  EXPECT_EQ(Resources().GetDataFile("fill_state_b"), ReadTextAsset("fill_state"));
  EXPECT_EQ(Resources().GetDataFile("fill_state"), ReadTextAsset("fill_state"));
  // An update lists its files without their endings: this is what a file "fill_state.json.zip" would be.
  softUpdate.Files["fill_state.json"] = "by its ending";
  // The lookup matches names exactly: the entry with an ending is ignored and the built-in text
  // still serves.
  EXPECT_EQ(Resources().GetDataFile("fill_state_b"), ReadTextAsset("fill_state"));
  softUpdate.Files["fill_state"] = "shorter";
  // The update's shorter name now beats the built-in text of that same name. Once the update holds
  // the full name, as below, that one wins over the shorter.
  EXPECT_EQ(Resources().GetDataFile("fill_state_b"), "shorter");
  softUpdate.Files["fill_state_b"] = "new";
  EXPECT_EQ(Resources().GetDataFile("fill_state_b"), "new");
  EXPECT_EQ(Resources().GetDataFile("no_such"), std::nullopt);
  EXPECT_EQ(Resources().GetConfigAsync("no_such").Result(), std::nullopt);
  // Both ways of asking give nullopt for an unknown name, but each reports it in its own words,
  // hence two errors.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Original name: no_such"), HasSubstr("File not exists no_such")));
}

// Each shorter name that neither the update nor the build holds is warned of; one that is found, or the full name, is
// not.
TEST_F(Configuration, ADataFileWarnsOfEachShorterNameItFindsNowhere) {
  const auto fallbackWarnings = [this] {
    std::vector<std::string> lines;
    // Taking the lines out of logLines empties it, so each call sees just what was logged since
    // the one before. Errors are kept apart and can still be taken afterwards.
    for (const std::string& line : std::exchange(logLines, {})) {
      if (Contains(line, "File not exists in fallback check: ")) lines.push_back(line);
    }
    return lines;
  };
  EXPECT_EQ(Resources().GetDataFile("daily_quests"), ReadTextAsset("daily_quests"));
  // The name is cut at its underscore and "daily" is tried although daily_quests has a text of its
  // own, which gives one warning.
  EXPECT_THAT(fallbackWarnings(), ElementsAre(HasSubstr("fallback check: daily")));
  EXPECT_EQ(Resources().GetDataFile("fill_state_b"), ReadTextAsset("fill_state"));
  EXPECT_THAT(fallbackWarnings(), testing::IsEmpty());
  EXPECT_EQ(Resources().GetDataFile("no_such_x"), std::nullopt);
  // no_such_x is cut twice, to no_such and then to no, and warned of in that order. The search for
  // fill_state_b above ended at fill_state, so "fill" was not tried.
  EXPECT_THAT(fallbackWarnings(), ElementsAre(HasSubstr("fallback check: no_such"), HasSubstr("fallback check: no")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Original name: no_such_x")));
}

TEST_F(Configuration, ARecordReadStraightFromItsTextPrefersTheSoftUpdateAndIsNoneWithoutAText) {
  const auto read = [](const std::string& name) {
    return GetModelByAssetName<Game::EnergyModel>(Resources(), name, ResourceGroup::configs);
  };
  // The expected value is parsed from the built-in text and not written out, so rebalancing the
  // game's energy does not break the test.
  EXPECT_EQ(read("energy")->EnergyMaximum,
            FromJson<Game::EnergyModel>(ReadTextAsset("energy"), "energy").EnergyMaximum);
  softUpdate.Files["energy"] = R"({"EnergyMaximum": 12})";
  EXPECT_EQ(read("energy")->EnergyMaximum, 12);
  // A missing text gives a null pointer and a log line, whereas a malformed one, below, throws.
  EXPECT_EQ(read("no_such"), nullptr);
  softUpdate.Files["energy"] = R"({"EnergyMaximum": "lots"})";
  EXPECT_THAT([&] { read("energy"); }, testing::ThrowsMessage<JsonError>(HasSubstr("energy: EnergyMaximum")));
  EXPECT_TRUE(Logged("Load no_such config"));
}

TEST(CellRules, ARuleWithoutAGroupTakesEveryPresetOfItsType) {
  // The spaces around the group are deliberate: they must not count when it is compared with
  // "elite".
  const CellEquatable elite{.CellType = Game::CellType::Enemy, .CellGroup = " elite "};
  // The argument plays the rule. Its empty group matches weakly but is not equal, and a group that
  // is given has to agree, as does the type.
  EXPECT_TRUE(elite.WeakEquals({.CellType = Game::CellType::Enemy}));
  EXPECT_FALSE(elite.Equals({.CellType = Game::CellType::Enemy}));
  EXPECT_TRUE(elite.WeakEquals({.CellType = Game::CellType::Enemy, .CellGroup = "elite"}));
  EXPECT_FALSE(elite.WeakEquals({.CellType = Game::CellType::Enemy, .CellGroup = "weak"}));
  EXPECT_FALSE(elite.WeakEquals({.CellType = Game::CellType::Boss}));
}

TEST(LocationRewards, ComeInTheOrderOfThePath) {
  const auto row = [](int location, float progress) { return Make<LocationRewardModel>(location, 0, progress); };
  const LocationRewardsModel model{{row(1, 0.5f), row(0, 0.8f), row(2, 0), row(1, 0.2f)}};
  const auto& rows = model.LocationsRewards;
  // Location comes before progress: 0 at 0.8, then 1 at 0.2, then 1 at 0.5. The limit is
  // inclusive, so location 1 stays and location 2 drops out.
  EXPECT_THAT(model.GetModelsToMaxLocationIndex(1), ElementsAre(rows[1], rows[3], rows[0]));
  EXPECT_THAT(model.GetModelsByLocationIndex(1), ElementsAre(rows[3], rows[0]));
}

TEST(Inventory, KeepsKeysAndRecipesAndWritesTheirTypesByName) {
  using Items = std::vector<Ptr<IInventoryItem>>;
  // Types may be given as numbers or names. Of the four items two survive: XpStone and the one
  // without a type are dropped without an error.
  const auto items = FromJson<Items>(R"([{"Type": 2, "Value": 3, "KeyType": 2}, {"Type": "XpStone"}, {"Value": 1},
                                         {"Type": "Recipes", "Rarity": "Rare", "ReceiptType": 4}])");
  // The copy is made through the interface pointers and must keep each item's own fields, KeyType
  // and ReceiptType. Type is written by name but Rarity as a number, so "Rare" comes back as 3,
  // and absent values are written as 0.
  EXPECT_EQ(ToJson(DeepCopy(items)), R"([{"Type":"Keys","Value":3,"Rarity":0,"KeyType":2},)"
                                     R"({"Type":"Recipes","Value":0,"Rarity":3,"ReceiptType":4}])");
  // A type name that is not known at all is an error, unlike XpStone, which is known but not kept.
  EXPECT_THROW(FromJson<Items>(R"([{"Type": "Hats"}])"), JsonError);
}

TEST(TutorialFile, UnknownKindsArePassedOverButAConditionNeedsAType) {
  using namespace Game;
  // Condition 7 is unknown and dropped, while 3 is a valid number for a kind. Of the highlights
  // only the last stays: "GUI" differs in case, and 1 and the empty object name no kind.
  const auto tutorial = FromJson<TutorialModel>(R"({
      "startConditions": [{"type": "ui", "id": "shop"}, {"type": 7}, {"type": 3}],
      "steps": [{"highlights": [{"type": "GUI"}, {"type": 1}, {}, {"type": "gui", "element": "roll"}]}]})");
  ASSERT_EQ(tutorial.startConditions.size(), 2u);
  EXPECT_EQ(tutorial.startConditions[0].As<UiStartCondition>()->id, "shop");
  EXPECT_TRUE(tutorial.startConditions[1].As<UiPanelStartCondition>());
  ASSERT_EQ(tutorial.steps.at(0)->highlights.size(), 1u);
  EXPECT_EQ(tutorial.steps[0]->highlights[0].As<GuiHighlight>()->element, "roll");
  // An empty object is passed over among highlights, but as a start condition it throws.
  EXPECT_THROW(FromJson<TutorialModel>(R"({"startConditions": [{}]})"), JsonError);
}

}  // namespace
}  // namespace bw::Core
