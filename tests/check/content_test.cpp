#include "check/content.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/finally.h"
#include "engine/core/strings.h"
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

}  // namespace
}  // namespace bw::check
