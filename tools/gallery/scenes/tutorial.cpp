#include "drive/tutorial_steps.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

using enum Game::MechanicType;

// By then the hand has come, and the words stand.
constexpr double Settled = 1.7;

// A lesson speaks in a bubble, but for those that only point.
Scene InRun(const std::string& name, const std::string& step, double seconds = Settled, bool floats = true) {
  const auto setUp = [=](Driver& game) {
    drive::ReachTutorialStep(game, step);
    game.Wait(seconds);
  };
  // What floats came with the lesson, not with a tap of the player's.
  return {.Name = "tutorial_" + name, .SetUp = setUp, .Tutorials = true, .Floats = floats, .SpeaksOf = ""};
}

Scene AtHome(const std::string& name, const std::string& step, const std::vector<Game::MechanicType>& features) {
  Scene scene = InRun(name, step);
  scene.SetUp = [features, reachStep = scene.SetUp](Driver& game) {
    drive::ComeHomeToOpen(game, features);
    reachStep(game);
  };
  return scene;
}

const Rows<Scene> TutorialScenes{
    InRun("dice", "coreDiceTutorial_0", 3),
    InRun("stat_tile", "coreStatsTutorial_0", 2.5),
    // The lesson opens a stat's card.
    InRun("stats", "coreStatsTutorial_1"),
    InRun("fight", "coreEnemyTutorial_2"),
    InRun("rounds", "coreEnemyTutorial_3", Settled, false),
    InRun("health", "coreEnemyTutorial_4", Settled, false),
    InRun("choice", "coreChoiceTutorial_2", 2.5),
    InRun("rest", "coreHealTutorial_2", 2.5),
    InRun("mini_game", "coreMiniGameTutorial_2", 2.5),
    InRun("gatekeeper", "coreMiniBossTutorial_1", 2.5),
    InRun("boss", "coreBossTutorial_1", 2.5),
    AtHome("upgrades_tab", "metaUpgradesTabTutorial_0", {Upgrades}),
    AtHome("upgrade", "metaUpgradesTutorial_0", {Upgrades}),
    AtHome("rank", "metaUpgradesTutorial_1", {Upgrades}),
    AtHome("shop_tab", "metaShopTutorial_0", {Shop, Equip}),
    AtHome("shop_chests", "metaShopTutorial_1", {Shop, Equip}),
    AtHome("shop_free_chest", "metaShopTutorial_2", {Shop, Equip}),
    AtHome("equip_item", "metaEquipTutorial_0", {Shop, Equip}),
    AtHome("equip_level", "metaEquipTutorial_1", {Shop, Equip}),
    AtHome("equip_wear", "metaEquipTutorial_2", {Shop, Equip}),
};

}  // namespace
}  // namespace bw::gallery
