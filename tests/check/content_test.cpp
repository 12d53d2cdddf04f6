#include "check/content.h"
#include "check/rules/marks.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/finally.h"
#include "engine/core/strings.h"
#include "engine/json/json.h"
#include "engine/text/text_layout.h"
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

struct Retext {
  std::string Language, Term, Text;
};

// The problems of the shipped content with these texts in place of its own.
std::vector<std::string> ProblemsWithTexts(const std::vector<Retext>& texts) {
  const TempFolder folder;
  const Finally restore(ResetAssets);
  const std::string languages = folder.Path() / "languages";
  std::filesystem::copy(Assets().FolderOf("languages"), languages);

  Disk disk(folder.Path());
  for (const auto& [code, term, text] : texts) {
    const std::string file = languages + "/" + code + ".bytes";
    auto language = Core::LanguageSource::Deserialize(disk.Read(file));
    language.Dictionary.at(term).Languages.at(0) = text;
    disk.Write(file, language.Serialize());
  }
  Assets().Mount(languages);
  return FindProblems();
}

// The foe who stops every roll has one name; another one in any text of any language, in any case, is a fault.
TEST(ContentCheck, NamesATextThatCallsTheEliteFoeByAnotherName) {
  EXPECT_THAT(ProblemsWithTexts({{"es-MX", "achievement_mini_bosses_name", "Vence a {0} Minijefes"},
                                 {"pt", "achievement_mini_bosses_name", "Derrote {0} minichefões"},
                                 {"ja", "achievement_mini_bosses_name", "中ボスを{0}体倒す"}}),
              IsSupersetOf({
                  HasSubstr("texts/es-MX: achievement_mini_bosses_name: it says \"minijef\""),
                  HasSubstr("texts/pt: achievement_mini_bosses_name: it says \"minichef\""),
                  HasSubstr("texts/ja: achievement_mini_bosses_name: it says \"中ボス\""),
              }));
}

// A Japanese text stands alone in its label, so it opens on no particle; the marks of where its lines may break are no
// part of its words, and no font needs to draw them.
TEST(ContentCheck, NamesAJapaneseTextThatOpensOnAParticleAndReadsPastBreakMarks) {
  const auto mark = [](std::string_view text) { return ReplaceAll(text, "|", BreakMarkBytes); };
  const std::vector<std::string> problems = ProblemsWithTexts({
      {"ja", "unlock_subtitle", mark("が|解放されました")},
      {"ja", "achievement_mini_bosses_name", mark("中|ボスを|{0}体|倒す")},
      {"ja", "Yes_button", mark("は|い")},
  });
  EXPECT_THAT(problems, IsSupersetOf({
                            HasSubstr("texts/ja: unlock_subtitle: it opens on the particle \"が\""),
                            HasSubstr("texts/ja: achievement_mini_bosses_name: it says \"中ボス\""),
                        }));
  EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("Yes_button"))));
  EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("U+200B"))));
}

// A Japanese paragraph breaks only at its marks, so each stands between two words, where a line may end; a long text
// needs them, and no other language has any.
TEST(ContentCheck, NamesEveryBreakMarkOutOfPlace) {
  const auto japanese = Core::LanguageSource::Deserialize(ReadTextAsset("ja", "languages"));
  const auto shipped = [&](const std::string& term) { return *japanese.Dictionary.at(term).Languages.at(0); };
  const auto mark = [](std::string_view text) { return ReplaceAll(text, "|", BreakMarkBytes); };
  const std::string insideWords =
      ReplaceAll(ReplaceAll(shipped("tutorial_enemy"), "経験値", mark("経|験値")), "ゴールド", mark("ゴー|ルド"));

  const std::vector<std::string> problems = ProblemsWithTexts({
      {"ja", "tutorial_enemy", insideWords},
      {"ja", "tutorial_heal", WithoutBreakMarks(shipped("tutorial_heal"))},
      {"en", "tutorial_dice", mark("The island|'s lamps have gone out. <color=#d8503c>Tap the die</color>!")},
      {"ja", "tutorial_boss", shipped("tutorial_boss") + mark("|")},
      {"ja", "tutorial_choice", mark("道しるべでは ||何かが|待っている。")},
  });
  EXPECT_THAT(problems, testing::UnorderedElementsAre(
                            HasSubstr("texts/ja: tutorial_enemy: a break mark splits the word \"経験値\""),
                            HasSubstr("texts/ja: tutorial_enemy: a break mark splits the word \"ゴールド\""),
                            HasSubstr("texts/ja: tutorial_heal: it is longer than 12 characters and has no break mark"),
                            HasSubstr("texts/en: tutorial_dice: it holds a break mark"),
                            HasSubstr("texts/ja: tutorial_boss: it opens or ends on a break mark"),
                            HasSubstr("texts/ja: tutorial_choice: two break marks stand side by side"),
                            HasSubstr("texts/ja: tutorial_choice: a break mark stands beside a space")));
}

// The text files write a mark \u200b, so that whoever reads them sees it; --marks shows where each stands.
TEST(ContentCheck, NamesABreakMarkWrittenAsItIsAndShowsWhereTheMarksStand) {
  const TempFolder folder;
  Disk disk(folder.Path());
  // The one mark written as it is stands at "|".
  const std::string written = ReplaceAll(R"({
  "tutorial_dice": "島の\u200bランプが\u200b消えてしまった。",
  "tutorial_heal": "休憩所だ。|止まると\u200b体力を回復できる。"
})",
                                         "|", BreakMarkBytes);
  for (const char* language : {"ja", "en"}) std::filesystem::create_directory(folder.Path() / language);
  disk.Write((folder.Path() / "ja/tutorial.json").string(), written);
  disk.Write((folder.Path() / "en/tutorial.json").string(), R"({"tutorial_heal": "A place to rest."})");

  EXPECT_THAT(FindRawBreakMarks(folder.Path()),
              testing::ElementsAre(HasSubstr("texts/ja/tutorial.json: tutorial_heal: it holds a break mark as it is")));
  EXPECT_EQ(ShowBreakMarks(written),
            "tutorial_dice: 島の|ランプが|消えてしまった。\n"
            "tutorial_heal: 休憩所だ。|止まると|体力を回復できる。\n");
}

// The banner after every won fight speaks of a fight, and the words of a lucky draw stay with the draws.
TEST(ShippedTexts, JapaneseSaysAFightWasWonAndLeavesLuckToTheDraws) {
  const auto japanese = Core::LanguageSource::Deserialize(ReadTextAsset("ja", "languages"));
  const auto text = [&](const std::string& term) {
    return WithoutBreakMarks(japanese.Dictionary.at(term).Languages.at(0).value_or(""));
  };
  EXPECT_THAT(text("BattleWon_title"), HasSubstr("勝"));
  const std::set<std::string> draws{"MiniGame_won", "BigWin_title", "LuckTreasure_desc",
                                    "Event_mimic_Tickled_result_title"};
  for (const auto& [term, row] : japanese.Dictionary) {
    if (!draws.contains(term)) EXPECT_THAT(text(term), testing::Not(HasSubstr("当たり"))) << term;
  }
}

// A Japanese line may break at any mark, so no mark stands inside a word. These are words that were once split so.
TEST(ShippedTexts, JapaneseMarksNoBreakInsideAWord) {
  const char* const words[] = {"ねらおう",   "取りもどそう", "ひと息",   "燃え上がり",   "火の玉",   "につき",
                               "したたる",   "あと味",       "ぽかぽか", "するどく",     "のびる",   "たのむ",
                               "一時間",     "うたた寝",     "について", "浮かび上がる", "生けがき", "なるほど",
                               "礼儀として", "見た目",       "正々堂々", "早い者勝ち",   "もどって", "ろう引き"};
  const auto japanese = Core::LanguageSource::Deserialize(ReadTextAsset("ja", "languages"));
  for (const auto& [term, row] : japanese.Dictionary) {
    const std::string text = row.Languages.at(0).value_or("");
    for (const char* word : words) {
      if (Contains(WithoutBreakMarks(text), word)) EXPECT_THAT(text, HasSubstr(word)) << term;
    }
  }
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

// A new player of a test branch starts from "state" with the branch's file over it, as the game finds that file: the
// record is held to the rules of a new player's, and a branch without a file of its own is read under the shorter name.
TEST(ContentCheck, HoldsTheNewPlayerOfEveryTestBranchToTheRulesOfANewPlayer) {
  const std::string tests =
      R"({"activeTests": [{"slot": 3, "configs": ["fill_state", "levels"], "branches": ["_b", "_c", "_d"]}]})";
  const std::vector<std::string> problems = FindProblems({
      {"ab_test", tests},
      {"fill_state_b", R"({"OpenMechanicsData": null, "EnergyData": null})"},
      {"fill_state_c", "{garbage"},
  });
  EXPECT_THAT(problems, IsSupersetOf({
                            HasSubstr("fill_state_b: OpenMechanicsData: Home must be open"),
                            HasSubstr("fill_state_b: EnergyData: it is missing"),
                            HasSubstr("fill_state_c: parse error"),
                        }));
  EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("fill_state_d"))));
  EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("levels"))));

  // Without a "fill_state" of its own, an update's file of the shorter name is what a new player starts from.
  EXPECT_THAT(FindProblems({{"fill", R"({"LanguagesData": null})"}}),
              testing::Contains(HasSubstr("state: LanguagesData: it is missing")));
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

  // As an archive would hold what it leads to, and the game read it.
  disk.Write(folder.Path() / "x/energy.json", "{garbage");
  std::filesystem::create_symlink(folder.Path() / "x/energy.json", folder.Path() / "energy.json");
  EXPECT_THAT([&] { Core::ReadContentFolder(folder.Path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("energy.json is a link, not a file")));

  std::filesystem::remove(folder.Path() / "energy.json");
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

// The value at `path` in a file's tree ("Chests[3].Items"), which must be there.
Json& ValueAt(Json& tree, std::string_view path) {
  Json* at = &tree;
  for (const std::string_view step : Split(path, '.')) {
    const size_t bracket = std::min(step.find('['), step.size());
    auto& members = std::get<Json::Object>(at->Value);
    const auto member = std::ranges::find(members, step.substr(0, bracket), &Json::Member::Key);
    if (member == members.end()) throw std::out_of_range(Format("no \"{0}\" in {1}", step, path));
    at = &member->Value;
    for (size_t open = bracket; open < step.size(); open = step.find('[', open + 1)) {
      const auto index = ParseNumber<size_t>(step.substr(open + 1, step.find(']', open) - open - 1));
      at = &std::get<Json::Array>(at->Value).at(index.value());
    }
  }
  return *at;
}

// Takes the member at `path` out of its record.
void LeaveOut(Json& tree, std::string_view path) {
  const size_t dot = path.rfind('.');
  Json& record = dot == std::string_view::npos ? tree : ValueAt(tree, path.substr(0, dot));
  const std::string_view key = dot == std::string_view::npos ? path : path.substr(dot + 1);
  std::erase_if(std::get<Json::Object>(record.Value), [&](const Json::Member& member) { return member.Key == key; });
}

// The place of a list as its declaration gives it, whatever the entries of the lists around it: "Chests[].Items".
std::string DeclarationOf(const std::string& place) {
  return std::regex_replace(place, std::regex(R"(\[\d+\])"), "[]");
}

// Every list that a draw picks from, as the content declares them beside their members: in an update of that one file,
// emptied or left out, it is refused by the content check and by the check that an update meets in the game, by its
// file and its key. The first place of each declaration stands for the others here; the soak's sweep takes them all.
TEST(ContentCheck, RefusesEveryListThatADrawCannotFill) {
  const std::vector<std::string> draws = ListDraws();
  EXPECT_THAT(draws, IsSupersetOf({"cards: Cards", "cards: PlaceholderCards", "shop: CommonChest.Chests",
                                   "chest_rewards: Chests[0].Items", "elixir_bundles: ElixirBundles[0].List"}));
  std::set<std::string> declarations;
  for (const std::string& place : draws) {
    if (!declarations.insert(DeclarationOf(place)).second) continue;
    SCOPED_TRACE(place);
    const size_t colon = place.find(": ");
    const std::string file = place.substr(0, colon), path = place.substr(colon + 2);
    const Json shipped = Json::Parse(ReadTextAsset(file), file);
    const auto refused = testing::Contains(testing::StartsWith(place + ": "));

    Json emptied = shipped;
    ValueAt(emptied, path) = Json{Json::Array{}};
    EXPECT_THAT(Core::FindContentProblems({{file, emptied.Dump()}}), refused);
    Json leftOut = shipped;
    LeaveOut(leftOut, path);
    EXPECT_THAT(FindProblems({{file, leftOut.Dump()}}), refused);
  }
}

// Each number of the content is held to the range of its member, which the game's reader takes from the same place: a
// price or a reward at least 0, a chance within 0 and 1, a whole number whole. A setback's stat and an place on the
// screen may be below zero.
TEST(ContentCheck, HoldsEveryNumberToTheRangeOfItsMember) {
  const struct {
    const char* File;
    const char* Group;
    const char* Was;
    const char* Is;
    const char* Problem;  // null where the number stands
  } cases[] = {
      {"upgrades", "configs", R"("Cost": 25)", R"("Cost": -1000000000)",
       "upgrades: Upgrades[0].Cost: -1000000000 is out of range"},
      {"location1_events", "", R"("Gold": 35)", R"("Gold": -1)", "Gold: -1 is out of range"},
      {"location1_minigames", "", R"("SmallProbability": 0.55)", R"("SmallProbability": 1.5)",
       "SmallProbability: 1.5 is out of range"},
      {"location1_minigames", "", R"("TicketsCount": 5)", R"("TicketsCount": 0.5)",
       "TicketsCount: 0.5 is no whole number and is read as 1"},
      {"state", "configs", R"("Damage": {"Value": 50})", R"("Damage": {"Value": -1})",
       "state: CharacterData.BaseStatsData.Damage.Value: -1 is out of range"},
      {"core_model", "configs", R"("Multiplier": 1,)", R"("Multiplier": 0,)",
       "core_model: FightSpeedMultipliers[0].Multiplier: 0 is out of range"},
      {"location1_events", "", R"("MaxHp": -6)", R"("MaxHp": -60)", nullptr},
      {"location1_scenery", "", R"("x": -440, "y": 620)", R"("x": -440, "y": -620)", nullptr},
      {"location1_scenery", "", R"("x": -440, "y": 620)", R"("x": -440, "y": -62000)", "At.y: -62000 is out of range"},
  };
  for (const auto& edit : cases) {
    SCOPED_TRACE(edit.Is);
    const std::string shipped = ReadTextAsset(edit.File, edit.Group);
    ASSERT_TRUE(Contains(shipped, edit.Was));
    const std::vector<std::string> problems = FindProblems({{edit.File, ReplaceAll(shipped, edit.Was, edit.Is)}});
    if (edit.Problem) {
      EXPECT_THAT(problems, testing::Contains(HasSubstr(edit.Problem)));
    } else {
      EXPECT_THAT(problems, testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace bw::check
