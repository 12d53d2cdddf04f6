#include <map>

#include "drive/tutorial_steps.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

using enum Game::MechanicType;

// By then the hand has come, and the words stand.
constexpr double Settled = 1.7;

// Each lesson scene's name by the step that it shows.
std::map<std::string, std::string, std::less<>>& SceneOfStep() {
  static std::map<std::string, std::string, std::less<>> scenes;
  return scenes;
}

// A lesson speaks in a bubble, but for those that only point, of what it shows: its floating things are weighed against
// that, named as the screen shows it.
Scene InRun(const std::string& name, const std::string& step, const std::string& speaksOf, double seconds = Settled,
            bool floats = true) {
  const auto setUp = [=](Driver& game) {
    drive::ReachTutorialStep(game, step);
    game.Wait(seconds);
  };
  SceneOfStep().emplace(step, "tutorial_" + name);
  // What floats came with the lesson, not with a tap of the player's.
  return {.Name = "tutorial_" + name, .SetUp = setUp, .Tutorials = true, .Floats = floats, .SpeaksOf = speaksOf};
}

Scene AtHome(const std::string& name, const std::string& step, const std::string& speaksOf,
             const std::vector<Game::MechanicType>& features) {
  Scene scene = InRun(name, step, speaksOf);
  scene.SetUp = [features, reachStep = scene.SetUp](Driver& game) {
    drive::ComeHomeToOpen(game, features);
    reachStep(game);
  };
  return scene;
}

const Rows<Scene> TutorialScenes{
    InRun("dice", "coreDiceTutorial_0", "DicePanel/Roll", 3),
    // The tile that the knight has stopped on.
    InRun("stat_tile", "coreStatsTutorial_0", "Cells/Cell3", 2.5),
    // A tap that goes on from the tile's lesson opens its card.
    InRun("stats", "coreStatsTutorial_1", "CoreStatsPanel/Card"),
    InRun("fight", "coreEnemyTutorial_2", "HealthBars"),
    InRun("rounds", "coreEnemyTutorial_3", "Rounds", Settled, false),
    InRun("health", "coreEnemyTutorial_4", "HealthBars", Settled, false),
    InRun("choice", "coreChoiceTutorial_2", "ChoiceWindow/Table", 2.5),
    InRun("rest", "coreHealTutorial_2", "ChoiceWindow/Table", 2.5),
    InRun("mini_game", "coreMiniGameTutorial_2", "TreasureWindow/Board", 2.5),
    InRun("gatekeeper", "coreMiniBossTutorial_1", "BattleWindow/Logos", 2.5),
    InRun("boss", "coreBossTutorial_1", "BattleWindow/Logos", 2.5),
    AtHome("upgrades_tab", "metaUpgradesTabTutorial_0", "UpgradesTab", {Upgrades}),
    AtHome("upgrade", "metaUpgradesTutorial_0", "UpgradesWindow/Page/Row", {Upgrades}),
    AtHome("rank", "metaUpgradesTutorial_1", "UpgradesWindow/Page/Rank", {Upgrades}),
    AtHome("shop_tab", "metaShopTutorial_0", "ShopTab", {Shop, Equip}),
    AtHome("shop_chests", "metaShopTutorial_1", "ChestsTab", {Shop, Equip}),
    AtHome("shop_free_chest", "metaShopTutorial_2", "CommonChest", {Shop, Equip}),
    AtHome("equip_item", "metaEquipTutorial_0", "Bag/Grid/wick_blade", {Shop, Equip}),
    AtHome("equip_level", "metaEquipTutorial_1", "Actions/Upgrade", {Shop, Equip}),
    AtHome("equip_wear", "metaEquipTutorial_2", "Actions/Equip", {Shop, Equip}),
};

}  // namespace

std::optional<std::string> SceneOfLessonStep(std::string_view step) {
  const auto scene = SceneOfStep().find(step);
  return scene == SceneOfStep().end() ? std::nullopt : std::optional(scene->second);
}

}  // namespace bw::gallery
