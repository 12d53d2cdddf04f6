// The reward windows and their tooltips, the energy panel and the card collection.
#include "drive/board_steps.h"
#include "economy/rewards/reward_controller.h"
#include "engine/json/serialize.h"
#include "gallery/scene.h"
#include "progression/collection/collection_records.h"
#include "progression/equipment/equip_data.h"
#include "progression/upgrades/upgrade_records.h"
#include "run/cards/card_model.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::gallery {
namespace {

using namespace Game;

constexpr const char* Haul = R"({"rewards": [
  {"Type": "equip", "Id": "cog_hammer", "Rarity": "Epic", "Level": 1}, {"Type": "gold", "Value": 1500},
  {"Type": "gems", "Value": 60}, {"Type": "runes", "Value": 240}, {"Type": "scrolls", "Value": 3},
  {"Type": "silverKeys", "Value": 2}]})";

void ShowHaul(Driver& game) {
  ReachDice(game);
  Resolve<RewardController>().ApplyRewardWithWindow(FromJson<RewardModel>(Haul), RewardSource::REWARD_WINDOW);
  game.Wait(1.5);
}

void ShowCurrencyTooltip(Driver& game) {
  ShowHaul(game);
  game.TryTap(*game.FindAll("RewardWindow/Tile").at(3));
  game.Wait(0.5);
}

void ShowJackpot(Driver& game) {
  ReachDice(game);
  TieredRewards tiers;
  const auto& checkpoints = Resolve<Core::IConfigsController>().SystemModel().UpgradesModel->Checkpoints;
  for (const auto& [size, tier] : checkpoints.at(0).Rewards) tiers[size] = tier.Reward;
  Resolve<RewardController>().ShowVrrWindow(tiers, RewardSource::UPGRADES_CHECKPOINT, VRRType::Big);
  game.Wait(1.7);
}

void ShowEnergyPanel(Driver& game) {
  ReachDice(game);
  Resolve<UI::ViewManager>().Show(UI::UiPanel::MetaBuyEnergyPanel);
  game.Wait(1);
}

// Two cards in three have been found, and one in five waits for its reward.
void ShowCollection(Driver& game) {
  ReachDice(game);
  UserCardsData& found = *Resolve<Core::IUserController>().User().GameData->CardsData;
  for (int index = 0; const auto& card : Resolve<Core::IConfigsController>().SystemModel().CardsModel->Cards) {
    if (++index % 3 == 0) continue;
    found.ChosenCards.push_back(card->Id);
    if (index % 5 == 0) found.RewardNotCollectedCards.push_back(card->Id);
  }
  Resolve<UI::ViewManager>().Show(UI::Window::CollectionWindow, {.forceOpen = true});
  game.Wait(1);
}

void ShowTree(Driver& game) {
  ShowCollection(game);
  game.Tap("Fire/Open");
  game.Wait(1);
}

// The first card that builds on another one, and a word on that one.
void ShowCard(Driver& game) {
  ShowTree(game);
  for (const Node* tile : game.FindAll("Card/Tile")) {
    if (!game.TryTap(*tile)) continue;
    if (game.TryTap("CombiningCard/Tile")) break;
    game.Tap("CardPopup/Close");
  }
  game.Wait(0.5);
}

// The word on a card of an open tree that has not been found yet.
void ShowLockedCard(Driver& game) {
  ShowTree(game);
  for (const Node* locked : game.FindAll("Card/Locked")) {
    if (game.TryTap(*locked)) break;
  }
  game.Wait(0.5);
}

// The word on a tree that is not open yet.
void ShowLockedTree(Driver& game) {
  ShowCollection(game);
  for (const Node* locked : game.FindAll("Locked")) {
    if (game.TryTap(*locked)) break;
  }
  game.Wait(0.5);
}

const Rows<Scene> RewardScenes{
    {"reward_window", ShowHaul},
    {.Name = "reward_tooltip", .SetUp = ShowCurrencyTooltip, .Floats = true},
    {"reward_jackpot", ShowJackpot},
    {"energy_panel", ShowEnergyPanel},
    {"collection", ShowCollection},
    {"collection_tree", ShowTree},
    {.Name = "collection_locked_tree", .SetUp = ShowLockedTree, .Floats = true},
    {.Name = "collection_card", .SetUp = ShowCard, .Floats = true},
    {.Name = "collection_locked_card", .SetUp = ShowLockedCard, .Floats = true},
};

}  // namespace
}  // namespace bw::gallery
