// Between runs: claims every reward, buys every upgrade, merges what it can and wears the best.
#include <algorithm>

#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/table.h"
#include "economy/level_rewards/level_rewards_controller.h"
#include "economy/rewards/reward_enums.h"
#include "engine/core/enum.h"
#include "engine/core/inject.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "home_ui/collection/collection_views.h"
#include "home_ui/equipment/equip_item_view.h"
#include "progression/collection/collection_records.h"
#include "progression/collection/collection_window_service.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_controller.h"
#include "progression/equipment/equip_data.h"
#include "progression/mechanics/mechanic_type.h"
#include "progression/star_quests/quests_controller.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/tasks/game_tasks_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "run/cards/card_model.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "ui/views/view_ids.h"

namespace bw::drive {
namespace {

using Item = Ptr<Game::EquipData>;

// A view takes no taps for half a second, and may first have to wait for another to go.
constexpr double SecondsToOpen = 1;
// How far one item is levelled beyond the lowest before the next has its turn.
constexpr int LevelsAtATime = 3;

Core::UserData& Player() { return Resolve<Core::IUserController>().User(); }

// Taps a button that opens something and waits until the new view takes taps. False means that
// nothing was tapped and no time has passed.
bool Open(Bot& bot, std::string_view button) {
  if (!bot.Game.TryTap(button)) return false;
  bot.Game.Wait(SecondsToOpen);
  return true;
}

// Scrolls to it first, if it lies in a list.
bool TapInList(Bot& bot, const Node& node) {
  if (bot.Game.TryTap(node)) return true;
  auto* list = node.FindInParents<ui::ScrollView>();
  if (!list) return false;
  // The node is centred in its list, and one frame is stepped before the second try, so that the
  // tap aims at where the node has come to lie.
  list->CenterOn(node.Get<ui::RectTransform>());
  bot.Game.Step();
  return bot.Game.TryTap(node);
}

// The first button of that name that is switched on, however far down its list.
bool TapAnywhereIn(Bot& bot, std::string_view view, std::string_view name) {
  // The view has to be visible, since the result of Find is used as it is. The first match
  // decides: if it can't be tapped, later buttons of that name aren't tried.
  for (auto* button : bot.Game.Find(view)->FindAllInChildren<ui::Button>(Node::Search::ActiveOnly)) {
    if (button->GetNode().Name() == name) return TapInList(bot, button->GetNode());
  }
  return false;
}

// Rewards

bool HasClaimable(const Game::BaseGameTasksController& list) {
  return std::ranges::any_of(list.GetActiveControllers(), [](const auto& task) { return task->CanClaim(); });
}

bool HasDailyRewards() { return HasClaimable(Resolve<Game::DailyQuestsController>()); }
// Daily rewards are asked for first, and ClaimTasks picks the tab by the same order.
bool HasTaskRewards() { return HasDailyRewards() || HasClaimable(Resolve<Game::AchievementsController>()); }

bool HasStarRewards() {
  const auto& quests = Resolve<Game::IQuestsController>();
  return quests.IsShowQuests() && quests.HasTaskRewardAvailable();
}

// The level rewards count only once the chests mechanic is open; until then the errand isn't due,
// whatever is waiting.
bool HasChests() {
  return Player().OpenMechanicsData->Contains(Game::MechanicType::Chests) &&
         Resolve<Game::LevelRewardsController>().HasNotCollectedLevelReward();
}

// Those of a tree that is still locked have to wait.
bool HasCardRewards() {
  const auto& waiting = Player().GameData->CardsData->RewardNotCollectedCards;
  return std::ranges::any_of(Resolve<Core::IConfigsController>().SystemModel().CardsModel->Cards,
                             [&](const auto& card) {
                               // The list of waiting rewards holds card ids. A card counts when
                               // its id is in that list and TreeOpenAtLevel gives nothing for its
                               // tree, which means that the tree is open.
                               return std::ranges::count(waiting, card->Id) > 0 &&
                                      !Resolve<Game::CollectionWindowService>().TreeOpenAtLevel(card->TreeType);
                             });
}

// Makes one move a call: a claim in the tab that is open, or else a change to a tab that has
// something to claim. It leaves only when neither list has a reward, so the window is worked
// through over several calls.
bool ClaimTasks(Bot& bot) {
  if (!HasTaskRewards()) return bot.Game.TryTap("GameTasksWindow/Back");
  return TapAnywhereIn(bot, "GameTasksWindow", "Claim") ||
         bot.Game.TryTap(HasDailyRewards() ? "dailyQuest_tab" : "achievements_tab");
}

bool ClaimStars(Bot& bot) {
  return bot.Game.TryTap(HasStarRewards() ? "MetaQuestsWindow/NextReward" : "MetaQuestsWindow/Back");
}

// Looks for a tree that shows its notification and opens it; ClaimCards then does the collecting.
// It holds back while a tree's panel is up. With no such tree it returns false, which lets the
// bottom panel's behaviours lead elsewhere.
bool OpenTreeWithRewards(Bot& bot) {
  if (bot.Game.IsVisible("CollectionTabPanel")) return false;
  for (auto* tree : bot.Game.Find("CollectionWindow")->FindAllInChildren<UI::CollectionSkillTabButton>()) {
    if (!tree->Notification->ActiveSelf() || !TapInList(bot, tree->Click->GetNode())) continue;
    bot.Game.Wait(SecondsToOpen);
    return true;
  }
  return false;
}

// The popup of a claimed card is closed before the next claim, and the panel is left only when
// there is no button left to claim with.
bool ClaimCards(Bot& bot) {
  return bot.Game.TryTap("CardPopup/Close") || TapAnywhereIn(bot, "CollectionTabPanel", "ClaimCardReward") ||
         bot.Game.TryTap("CollectionTabPanel/Back");
}

// Upgrades

bool CanBuyUpgrade() { return Resolve<Game::UpgradesController>().EnoughMoney(false); }

bool BuyUpgrade(Bot& bot) {
  const auto& upgrades = Resolve<Game::UpgradesController>();
  // Buys for the stat with the lowest level, so the stats rise together: at levels 4, 2 and 3 the
  // second is next. Of equals the first wins. There must be at least one stat, as min has no
  // answer for an empty list.
  const auto lowest = std::ranges::min(upgrades.Stats, {}, [&](auto stat) { return upgrades.GetStatLevel(stat); });
  return CanBuyUpgrade() && bot.Game.TryTap(EnumName(lowest) + "Card");
}

// Equipment

const Game::EquipsData& Inventory() { return *Player().GameData->EquipsData; }

// Three like items, or none.
std::vector<Item> ItemsToMerge() {
  // Items are alike when both id and rarity agree. The first group to reach ItemsPerMerge is
  // returned at once, so what comes back is either a full set or empty, never a part of one.
  std::map<std::pair<std::string, Game::Rarity>, std::vector<Item>> groups;
  for (const Item& item : Inventory().GetEquips()) {
    if (item->Rarity > Game::EquipController::HighestMergeableRarity) continue;
    auto& group = groups[{item->Id, item->Rarity}];
    group.push_back(item);
    if (std::ssize(group) == Game::EquipController::ItemsPerMerge) return group;
  }
  return {};
}

// An item takes over the level of the one that it replaces, and is judged by that.
Item ItemToWear() {
  const auto& equipment = Resolve<Game::EquipController>();
  for (const Item& item : UI::SortedForDisplay(Inventory().GetEquips())) {
    // An empty slot takes the first item that fits it, with no comparison of power.
    const Item worn = Inventory().GetEquipped(item->EquipModel->Slot);
    if (!worn) return item;
    Game::EquipData tried = *item;
    // An item of level 2 tried against a worn one of level 7 is judged at level 7; one of level 9
    // keeps its 9. The change is made to a copy, so the player's item stays as it is.
    tried.Level = std::max(item->Level, worn->Level);
    // The comparison is strict: an item of equal power, the worn one itself included, is no
    // improvement. Without that the bot could swap the same items for ever.
    if (equipment.GetItemPower(tried) > equipment.GetItemPower(*worn)) return item;
  }
  return nullptr;
}

// Picks the lowest level among the active items that can be upgraded, or null when there is none.
// At levels 5, 3 and 3 it is the first of the two at 3.
Item ItemToUpgrade() {
  Item lowest;
  for (const Item& item : Inventory().GetEquips()) {
    if (!item->Active || !Resolve<Game::EquipController>().CanUpgradeItem(*item)) continue;
    if (!lowest || item->Level < lowest->Level) lowest = item;
  }
  return lowest;
}

// Asks the same three questions as ImproveEquipment, so the errand is due just when that has
// something to try.
bool CanImproveEquipment() { return !ItemsToMerge().empty() || ItemToWear() || ItemToUpgrade(); }

// Finds the tile by the identity of its item and not by id or rarity, because several like items
// may lie side by side.
bool TapItem(Bot& bot, std::string_view view, const Item& item) {
  for (auto* tile : bot.Game.Find(view)->FindAllInChildren<UI::EquipItemView>(Node::Search::ActiveOnly)) {
    if (tile->EquipData() == item) return TapInList(bot, tile->GetNode());
  }
  return false;
}

// Takes a null item as nothing to open, so callers can pass on the result of a search unchecked.
bool OpenItem(Bot& bot, const Item& item) {
  if (!item || !TapItem(bot, "EquipWindow", item)) return false;
  bot.Game.Wait(SecondsToOpen);
  return true;
}

// Merging comes first, then wearing, then levelling. That way levels are bought after the better
// items are in their slots. The item panel that this opens is closed by its own row, which sorts
// before EquipWindow and so gets the next turn.
bool ImproveEquipment(Bot& bot) {
  if (!ItemsToMerge().empty()) return Open(bot, "EquipWindow/Merge");
  if (OpenItem(bot, ItemToWear())) return bot.Game.TryTap("EquipItemPanel/Equip");

  const Item item = ItemToUpgrade();
  if (!OpenItem(bot, item)) return false;
  // CanUpgrade is read anew before each tap, so the loop ends early once it turns false. With
  // items at levels 4 and 5, the first may go up to 7 before the second becomes the lowest and has
  // its turn.
  for (int step = 0; step < LevelsAtATime && item->CanUpgrade; ++step) {
    bot.Game.TryTap("EquipItemPanel/Upgrade");
    bot.Game.Wait(0.25);
  }
  return true;
}

// A merge takes two moves: one picks the items, and the next call taps the merge button, which is
// why that tap is tried before anything else. When no set is left it goes back.
bool Merge(Bot& bot) {
  if (bot.Game.TryTap("EquipMergeWindow/Merge")) return true;
  const std::vector<Item> items = ItemsToMerge();
  if (items.empty()) return Open(bot, "EquipMergeWindow/Back");
  // Picks left from an attempt that was cut short are taken back first.
  if (bot.Game.IsVisible("Matches")) return bot.Game.TryTap("EquipMergeWindow/Input1");
  for (const Item& item : items) {
    // A tile that can't be tapped ends the attempt, and the picks already made stay in place for a
    // later call to take back.
    if (!TapItem(bot, "EquipMergeWindow", item)) return false;
    bot.Game.Step(2);
  }
  return true;
}

// A button of the home screen, and the test that tells whether going there is worthwhile.
struct Errand {
  const char* Button;
  bool (*IsDue)();
};

// What pays comes before what spends.
constexpr Errand Errands[] = {
    {"GameTasks/QuestsButton", HasTaskRewards},        {"PlayButton/LevelRewards", HasChests},
    {"PlayButton/StarQuests", HasStarRewards},         {"MetaBottomPanel/CollectionTab", HasCardRewards},
    {"MetaBottomPanel/EquipTab", CanImproveEquipment}, {"MetaBottomPanel/UpgradesTab", CanBuyUpgrade},
};

// An errand that is due but whose button can't be tapped is passed over, and the next one gets its
// chance.
bool BeginErrand(Bot& bot) {
  return std::ranges::any_of(Errands, [&](const Errand& errand) { return errand.IsDue() && Open(bot, errand.Button); });
}

// Only rows with the same urgency and screen depend on their order here, as the bot sorts the
// rest. MetaBottomPanel has rows of lesser urgency elsewhere, so the bot goes home to play only
// when no errand can begin.
const Rows<Behaviour> ErrandBehaviours{
    {"MechanicInfoWindow", Urgency::Overlay, TapFirstOf({"MechanicInfoWindow/Close"})},
    {"OpenIconWindow", Urgency::Overlay, TapFirstOf({"OpenIconWindow/Continue"})},
    {"LevelUpPanel", Urgency::Overlay, TapFirstOf({"LevelUpPanel/Continue"})},
    {"EquipMergeResultWindow", Urgency::Overlay, TapFirstOf({"EquipMergeResultWindow/Close"})},
    {"MetaRewardEquipItemPanel", Urgency::Overlay, TapFirstOf({"MetaRewardEquipItemPanel/Close"})},

    {"EquipItemPanel", Urgency::Window, TapFirstOf({"EquipItemPanel/Close"})},
    {"LanguagePanel", Urgency::Window, TapFirstOf({"LanguagePanel/Close"})},
    {"MetaPausePanel", Urgency::Window, TapFirstOf({"MetaPausePanel/Close"})},
    {"StarsPopUp", Urgency::Window, TapFirstOf({"StarsPopUp/Close"})},
    {"GameTasksWindow", Urgency::Window, ClaimTasks},
    {"MetaQuestsWindow", Urgency::Window, ClaimStars},
    {"MetaLevelRewardsWindow", Urgency::Window, TapFirstOf({"ClaimAll", "MetaLevelRewardsWindow/Back"})},
    {"CollectionTabPanel", Urgency::Window, ClaimCards},
    {"CollectionWindow", Urgency::Window, OpenTreeWithRewards},
    {"EquipMergeWindow", Urgency::Window, Merge},
    {"EquipWindow", Urgency::Window, ImproveEquipment},
    {"UpgradesWindow", Urgency::Window, BuyUpgrade},

    {"MetaBottomPanel", Urgency::Errand, BeginErrand},
};

}  // namespace
}  // namespace bw::drive
