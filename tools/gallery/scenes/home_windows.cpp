/*
 * Brings the game to its home screen and then to one window or notice for each row of the table at
 * the end. Many scenes share one rich account, which Veteran sets up; the others start from a
 * plainer home screen. A scene that needs something special changes the user's data after Veteran
 * returns, and does so before it opens the window that shows the data. Windows are reached by
 * taps, by a direct call to a service or the view manager, or by the game itself once its data
 * calls for them. The waits at the end let an opening window or a notice come into view.
 */
#include "drive/driver.h"
#include "drive/home_steps.h"
#include "drive/table.h"
#include "economy/rewards/reward_enums.h"
#include "engine/core/inject.h"
#include "gallery/scene.h"
#include "progression/equipment/equip_data.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/mechanic_type.h"
#include "progression/star_quests/quest_records.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/tasks/task_records.h"
#include "progression/upgrades/upgrade_records.h"
#include "shell/scenes/scene.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "state/wallet/currency_data.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::gallery {
namespace {

using Currency = Core::CurrencyData::Types;
using drive::OpenByTap;
using Game::Rarity;

// On the fifth island, with every feature open and something to do in each.
void Veteran(Driver& game, std::initializer_list<std::string_view> taps) {
  // Islands count from zero, so 4 is the fifth.
  drive::ReachHome(game, 4, [](Core::UserData& user) {
    drive::SetBalance(user, Currency::Hard, 4200);
    drive::SetBalance(user, Currency::Runes, 950);
    drive::SetBalance(user, Currency::Scrolls, 12);
    drive::SetBalance(user, Currency::Stars, 5);
    // Starts from an empty bag, so what is worn and what can merge depends only on the items given
    // below.
    user.GameData->EquipsData->Equips.clear();
    drive::GiveItem(user, "cog_hammer", Rarity::Epic, 14).Active = true;
    drive::GiveItem(user, "kettle_helm", Rarity::Rare, 10).Active = true;
    drive::GiveItem(user, "waxed_tabard", Rarity::Uncommon, 7).Active = true;
    drive::GiveItem(user, "spring_heels", Rarity::Rare, 8).Active = true;
    // Three equal rings are what the merge scenes live on: one goes in as the candidate and two as
    // its matches. Only the first copy is marked new.
    for (int copy = 0; copy < 3; ++copy) drive::GiveItem(user, "ember_signet", Rarity::Rare).New = copy == 0;
    drive::GiveItems(user, 18);
    user.GameData->LocationsRewards = {{0, 0}};
    user.UpgradesData->AttackLevel = 11;
    user.UpgradesData->HpLevel = 6;
    user.UpgradesData->DefLevel = 3;
    user.UpgradesData->AttackValue = 20;
    user.UpgradesData->HpValue = 100;
    user.UpgradesData->DefValue = 2;
    user.UpgradesData->LastCollectedCheckpointChest = 10;
  });
  for (const auto& quest : Resolve<Core::IUserController>().User().GameData->QuestsData) {
    // Leaves a slope of finished quests: the first island has types 0 to 3 done, the third only
    // types 0 and 1, and the fifth none.
    quest->IsCompleted = quest->LocationIndex + static_cast<int>(quest->Type) < 4;
  }
  Resolve<Game::AchievementsController>().Feed(Game::TaskType::TotalKillEnemies, 40);
  const auto daily = Resolve<Game::DailyQuestsController>().GetActiveControllers();
  // The first daily quest is filled and can be claimed, while the second stands half way. at()
  // throws if fewer than two are active.
  daily.at(0)->Apply(daily.at(0)->TaskModel->Count);
  daily.at(1)->Apply(daily.at(1)->TaskModel->Count / 2);
  for (const std::string_view name : taps) OpenByTap(game, name);
}

std::function<void(Driver&)> AfterTaps(std::vector<std::string> taps) {
  // The names are copied into the closure, as the table calls it long after this function has
  // returned. They are tapped here and not handed to Veteran because a vector cannot become an
  // initializer_list.
  return [taps](Driver& game) {
    Veteran(game, {});
    for (const std::string& name : taps) OpenByTap(game, name);
  };
}

// The rings that can merge, one of them new and one worn, each with every mark it can have.
void MergeList(Driver& game) {
  Veteran(game, {});
  for (const auto& item : Resolve<Core::IUserController>().User().GameData->EquipsData->Equips) {
    // Passes over the copy marked new and puts on the next one; the break keeps it to a single
    // ring. So new, worn and plain stand side by side in the list.
    if (item->Id == "ember_signet" && !item->New) {
      item->Active = true;
      break;
    }
  }
  for (const char* name : {"EquipTab", "Merge"}) OpenByTap(game, name);
}

void RankUp(Driver& game) {
  Veteran(game, {});
  Game::UpgradesData& progress = *Resolve<Core::IUserController>().User().UpgradesData;
  // Attack is already 11 from Veteran, so with health at 11 too, protection at 10 is the only one
  // behind. The tap on its card brings all three level, and the rank-up panel follows.
  progress.HpLevel = 11;
  progress.DefLevel = 10;
  progress.LastCollectedCheckpointChest = 20;
  OpenByTap(game, "UpgradesTab");
  game.Tap("ProtectionCard");
  game.Until("LevelUpPanel/Continue");
}

void Unlock(Driver& game) {
  drive::ReachHome(game, 3, [](Core::UserData& user) {
    // With the feature taken out of the opened ones, the home screen finds it due and raises the
    // unlock window by itself, so no tap is needed.
    std::erase(user.OpenMechanicsData->Mechanics, Game::MechanicType::Collection);
  });
  game.Until("OpenIconWindow");
  game.Wait(1.5);
}

std::function<void(Driver&)> InfoPage(Game::MechanicType mechanic) {
  // Asks the service for the page directly, so the scene needs neither the feature's button nor
  // progress that would bring the page up.
  return [mechanic](Driver& game) {
    drive::ReachHome(game);
    Resolve<Game::MechanicInfoWindowService>().ShowPage(mechanic);
    game.Wait(1.5);
  };
}

std::function<void(Driver&)> Survey(UI::Window step) {
  return [step](Driver& game) {
    drive::ReachHome(game);
    Resolve<UI::ViewManager>().Show(step);
    game.Wait(1);
  };
}

// The notice of a save that found the disk full, as the save's failure raises it.
void DiskFull(Driver& game) {
  drive::ReachHome(game);
  Resolve<Core::IUserController>().DiskFull.Set(true);
  game.Wait(0.5);
}

// The word on the weapon's slot, with no weapon worn.
void EmptySlot(Driver& game) {
  Veteran(game, {});
  for (const auto& item : Resolve<Core::IUserController>().User().GameData->EquipsData->Equips) {
    // Goes through the whole list without a break, so no copy of the hammer stays on. With one
    // worn, the same tap would open the item's window, as window_equip_item does.
    if (item->Id == "cog_hammer") item->Active = false;
  }
  OpenByTap(game, "EquipTab");
  game.Tap("WeaponSlot");
  game.Wait(0.5);
}

// What the rank after this one is, as a tap on its medal tells.
void NextRank(Driver& game) {
  Veteran(game, {"UpgradesTab"});
  game.Tap("NextRank");
  game.Wait(0.5);
}

// What the last chest of the rank's track holds, as a tap on it tells while it is locked.
void CheckpointChest(Driver& game) {
  Veteran(game, {"UpgradesTab"});
  const std::vector<Node*> chests = game.FindAll("Checkpoint/Chest");
  // On an empty list size() - 1 wraps round to a huge index and at() throws, where back() would be
  // undefined.
  game.TryTap(*chests.at(chests.size() - 1));
  game.Wait(0.5);
}

// The word on an island's chest that is still closed.
void ClosedChest(Driver& game) {
  Veteran(game, {});
  auto& claimed = Resolve<Core::IUserController>().User().GameData->LocationsRewards;
  // Claims all three rewards of islands 0 to 3, so that only the fifth island's chests are still
  // in question when the window opens.
  for (int location = 0; location < 4; ++location) {
    for (int reward = 0; reward < 3; ++reward) claimed.push_back({location, reward});
  }
  OpenByTap(game, "LevelRewards");
  // Tries the chests from the last to the first and stops at the first that answers with a popup.
  // The step after each tap gives the popup a frame to appear before the condition is tested
  // again. The last chest tapped is also what the notice is judged to speak of, as the row names
  // nothing else.
  for (int number = 6; number >= 1 && !game.IsVisible("TextPopup"); --number) {
    game.TryTap("ChestPanel/Chest" + std::to_string(number));
    game.Step();
  }
  game.Wait(0.5);
}

const Rows<Scene> HomeWindowScenes{
    {"window_unlock", Unlock},
    {"window_upgrades", AfterTaps({"UpgradesTab", "MaxHealthCard"})},
    {"window_upgrades_rank", RankUp},
    {"window_equip", AfterTaps({"EquipTab"})},
    {"window_equip_item", AfterTaps({"EquipTab", "WeaponSlot", "Upgrade"})},
    {"window_equip_merge", AfterTaps({"EquipTab", "Merge", "Candidates/ember_signet"})},
    {"window_equip_merge_list", MergeList},
    {"window_equip_merged",
     [](Driver& game) {
       Veteran(game, {"EquipTab", "Merge", "Candidates/ember_signet"});
       // Fetched once, after the candidate is chosen, and both taps use this list. The first entry
       // is left alone, and at(2) throws unless three are listed.
       const auto matches = game.FindAll("Matches/ember_signet");
       for (const Node* match : {matches.at(1), matches.at(2)}) game.TryTap(*match);
       OpenByTap(game, "EquipMergeWindow/Merge");
     }},
    {"window_daily_quests", AfterTaps({"QuestsButton"})},
    {"window_achievements", AfterTaps({"QuestsButton", "achievements_tab"})},
    {"window_stars", AfterTaps({"StarQuests"})},
    {"window_stars_rewards", AfterTaps({"StarQuests", "AllRewards"})},
    {"window_chests", AfterTaps({"LevelRewards"})},
    {"window_settings", AfterTaps({"MetaSettingsButton/Settings"})},
    {.Name = "notice_disk_full", .SetUp = DiskFull, .Floats = true, .SpeaksOf = ""},
    {.Name = "notice_empty_slot", .SetUp = EmptySlot, .Floats = true},
    {.Name = "notice_closed_chest", .SetUp = ClosedChest, .Floats = true},
    {.Name = "window_upgrades_next_rank", .SetUp = NextRank, .Floats = true},
    {.Name = "reward_list_tooltip", .SetUp = CheckpointChest, .Floats = true},
    {"window_settings_language", AfterTaps({"MetaSettingsButton/Settings", "Language"})},
    {.Name = "window_settings_copied",
     .SetUp =
         [](Driver& game) {
           Veteran(game, {"MetaSettingsButton/Settings"});
           game.Tap("CopyUserId");
           game.Wait(0.4);
         },
     .Floats = true,
     // What was copied.
     .SpeaksOf = "UserId"},
    {"window_info_chests", InfoPage(Game::MechanicType::Chests)},
    {"window_info_collection", InfoPage(Game::MechanicType::Collection)},
    {"window_info_quests", InfoPage(Game::MechanicType::DailyQuest)},
    {"window_info_stars", InfoPage(Game::MechanicType::LevelCap)},
    {"window_survey_rate", Survey(UI::Window::SurveyRateWindow)},
    {"window_survey_question", Survey(UI::Window::SurveyPositiveFeedback)},
};

}  // namespace
}  // namespace bw::gallery
