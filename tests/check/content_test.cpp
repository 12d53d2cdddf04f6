#include "check/content.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/finally.h"
#include "engine/core/strings.h"
#include "platform/posix/disk.h"
#include "platform/posix/temp_folder.h"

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

}  // namespace
}  // namespace bw::check
