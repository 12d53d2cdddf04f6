// The words that the analytics server knows: what an event is about (its `name1`) and what happened (its `action`).
#pragma once

namespace bw::Core {

namespace StatisticEventActionsName {
// The server receives the text, not the constant's name. A constant can be renamed together with
// its uses, but a changed text is a different word to the server.
inline constexpr const char* Gdpr = "gdpr";
inline constexpr const char* Tutorial = "tutorial";
inline constexpr const char* CompleteGame = "complete_game";
inline constexpr const char* Battle = "battle";
inline constexpr const char* Ping = "ping";
inline constexpr const char* Anr = "anr";
inline constexpr const char* Reward = "reward";
inline constexpr const char* Achievements = "achievements";
inline constexpr const char* Balance = "balance";
inline constexpr const char* DailyQuests = "daily_quests";
inline constexpr const char* EquipTable = "equip_table";
inline constexpr const char* HeroTable = "hero_table";
inline constexpr const char* Tabs = "tabs";
inline constexpr const char* StartButton = "start_button";
inline constexpr const char* Chest = "chest";
inline constexpr const char* Stats = "stats";
inline constexpr const char* Rank = "rank";
inline constexpr const char* Atk = "atk";
inline constexpr const char* Def = "def";
inline constexpr const char* Hp = "hp";
inline constexpr const char* Board = "board";
inline constexpr const char* StatCard = "stat_card";
inline constexpr const char* Discord = "discord";
inline constexpr const char* ChoiceEvent = "choice_event";
inline constexpr const char* Skill = "skill";
inline constexpr const char* Elixir = "elixir";
inline constexpr const char* Speed = "speed";
inline constexpr const char* LevelcapEvent = "levelcap_event";
// Merge, Skill and StatCard exist in both namespaces with equal texts. The qualifier shows whether
// the subject or the action is meant.
inline constexpr const char* Merge = "merge";
inline constexpr const char* Equipment = "equipment";
inline constexpr const char* Window = "window";
// Quests, Quest and DailyQuests are three separate names; an event sent under one is not found
// under another.
inline constexpr const char* Quests = "quests";
inline constexpr const char* Quest = "quest";
inline constexpr const char* Icon = "icon";
inline constexpr const char* Purchase = "purchase";
// The ad controllers send this name with the actions Available, Start, Watched and LoadFailed. The
// meaning of the slots depends on the action: str1 is the ad unit for LoadFailed but the outcome
// for Watched.
inline constexpr const char* VideoAds = "video_ads";
inline constexpr const char* Payment = "payment";
inline constexpr const char* LegendaryGift = "legendary_gift";
inline constexpr const char* Shop = "shop";
inline constexpr const char* Main = "main";
}  // namespace StatisticEventActionsName

namespace StatisticEventActionsAction {
// These belong in the action field. Both lists are plain text constants, so the compiler accepts a
// name1 word here without complaint.
inline constexpr const char* Show = "show";
inline constexpr const char* Close = "close";
inline constexpr const char* Accept = "accept";
// Written in camel case, unlike the snake case around it; the spelling is part of the word.
inline constexpr const char* EnterPoint = "enterPoint";
// For video ads, sent when the SDK reports the ad as displayed, not when the show is requested.
inline constexpr const char* Start = "start";
// One letter away from Start, and both compile in the same place.
inline constexpr const char* Star = "star";
inline constexpr const char* Finish = "finish";
inline constexpr const char* Next = "next";
inline constexpr const char* Pause = "pause";
inline constexpr const char* Change = "change";
inline constexpr const char* Tap = "tap";
inline constexpr const char* Merge = "merge";
// The "success" in the Available event of an ad is a separate literal in str1, not this action.
inline constexpr const char* Success = "success";
inline constexpr const char* Buy = "buy";
inline constexpr const char* Open = "open";
inline constexpr const char* GetReward = "get_reward";
inline constexpr const char* Complete = "complete";
inline constexpr const char* CompleteQuest = "complete_quest";
inline constexpr const char* Get = "get";
inline constexpr const char* Equip = "equip";
inline constexpr const char* Unequip = "unequip";
inline constexpr const char* UpOne = "up_one";
inline constexpr const char* UpMax = "up_max";
inline constexpr const char* StatCard = "stat_card";
inline constexpr const char* Up = "up";
inline constexpr const char* Config = "config";
inline constexpr const char* Roll = "roll";
inline constexpr const char* Quit = "quit";
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* Skill = "skill";
inline constexpr const char* Subscribe = "subscribe";
inline constexpr const char* Round = "round";
inline constexpr const char* ReadSkill = "read_skill";
inline constexpr const char* Step = "step";
inline constexpr const char* Reroll = "reroll";
inline constexpr const char* Choose = "choose";
inline constexpr const char* Back = "back";
inline constexpr const char* Rage = "rage";
inline constexpr const char* Upgrade = "upgrade";
inline constexpr const char* LevelcapUpgrade = "levelcap_upgrade";
inline constexpr const char* GetPurchasesSuccess = "get_purchases_success";
inline constexpr const char* GetPurchasesFail = "get_purchases_fail";
inline constexpr const char* DisconnectBilling = "disconnect_billing";
inline constexpr const char* GetPurchasesPending = "get_purchases_pending";
inline constexpr const char* ProductFetchFailed = "product_fetch_failed";
inline constexpr const char* ProductsFetched = "products_fetched";
inline constexpr const char* PurchasesFetched = "purchases_fetched";
inline constexpr const char* StoreConnect = "store_connect";
inline constexpr const char* GiveProduct = "give_product";
inline constexpr const char* Restore = "restore";
inline constexpr const char* RestoreFail = "restore_fail";
inline constexpr const char* RestoreSuccess = "restore_success";
inline constexpr const char* SkipProductInfo = "skip_product_info";
inline constexpr const char* InitEnd = "init_end";
inline constexpr const char* AdShown = "ad_shown";
// Sent for refusals as well: str1 is "success" or "not_available", so counting these events counts
// the checks, not the ads on offer. A placement without a model sends none.
inline constexpr const char* Available = "available";
// Does not by itself mean a full view. For ads, str1 tells "watched", "clicked_and_watched",
// "clicked" and "canceled" apart, and a clicked ad that is then rewarded sends two of these
// events.
inline constexpr const char* Watched = "watched";
// A click on a rewarded ad is not sent under this word but as Watched with "clicked" in str1.
inline constexpr const char* Click = "click";
inline constexpr const char* Real = "real";
// Keeps its capitals, as EnterPoint does; "click_buy" would be another word.
inline constexpr const char* ClickBuy = "ClickBuy";
inline constexpr const char* Active = "active";
// Sent for each failed load, retries included, so one ad unit that keeps failing sends many. The
// ad unit is in str1 and the error's details are in str2 to str5.
inline constexpr const char* LoadFailed = "load_failed";
}  // namespace StatisticEventActionsAction

}  // namespace bw::Core
