#include "check/content.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/finally.h"
#include "engine/core/strings.h"
#include "net/soft_update/content_check.h"
#include "platform/posix/disk.h"
#include "platform/posix/temp_folder.h"
#include "state/locale/language_source.h"

namespace bw::check {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(ContentCheck, NamesTheFileAndTheKeyOfEveryFault) {
  const TempFolder folder;
  const Finally restore(ResetAssets);
  const std::string configs = folder.Path() / "configs";
  std::filesystem::copy(Assets().FolderOf("configs"), configs);

  Disk disk(folder.Path());
  disk.Write(configs + "/energy.json", R"({"EnergyMaximun": 30})");
  disk.Write(configs + "/shop.json", "{");
  disk.Write(configs + "/fighters.json", "{");
  disk.Write(configs + "/locations.json", R"({"Locations": [{"NameKey": "nowhere"}, {"NameKey": "nowhere"}]})");
  disk.Write(configs + "/state.json", R"({"UserCurrencyData": {}, "CharacterData": {}})");
  disk.Write(configs + "/index.json", ReplaceAll(disk.Read(configs + "/index.json"), "\"equip_price\"", "\"renamed\""));
  Assets().Mount(configs);

  EXPECT_THAT(FindProblems(), IsSupersetOf({
                                  HasSubstr("energy: EnergyMaximun: unknown key"),
                                  HasSubstr("shop: "),
                                  HasSubstr("fighters: parse error"),
                                  HasSubstr("there is no file \"equip_price\""),
                                  HasSubstr("locations: NameKey: there is no text term \"nowhere\""),
                                  HasSubstr("locations: Index: \"0\" comes twice"),
                                  HasSubstr("state: BaseStatsData: there is no stat \"Evasion\""),
                              }));
}

// The foe who stops every roll has one name; another one in any text of any language, in any case, is a fault.
TEST(ContentCheck, NamesATextThatCallsTheEliteFoeByAnotherName) {
  const TempFolder folder;
  const Finally restore(ResetAssets);
  const std::string languages = folder.Path() / "languages";
  std::filesystem::copy(Assets().FolderOf("languages"), languages);

  Disk disk(folder.Path());
  const std::pair<const char*, const char*> others[]{
      {"es-MX", "Vence a {0} Minijefes"}, {"pt", "Derrote {0} minichefões"}, {"ja", "中ボスを{0}体倒す"}};
  for (const auto& [code, text] : others) {
    const std::string file = languages + "/" + code + ".bytes";
    auto language = Core::LanguageSource::Deserialize(disk.Read(file));
    language.Dictionary.at("achievement_mini_bosses_name").Languages.at(0) = text;
    disk.Write(file, language.Serialize());
  }
  Assets().Mount(languages);

  EXPECT_THAT(FindProblems(), IsSupersetOf({
                                  HasSubstr("texts/es-MX: achievement_mini_bosses_name: it says \"minijef\""),
                                  HasSubstr("texts/pt: achievement_mini_bosses_name: it says \"minichef\""),
                                  HasSubstr("texts/ja: achievement_mini_bosses_name: it says \"中ボス\""),
                              }));
}

// The trigger counts the islands relit: an island's offer comes with the island that its words name, not one later
// and not one earlier.
TEST(ContentCheck, HoldsTheOfferOfAnIslandToThatIsland) {
  std::string offers = ReadTextAsset("offers", "configs");
  const std::pair<const char*, const char*> spoilt[]{
      {R"("Amount": 2, "RequireCompletedLevel": 2)", R"("Amount": 2, "RequireCompletedLevel": 3)"},
      {R"("Amount": 4, "RequireCompletedLevel": 4)", R"("Amount": 3, "RequireCompletedLevel": 3)"},
      {R"("Level": 6)", R"("Level": 9)"},
  };
  for (const auto& [was, is] : spoilt) {
    ASSERT_TRUE(Contains(offers, was)) << was;
    offers = ReplaceAll(offers, was, is);
  }

  EXPECT_THAT(FindProblems({{"offers", offers}}),
              IsSupersetOf({
                  HasSubstr("offers: island_2: it names island 2, and must come when that island is relit"),
                  HasSubstr("offers: island_4: it names island 4, and must come when that island is relit"),
                  HasSubstr("offers: island_6: there is no island 9"),
              }));
}

// Both numbers of a trigger on relighting count the islands relit; where they differ, one of them is a slip.
TEST(ContentCheck, HoldsATriggerOnRelightingToOneCount) {
  const std::string shipped = ReadTextAsset("offers", "configs");
  const std::string offers =
      ReplaceAll(shipped, R"("Amount": 3, "RequireCompletedLevel": 3)", R"("Amount": 3, "RequireCompletedLevel": 4)");
  ASSERT_NE(offers, shipped);
  EXPECT_THAT(FindProblems({{"offers", offers}}),
              testing::Contains(HasSubstr(
                  "offers: AdsFreeOffer: its Amount and its RequireCompletedLevel both count the islands relit")));
}

// An update may sell a level offer for something other than an island: one whose texts name none is held to no island,
// but to the shop, which must have the tab where a declined offer waits.
TEST(ContentCheck, HoldsALevelOfferThatNamesNoIslandToTheShopAlone) {
  const std::string starter = R"({
      "Id": "starter", "Type": "LevelOffer", "Color": "Gold", "Title": "offer_supplies_title",
      "Description": "offer_supplies_desc", "MainScreenIconName": "offer_supplies", "StoreProductId": "offer_starter",
      "Trigger": {"Type": "PlayerHasLessGemsThen", "Amount": 50, "RequireCompletedLevel": 3},
      "Rewards": [{"Type": "gems", "Value": 100}]
    },)";
  const std::string offers =
      ReplaceAll(ReadTextAsset("offers", "configs"), R"("Offers": [)", R"("Offers": [)" + starter);
  const auto starterProblems = [](const std::vector<std::string>& problems) {
    std::vector<std::string> found;
    std::ranges::copy_if(problems, std::back_inserter(found),
                         [](const auto& line) { return Contains(line, "starter"); });
    return found;
  };
  EXPECT_THAT(starterProblems(FindProblems({{"offers", offers}})),
              testing::Each(HasSubstr("there is no product \"offer_starter\"")));

  const std::string shipped = ReadTextAsset("mechanics", "configs");
  const std::string mechanics =
      ReplaceAll(shipped, R"("Type": "Offers", "OpenType": "Another", "CompletedLocationIndex": 2)",
                 R"("Type": "Offers", "OpenType": "Another", "CompletedLocationIndex": 4)");
  ASSERT_NE(mechanics, shipped);
  EXPECT_THAT(FindProblems({{"offers", offers}, {"mechanics", mechanics}}),
              IsSupersetOf({
                  HasSubstr("offers: starter: it comes on island 4 at tile 0, before the shop has its Offers tab"),
                  HasSubstr("offers: island_2: it comes on island 3 at tile 0, before the shop has its Offers tab"),
              }));
}

// `brasswick-check FOLDER` reads an update's folder as the game reads it, so that what it passes the game takes.
TEST(ContentCheck, ReadsTheFolderOfAnUpdateAsTheGameDoes) {
  const TempFolder folder;
  Disk disk(folder.Path());
  std::string shop = "\xFF\xFE";  // UTF-16, as the game reads it
  for (const char c : ReadTextAsset("shop", "configs")) shop += {c, '\0'};
  disk.Write(folder.Path() / "shop.json", shop);
  disk.Write(folder.Path() / "2.zip", "the archive");
  disk.CreateFolder(folder.Path() / "x");
  EXPECT_THAT(FindProblems(Core::ReadContentFolder(folder.Path())), testing::IsEmpty());

  disk.Write(folder.Path() / "energy.json", "\xFF\xFE{");
  EXPECT_THAT([&] { Core::ReadContentFolder(folder.Path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("energy.json: ")));
}

// Every file, whatever its ending, as the game takes it; two of one name fail, as the game would read one for the
// other.
TEST(ContentCheck, ReadsEveryFileOfAnUpdateAndNoTwoOfOneName) {
  const TempFolder folder;
  Disk disk(folder.Path());
  disk.Write(folder.Path() / "location1_enemies.zip", "{garbage");
  EXPECT_THAT(FindProblems(Core::ReadContentFolder(folder.Path())),
              testing::Contains(HasSubstr("location1_enemies: parse error")));

  disk.Write(folder.Path() / "location1_enemies.json", ReadTextAsset("location1_enemies", "levels"));
  EXPECT_THAT([&] { Core::ReadContentFolder(folder.Path()); },
              testing::ThrowsMessage<std::runtime_error>(
                  HasSubstr(R"(location1_enemies.json and location1_enemies.zip share the name "location1_enemies")")));
}

}  // namespace
}  // namespace bw::check
