/*
 * Saves a player's record, damages the file or the disk under it, starts again and checks what is
 * in memory, in state.json and in the copies set aside beside it. Many tests use MaxCompletedLevel
 * as a marker: SaveWins writes it, the text on the disk is altered, and StartAgain loads the
 * result through a new controller. A marker of 5 after that means that the save was kept, and 0
 * that a new game began. Later tests check how values out of range are repaired and how old
 * versions are migrated.
 */
#include "abilities/characters/character_data.h"
#include "economy/offers/offer_records.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop_records.h"
#include "engine/json/json.h"
#include "engine/json/serialize.h"
#include "net/packs/expansion_records.h"
#include "progression/equipment/equip_data.h"
#include "progression/mechanics/mechanic_type.h"
#include "progression/star_quests/quest_records.h"
#include "progression/tasks/task_records.h"
#include "progression/upgrades/upgrade_records.h"
#include "services/ads/ad_state.h"
#include "services/analytics/statistic_data.h"
#include "state/player/save_file.h"
#include "state/player/state_valid_controller.h"
#include "state/state_test.h"

namespace bw::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Types = CurrencyData::Types;

class Save : public StateTest {
 protected:
  std::string Path(const std::string& name = "state.json") const { return disk.PrivateFilesFolder() + "/" + name; }

  // Binding the interface again puts a new controller in place of the one in use, so Init reads
  // the record from the disk. Changes that were not saved before this call are lost, as when the
  // game is killed.
  void StartAgain() {
    container.BindInterface<IUserController, UserController>();
    Users().Init();
  }

  // Two steps are enough for the save to end, well or badly. A failure stays in the task that is
  // returned, and the caller sees it through Succeeded or Result. The record in memory keeps the
  // new number even when the disk does not get it.
  Task<> SaveWins(int wins) {
    User().MaxCompletedLevel = wins;
    const Task<> save = Users().SaveUserData();
    Step(2);
    return save;
  }

  // Reads the file and not User(), since the two differ after a failed save. The file must exist
  // and parse when this is called.
  int WinsOnDisk() const { return UserData::Parse(disk.Read(Path()), "")->MaxCompletedLevel; }

  // The save's set-aside copy of that age, the newest at 0.
  std::string Copy(int age) const { return Path(age == 0 ? "state.json.bad" : Format("state.json.bad.{0}", age)); }
  // What the copies kept hold, the newest first.
  std::vector<std::string> Copies() const {
    std::vector<std::string> kept;
    // Ages without a file are skipped, so a place in the result equals the age only while there
    // are no gaps.
    for (int age = 0; age < IFileSystem::KeptCopies; ++age)
      if (disk.Exists(Copy(age))) kept.push_back(disk.Read(Copy(age)));
    return kept;
  }
};

TEST_F(Save, ANewPlayerGetsIdsAndTheOverlayOnceAndKeepsThem) {
  // The overlay is what FillState merges into the record; its one tutorial shows later whether it
  // was merged again.
  softUpdate.Files["fill_state"] = R"({"CompletedTutorials": ["dice"], "GameData": {"WinsInRow": 3}})";
  Users().SaveUserData();
  Step(2);
  EXPECT_FALSE(disk.FileExists(Path())) << "nothing is saved before the record is loaded";

  Users().Init();
  Users().FillState();
  // This is a copy of the data, so it still holds the first ids whatever happens to the record
  // afterwards.
  const StatisticData ids = *User().StatisticData;
  // An id has the length of a UUID in text: 32 digits and 4 hyphens.
  EXPECT_EQ(ids.UserId.size(), 36u);
  EXPECT_NE(ids.UserId, ids.deviceId);
  EXPECT_EQ(User().LanguagesData->LocaleVersion, 68'000'000);
  EXPECT_TRUE(User().GameData->IsFirstRun);
  SaveWins(1);
  // The save goes to temp.json first and is renamed over state.json, so nothing may be left at the
  // scratch path.
  EXPECT_FALSE(disk.FileExists(Path("temp.json")));

  const std::string saved = User().Serialize();
  StartAgain();
  Users().FillState();
  // The whole text is compared, so a new id, a second merge of the overlay or any value lost on
  // the way through the disk would show.
  EXPECT_EQ(User().Serialize(), saved);
  EXPECT_THAT(User().CompletedTutorials, ElementsAre("dice"));
}

TEST_F(Save, KeysAreWrittenInTheOrderOfTheFormat) {
  const Json tree = Json::Parse(UserData().Serialize());
  std::string keys;
  // Each key is followed by a space, so the expected text ends with one too. A member that is
  // added, dropped, renamed or moved in the written record fails the comparison.
  for (const auto& member : *tree.If<Json::Object>()) keys += member.Key + " ";
  EXPECT_EQ(keys,
            "CharacterData OpenMechanicsData UpgradesData SpeedMultiplier IsCompletedWindowShown SavedRun SeedData "
            "UserCurrencyData LanguagesData ADState userTimeOffset tempUserTimeOffset ExpansionsData GameData Version "
            "StateValidated StateNeedValidate StatisticData IsActiveMusic IsActiveSFX BankData AchievementsData "
            "DailyQuestsData ShopData EnergyData OffersSave CompletedTutorials ProcessedTransactionIds "
            "CurrentLanguage IsActiveVibration MaxCompletedLevel ");
}

TEST(SavedUpgrades, ReadAndWriteTheFormThatSavesAlreadyHave) {
  // As every save so far holds it: each key names its own member.
  const std::string saved =
      R"({"CurrentLevel":2,"AttackLevel":3,"HpLevel":4,"DefLevel":5,"AttackValue":60,"HpValue":70,"DefValue":80,)"
      R"("ExtraGold":9,"ExtraExp":11,"LastCollectedCheckpointChest":1})";
  // The ten numbers are all different, so two members whose keys were swapped could not pass
  // unnoticed.
  const auto upgrades = FromJson<Game::UpgradesData>(saved, "state");
  EXPECT_EQ(upgrades.CurrentLevel, 2);
  EXPECT_EQ(upgrades.AttackLevel, 3);
  EXPECT_EQ(upgrades.HpLevel, 4);
  EXPECT_EQ(upgrades.DefLevel, 5);
  EXPECT_EQ(upgrades.AttackValue, 60);
  EXPECT_EQ(upgrades.HpValue, 70);
  EXPECT_EQ(upgrades.DefValue, 80);
  EXPECT_EQ(upgrades.ExtraGold, 9);
  EXPECT_EQ(upgrades.ExtraExp, 11);
  EXPECT_EQ(upgrades.LastCollectedCheckpointChest, 1);
  // Comparing the text that is written back fixes the order and the names of the keys as well as
  // the values.
  EXPECT_EQ(ToJson(upgrades), saved);
}

TEST_F(Save, TransactionsAndPacksAreReplacedWhereOtherListsAreExtended) {
  const char* text = R"({"ProcessedTransactionIds": ["b", "a", "b"], "ExpansionsData": {"Exp": [1008, 6, 6, 99999]},
      "CurrentLanguage": null, "GameData": {"LocationsData": [{"CompletedWaves": 3}, {"CompletedWaves": -1}]}})";
  const Ptr<UserData> user = UserData::Parse(text, "");
  // The same text is merged into the record it was parsed from, so a list that is extended holds
  // its entries twice and one that is replaced does not.
  user->Merge(text, "");
  EXPECT_THAT(user->ProcessedTransactionIds, ElementsAre("b", "a"));
  // 1008 and 6 are read as members of the enum, the repeated 6 is kept once, and 99999, which
  // names no member, is left out.
  EXPECT_THAT(user->ExpansionsData->Exp, ElementsAre(ResourceGroup::vfx, ResourceGroup::location8));
  // The two locations have become four, with waves 3, -1, 3 and -1. A -1 adds nothing to the sum,
  // so it is 3 + 3 = 6; a replaced list would give 3.
  EXPECT_THAT(user->Serialize(), HasSubstr(R"("CompletedWavesSum":6,"IsAllLocationsCompleted":false)"));
}

TEST_F(Save, IsWhollyOldOrWhollyNewWhereverTheDiskFails) {
  Users().Init();
  SaveWins(1);

  int failures = 0;
  for (;; ++failures) {
    // The disk lets this many operations pass and fails from then on, so each round breaks the
    // save one operation later than the last. The loop ends with the first save that meets no
    // failure.
    disk.OperationsUntilFailure = failures;
    const Task<> save = SaveWins(2);
    // The value -1 switches the failures off. This has to come before WinsOnDisk, whose own read
    // would otherwise fail.
    disk.OperationsUntilFailure = -1;
    if (save.Succeeded()) break;
    EXPECT_THROW(save.Result(), std::runtime_error);
    // The rename is the last operation, so a save that failed at any point must leave the old file
    // in place.
    ASSERT_EQ(WinsOnDisk(), 1);
  }
  EXPECT_EQ(failures, 4) << "write, read back, sync, rename";
  EXPECT_EQ(WinsOnDisk(), 2);

  // A full disk cannot take the new text, and a corrupting one changes it. The second is noticed
  // only because the scratch file is read back before the rename, so state.json still holds 2 in
  // both cases.
  for (auto* fault : {&disk.Full, &disk.Corrupting}) {
    *fault = true;
    EXPECT_THROW(SaveWins(3).Result(), std::runtime_error);
    EXPECT_EQ(WinsOnDisk(), 2);
    *fault = false;
  }
  EXPECT_TRUE(Logged("Failed to save user state: Data verification failed in temp file."));
}

TEST_F(Save, SavesQueueUpAndQuittingWaitsForTheLast) {
  Users().Init();
  const Task<> first = Users().SaveUserData();
  User().MaxCompletedLevel = 7;
  User().SetIsActiveVibration(false);
  // A call made while a save is under way gives back a task that is already done, so that task
  // tells nothing about the disk. The file itself is checked further down.
  EXPECT_TRUE(Users().SaveUserData().Done());

  // The limit of ten frames turns a queue that never empties into a failed check and not an
  // endless loop.
  for (int frame = 0; frame < 10 && lifecycle.HasUnfinishedWork(); ++frame) Step();
  EXPECT_TRUE(first.Succeeded());
  EXPECT_EQ(WinsOnDisk(), 7);
  EXPECT_EQ(std::ranges::count(logLines, "[IUserController] saving end from queue"), 3);
}

// The handlers of one tap each save after their own change, as a claim and what it counts do: a kill at any frame
// after it finds all of the tap's work on the disk or none of it, in one write.
TEST_F(Save, SavesAskedForDuringAFrameRecordAllOfItsWorkInOneWrite) {
  Users().Init();
  Users().SaveUserData();
  Step(2);
  // Init and the first save may have logged the line already, so only the difference is compared
  // at the end.
  const auto before = std::ranges::count(logLines, "[IUserController] saving end from queue");

  Scope taps;
  bool tapped = false;
  Loop::Current().Every(Phase::Input, taps, [&] {
    // The handler is called in every frame, but exchange lets only its first call through, so
    // there is a single tap.
    if (std::exchange(tapped, true)) return;
    User().MaxCompletedLevel = 5;
    Users().SaveUserData();
    User().GameData->WinsInRow = 3;
    Users().SaveUserData();
  });
  for (int frame = 1; frame <= 4; ++frame) {
    Step();
    const Ptr<UserData> saved = UserData::Parse(disk.Read(Path()), "");
    // The two comparisons must agree: both changes are in the file or neither is. The test does
    // not fix the frame in which they arrive, only that they arrive together.
    EXPECT_EQ(saved->MaxCompletedLevel == 5, saved->GameData->WinsInRow == 3) << "after frame " << frame;
  }
  EXPECT_EQ(WinsOnDisk(), 5);
  EXPECT_EQ(std::ranges::count(logLines, "[IUserController] saving end from queue") - before, 1);
}

TEST_F(Save, AnAtomicChangeIsNeverSavedInPartAndReportsWhenItIsOnDisk) {
  Users().Init();
  const auto changeInTwoSteps = [](int wins) {
    return Users().SaveAtomically([wins] {
      // The -1 stands for a half-made change. The save asked for right after it must wait for the
      // end of the function, or the loop below would find -1 on the disk.
      User().MaxCompletedLevel = -1;
      Users().SaveUserData();
      User().MaxCompletedLevel = wins;
    });
  };
  const Task<> first = changeInTwoSteps(1), second = changeInTwoSteps(2);
  while (!second.Done()) {
    Step();
    // Looking after each step catches a partial state that a later write would cover. Above 0 also
    // rules out the value of a new game, so the first change must be in the file after one step.
    ASSERT_GT(WinsOnDisk(), 0);
  }
  EXPECT_TRUE(first.Succeeded());
  EXPECT_EQ(WinsOnDisk(), 2);

  disk.Full = true;
  const Task<> failed = changeInTwoSteps(3);
  Step(2);
  // The task carries the failure to whoever asked for the change, so success can be told from a
  // change that is only in memory.
  EXPECT_THROW(failed.Result(), std::runtime_error);
  TakeErrors();
}

TEST_F(Save, ADamagedSaveIsSetAsideAndANewGameBegins) {
  Users().Init();
  SaveWins(5);
  const std::string good = disk.Read(Path());
  // Makes a part null and leaves the text well-formed: "EnergyData":{...} becomes
  // "EnergyData":null,"EnergyDataWas":{...}. The old value stays in the text under a key that the
  // record does not have.
  const auto nulled = [&](const std::string& key) {
    return ReplaceAll(good, Format("\"{0}\":", key), Format("\"{0}\":null,\"{0}Was\":", key));
  };

  // Ranked alike but for the one without the hero's rank, which holds less than the others; so the last five go by age.
  const std::vector<std::string> damagedSaves = {
      std::string(),
      good.substr(0, good.size() / 2),
      std::string("\xff\0\x01", 3),
      std::string("null"),
      "{\"GameData\": \"" + std::string(1 << 20, 'x'),
      nulled("UpgradesData"),
      ReplaceAll(good, "UserCurrencyData", "UserCurr#ncyData"),
      ReplaceAll(good, "CharacterData", "Charact#rData"),
      nulled("OpenMechanicsData"),
      nulled("AchievementsData"),
      nulled("DailyQuestsData"),
      nulled("EnergyData"),
      nulled("Currencies"),
  };
  // Each round sets one more text aside, far more than there are places, so only the last five can
  // remain. The text of the final round is at age 0, the one before it at age 1, and so on.
  for (const std::string& damaged : damagedSaves) {
    disk.Write(Path(), damaged);
    StartAgain();
    EXPECT_EQ(User().MaxCompletedLevel, 0);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Contains(Path()));
    // One of the saves is over a megabyte long, which would fill the log if errors quoted the text
    // whole.
    for (const std::string& error : errors) EXPECT_LT(error.size(), 300u) << "the log holds an excerpt";
    // The new game must be able to save at the old path, and that save must leave the copy as it
    // was.
    SaveWins(1);
    EXPECT_EQ(disk.Read(Path("state.json.bad")), damaged);
  }

  // The newest is "state.json.bad", as it always was; the older ones follow it in the order of their names.
  for (int age = 1; age < IFileSystem::KeptCopies; ++age)
    EXPECT_EQ(disk.Read(Path(Format("state.json.bad.{0}", age))), damagedSaves.end()[-1 - age]);
  EXPECT_FALSE(disk.Exists(Path(Format("state.json.bad.{0}", IFileSystem::KeptCopies))));
}

// A played save cut short keeps the player's id; copies that hold no player give way to it, and the bound stays.
TEST_F(Save, APlayedSaveSetAsideOutlastsAnyNumberOfWorthlessOnes) {
  Users().Init();
  SaveWins(5);
  // Six tenths of the text is no longer valid JSON, but the part with the player's id is still in
  // it.
  const std::string played = disk.Read(Path()).substr(0, disk.Read(Path()).size() * 6 / 10);

  disk.Write(Path(), played);
  StartAgain();
  // Three times as many broken saves as there are places; the number at the end of each text tells
  // them apart.
  for (int start = 1; start <= 3 * IFileSystem::KeptCopies; ++start) {
    disk.Write(Path(), "{\"broken" + std::to_string(start));
    StartAgain();
    EXPECT_EQ(disk.Read(Copy(0)), "{\"broken" + std::to_string(start)) << "the newest is first";
    EXPECT_THAT(Copies(), testing::Contains(played)) << start;
  }
  TakeErrors();
  // Behind the played copy, the newest of the others, oldest last.
  EXPECT_THAT(Copies(), ElementsAre("{\"broken15", "{\"broken14", "{\"broken13", "{\"broken12", played));
  // Ages run from 0 to KeptCopies - 1, so a file with this number would be one copy too many.
  EXPECT_FALSE(disk.Exists(Path(Format("state.json.bad.{0}", IFileSystem::KeptCopies))));

  // Among copies that all hold a player, the oldest gives way; a save that holds none takes no place of theirs.
  for (int start = 1; start <= IFileSystem::KeptCopies; ++start) {
    // The number makes each text different. Rounds 1 to 4 push out the four broken copies, oldest
    // first, and round 5 pushes out the bare played one, so the texts ending in 5 to 1 remain.
    disk.Write(Path(), played + std::to_string(start));
    StartAgain();
  }
  disk.Write(Path(), "{\"broken");
  StartAgain();
  TakeErrors();
  EXPECT_THAT(Copies(), ElementsAre(played + "5", played + "4", played + "3", played + "2", played + "1"));
  EXPECT_FALSE(disk.Exists(Path(Format("state.json.bad.{0}", IFileSystem::KeptCopies))));
}

// New games that are damaged in turn never outrank a played save set aside before them, whole but for one null or cut
// short; and of played copies, the one of least progress goes first.
TEST_F(Save, SetAsideCopiesAreRankedByTheProgressTheyHold) {
  // Gives the record the progress of a player on that island and returns the saved text. The
  // island, the best island and the hero's level are set together, since the ranking may look at
  // any of them.
  const auto played = [&](int island) {
    User().GameData->CurrentLocationIndex = island;
    User().GameData->MaxCompletedLocationIndex = island - 1;
    User().UpgradesData->CurrentLevel = island;
    SaveWins(island);
    return disk.Read(Path());
  };
  const auto nulled = [](const std::string& save) {
    return ReplaceAll(save, "\"EnergyData\":", "\"EnergyData\":null,\"EnergyDataWas\":");
  };
  // Cuts just before the key, so that this member and everything written after it are lost. Which
  // parts survive therefore depends on the order of the keys in the format.
  const auto cutBefore = [](const std::string& save, std::string_view key) {
    return save.substr(0, save.find(Format("\"{0}\":", key)));
  };
  Users().Init();
  const std::string whole = played(3);
  // Puts the island and the level back to 0, and the next line saves three wins on top. In that
  // text only MaxCompletedLevel tells it from a new game, so cutting before that key removes the
  // one sign of progress.
  played(0);
  SaveWins(3);
  const std::string firstIsland = disk.Read(Path());
  // Cut before the island, before the hero's rank, or only past the level, which is the save's last member: what the
  // copy lost may hold any progress, so no new game's copy takes its place.
  for (const std::string& damaged :
       {nulled(whole), whole.substr(0, whole.size() * 6 / 10), cutBefore(whole, "GameData"),
        cutBefore(whole, "UpgradesData"), cutBefore(firstIsland, "MaxCompletedLevel")}) {
    // Each damaged save starts with empty places, or copies from the round before would take part
    // in the ranking.
    for (int age = 0; age < IFileSystem::KeptCopies; ++age) disk.Remove(Copy(age));
    disk.Write(Path(), damaged);
    StartAgain();
    // One start more than there are places, so at least two copies must give way and the ranking
    // has to choose which.
    for (int start = 0; start < IFileSystem::KeptCopies + 1; ++start) {
      SaveWins(0);
      // The new game's save is damaged in its energy alone, so its low progress can still be read
      // from the copy.
      disk.Write(Path(), nulled(disk.Read(Path())));
      StartAgain();
      EXPECT_EQ(User().MaxCompletedLevel, 0);
    }
    EXPECT_THAT(Copies(), testing::Contains(damaged));
  }

  for (int age = 0; age < IFileSystem::KeptCopies; ++age) disk.Remove(Copy(age));
  std::vector<std::string> saves;
  // Six saves compete for five places. The one from island 1 is the second to be set aside, so
  // dropping by age would remove island 4 instead, and the check on saves[1] tells the two rules
  // apart.
  for (const int island : {4, 1, 5, 2, 6, 3}) {
    saves.push_back(nulled(played(island)));
    disk.Write(Path(), saves.back());
    StartAgain();
  }
  TakeErrors();
  EXPECT_THAT(Copies(), testing::UnorderedElementsAre(saves[0], saves[2], saves[3], saves[4], saves[5]));
}

// A copy that cannot be read ranks lowest, one that cannot be removed gives way to the next, and a save that cannot be
// read is set aside as any damaged one: the start goes on with a new game, each time.
TEST_F(Save, CopiesThatCannotBeReadOrRemovedNeverStopTheStart) {
  Users().Init();
  SaveWins(5);
  const std::string played = disk.Read(Path());
  for (int age = 0; age < IFileSystem::KeptCopies; ++age) disk.Write(Copy(age), played + std::to_string(age));
  disk.Unreadable = {Copy(1)};
  disk.Write(Path(), "{\"broken");
  EXPECT_NO_THROW(StartAgain());
  // The test reads the copies itself from here on, so the fault has to be lifted first.
  disk.Unreadable.clear();
  EXPECT_EQ(User().MaxCompletedLevel, 0);
  EXPECT_EQ(disk.Read(Copy(0)), "{\"broken");
  EXPECT_EQ(disk.Read(Copy(1)), played + "0") << "the unreadable copy went, and only the younger one moved";
  EXPECT_EQ(disk.Read(Copy(2)), played + "2");
  EXPECT_TRUE(Logged("Permission denied"));

  // Now the broken one ranks lowest but cannot be removed, so the oldest of the played ones goes in its place.
  disk.Unremovable = {Copy(0)};
  disk.Write(Path(), "{\"broken again");
  EXPECT_NO_THROW(StartAgain());
  EXPECT_EQ(disk.Read(Copy(0)), "{\"broken again");
  EXPECT_EQ(disk.Read(Copy(1)), "{\"broken");
  EXPECT_EQ(disk.Read(Copy(4)), played + "3");

  // A save that cannot be read is set aside as any damaged one is, where there is room.
  disk.Unremovable.clear();
  // Frees the fifth place, so nothing has to be dropped for the unreadable save.
  disk.Remove(Copy(4));
  disk.Unreadable = {Path()};
  disk.Write(Path(), played);
  EXPECT_NO_THROW(StartAgain());
  EXPECT_EQ(User().MaxCompletedLevel, 0);
  disk.Unreadable.clear();
  EXPECT_EQ(disk.Read(Copy(0)), played);
  EXPECT_FALSE(disk.Exists(Path(Format("state.json.bad.{0}", IFileSystem::KeptCopies))));

  // And where there is none, for its worth is not known: the copy of least progress gives way, never the save itself.
  const std::string unread = played + " ";
  disk.Unreadable = {Path()};
  disk.Write(Path(), unread);
  EXPECT_NO_THROW(StartAgain());
  disk.Unreadable.clear();
  EXPECT_EQ(disk.Read(Copy(0)), unread);
  EXPECT_EQ(disk.Read(Copy(1)), played);
  EXPECT_EQ(disk.Read(Copy(2)), "{\"broken again") << "the oldest of the two broken ones went";
  EXPECT_FALSE(disk.Exists(Path(Format("state.json.bad.{0}", IFileSystem::KeptCopies))));
  TakeErrors();
}

// With no copy that holds a player, the oldest is dropped; else the oldest of those that hold none.
TEST_F(Save, SettingAsideCutShortAnywhereAndMadeAgainDropsOnlyOneCopy) {
  // SetAside is called directly, without a controller, so that it can be stopped after each of its
  // disk operations.
  const SaveFile file(disk);
  // The lists hold the ages of the copies that carry a player: none, only the oldest, and three of
  // the five.
  for (const std::vector<int>& withPlayer : std::vector<std::vector<int>>{{}, {4}, {1, 3, 4}}) {
    const auto holds = [&](int age) { return std::ranges::find(withPlayer, age) != withPlayer.end(); };
    // A copy with a player is cut short right after the start of its id, which is enough for it to
    // count as holding one.
    const auto text = [&](int age) {
      return holds(age) ? "{\"UserId\": \"" + std::to_string(age) : std::to_string(age);
    };
    // Finds the copy that should go by walking from the oldest to the first without a player: age
    // 4 for the empty list, 3 for {4} and 2 for {1, 3, 4}.
    int dropped = IFileSystem::KeptCopies - 1;
    while (holds(dropped)) --dropped;
    for (int failures = 0;; ++failures) {
      SCOPED_TRACE(testing::Message() << withPlayer.size() << " with a player, " << failures << " failures");
      // All places and the save are written anew, since the round before has moved them.
      for (int age = 0; age < IFileSystem::KeptCopies; ++age) disk.Write(Copy(age), text(age));
      disk.Write(Path(), "newest");
      // Cut short at the same step more than once, as a disk that keeps failing would, then made whole. A copy that
      // cannot be read ranks lowest instead, so here only the moves fail.
      disk.ReadsFail = false;
      bool cutShort = false;
      // The first three attempts stop after the same number of operations and the fourth runs
      // without failures. A repeated attempt must carry on from the half-done moves and not drop
      // another copy.
      for (int attempt = 0; disk.Exists(Path()); ++attempt) {
        disk.OperationsUntilFailure = attempt < 3 ? failures : -1;
        try {
          file.SetAside();
        } catch (const std::runtime_error&) {
          cutShort = true;
        }
        disk.OperationsUntilFailure = -1;
      }

      EXPECT_FALSE(disk.Exists(Path()));
      EXPECT_EQ(disk.Read(Copy(0)), "newest");
      // Copies up to the dropped age have moved by one and older ones stay. With 2 dropped, ages 1
      // and 2 hold the texts 0 and 1, while 3 and 4 keep their own.
      for (int age = 1; age < IFileSystem::KeptCopies; ++age)
        EXPECT_EQ(disk.Read(Copy(age)), text(age <= dropped ? age - 1 : age)) << age;
      // A round in which no attempt was stopped means that the failure now lies beyond the last
      // operation, so there are no more steps to try.
      if (!cutShort) break;
    }
  }
}

TEST_F(Save, AnythingButAFileWhereTheSaveShouldBeIsSetAsideSoThatTheGameSaves) {
  // Someone else's file, which a link leads to.
  const std::string elsewhere = folder.Path() / "notes.txt";
  disk.Write(elsewhere, "not the game's");
  std::filesystem::permissions(elsewhere, std::filesystem::perms(0644));
  // A folder that is not empty, a link that leads nowhere and a link to a file outside the game's
  // folder. Each has to be moved as it is, without opening it or following it.
  const std::function<void()> obstacles[] = {
      [&] { disk.CreateFolder(Path() + "/inside"); },
      [&] { std::filesystem::create_symlink(Path("nowhere"), Path()); },
      [&] { std::filesystem::create_symlink(elsewhere, Path()); },
  };
  for (const auto& putInTheWay : obstacles) {
    // Takes away the save of the round before, so the obstacle can be put at the same path.
    disk.Remove(Path());
    putInTheWay();
    StartAgain();
    EXPECT_THAT(TakeErrors(), testing::Contains(Path()));
    EXPECT_TRUE(SaveWins(1).Succeeded());
    EXPECT_EQ(WinsOnDisk(), 1);
    EXPECT_TRUE(disk.Exists(Path("state.json.bad")));
  }
  // The folder was the first obstacle and two more followed it, so it has moved to age 2, with its
  // content.
  EXPECT_TRUE(disk.FolderExists(Path("state.json.bad.2/inside")));
  // Had a save or a move followed the link, the text or the permissions of this file would have
  // changed.
  EXPECT_EQ(disk.Read(elsewhere), "not the game's");
  EXPECT_EQ(std::filesystem::status(elsewhere).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0644));
}

TEST_F(Save, AnythingButAFileAtTheScratchPathIsClearedSoThatTheGameSaves) {
  Users().Init();
  const std::string elsewhere = folder.Path() / "notes.txt";
  disk.Write(elsewhere, "not the game's");
  std::filesystem::permissions(elsewhere, std::filesystem::perms(0644));
  // The same kinds of obstacle, now where the save writes first. The dangling link points below a
  // folder that does not exist, so a write through it would fail.
  const std::function<void()> obstacles[] = {
      [&] { disk.CreateFolder(Path("temp.json") + "/inside"); },
      [&] { std::filesystem::create_symlink(Path("nowhere") + "/deeper", Path("temp.json")); },
      [&] { std::filesystem::create_symlink(elsewhere, Path("temp.json")); },
  };
  int wins = 0;
  for (const auto& putInTheWay : obstacles) {
    putInTheWay();
    EXPECT_TRUE(SaveWins(++wins).Succeeded());
    EXPECT_EQ(WinsOnDisk(), wins);
  }
  // What lies at the scratch path holds no progress, so it is cleared without an error.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(disk.Read(elsewhere), "not the game's");
  EXPECT_EQ(std::filesystem::status(elsewhere).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0644));
}

TEST_F(Save, ANumberOutOfItsRangeIsBroughtIntoItAndTheGameGoesOn) {
  Users().Init();
  User().GameData->EquipsData->Equips.push_back(
      Make<Game::EquipData>(Game::EquipData{.Id = "wick_blade", .Level = 1, .Rarity = static_cast<Game::Rarity>(99)}));
  // One number of this list names no member and the other does, which shows that the bad entry
  // alone is dropped.
  User().OpenMechanicsData->Mechanics = {static_cast<Game::MechanicType>(-1), Game::MechanicType::Equip};
  User().UpgradesData->CurrentLevel = -1;
  User().CharacterData->AfterHitVfx = static_cast<Game::VFXType>(1'000'000);
  SaveWins(5);

  StartAgain();
  EXPECT_EQ(User().MaxCompletedLevel, 5) << "the save was not set aside";
  // A number is moved to the nearest end of its range, so -1 becomes 0, while an enum's number
  // without a member becomes None.
  EXPECT_EQ(User().UpgradesData->CurrentLevel, 0);
  EXPECT_THAT(User().OpenMechanicsData->Mechanics, ElementsAre(Game::MechanicType::Equip));
  EXPECT_EQ(User().CharacterData->AfterHitVfx, Game::VFXType::None);
  EXPECT_EQ(User().GameData->EquipsData->Equips.back()->Rarity, Game::Rarity::None);
  for (const char* key :
       {"UpgradesData.CurrentLevel: -1 is out of range", "OpenMechanicsData.Mechanics: 1 of its numbers",
        "CharacterData.AfterHitVfx: 1000000 is no member", "Equips[0].Rarity: 99 is no member"})
    EXPECT_TRUE(Logged(key)) << key;
}

// The text with the value at a path, as the log names it ("GameData.LocationsData[1].Index"), replaced.
std::string WithValueAt(std::string_view text, std::string_view path, std::string_view replacement) {
  Json tree = Json::Parse(text);
  Json* at = &tree;
  for (std::string_view part : Split(path, '.')) {
    // Without a bracket the whole part is the key. In "LocationsData[1]" the bracket is at 13, so
    // the first 13 characters are the key and "[1]" is left for the loop over indexes.
    const size_t bracket = std::min(part.find('['), part.size());
    auto& members = std::get<Json::Object>(at->Value);
    // The path must lead to a value that is already in the text: a key is looked up here and not
    // added.
    at = &std::ranges::find(members, part.substr(0, bracket), &Json::Member::Key)->Value;
    for (part.remove_prefix(bracket); !part.empty(); part.remove_prefix(part.find(']') + 1))
      at = &std::get<Json::Array>(at->Value).at(*ParseNumber<size_t>(part.substr(1, part.find(']') - 1)));
  }
  *at = Json::Parse(replacement);
  // The text is written anew from the tree, so a replacement equal to the old value gives back the
  // same text. Tests below use this to compare a single value.
  return tree.Dump();
}

TEST_F(Save, ANullOrAValueOfAnotherKindAtAnyDepthIsDamageUnlessTheGameWritesIt) {
  Users().Init();
  // The lists get entries so that paths such as LocationsData[1] and GameTasks[0] lead to
  // something in the saved text.
  User().GameData->LocationsData = {Make<LocationData>(), Make<LocationData>(LocationData{.Index = 1})};
  User().GameData->QuestsData = {Make<Game::QuestData>()};
  User().GameData->EquipsData->Equips = {Make<Game::EquipData>(Game::EquipData{.Id = "wick_blade", .Level = 1})};
  User().AchievementsData->GameTasks = {Make<Game::GameTaskData>("win")};
  User().DailyQuestsData->GameTasks = {Make<Game::GameTaskData>("roll")};
  SaveWins(5);
  const std::string good = disk.Read(Path());

  const struct {
    const char* Path;
    const char* Value;
    // Kept tells whether the game itself writes such a value. If so, the start must go on with the
    // player's record and no error; if not, the save is set aside.
    bool Kept;
  } cases[] = {
      // Parts that every record has, at every depth.
      {"GameData.EquipsData", "null", false},
      {"GameData.ChestRewardData", "null", false},
      {"GameData.CardsData", "null", false},
      {"ShopData", "null", false},
      {"BankData", "null", false},
      {"OffersSave", "null", false},
      {"CharacterData.BaseStatsData", "null", false},
      {"CharacterData.BaseStatsData.Damage", "null", false},
      {"CharacterData.BaseStatsData.Damage.Value", "null", false},
      {"ShopData.CommonChestFreeClaimedTime", "null", false},
      // Entries of lists and maps.
      {"GameData.LocationsData[1]", "null", false},
      {"GameData.QuestsData[0]", "null", false},
      {"GameData.EquipsData.Equips[0]", "null", false},
      {"AchievementsData.GameTasks[0]", "null", false},
      {"DailyQuestsData.GameTasks[0]", "null", false},
      {"UserCurrencyData.Currencies.Energy", "null", false},
      // Lists and maps themselves.
      {"GameData.LocationsData", "null", false},
      {"CompletedTutorials", "null", false},
      {"OpenMechanicsData.Mechanics", "null", false},
      {"ADState.Placements", "null", false},
      // Values of another kind.
      {"GameData.LocationsData[1]", "7", false},
      {"GameData.EquipsData", "[]", false},
      {"CharacterData.BaseStatsData.Damage", "\"x\"", false},
      {"GameData.LocationsData[1].CompletedWaves", "{}", false},
      {"DailyQuestsData.GameTasks[0].Progress", "\"many\"", false},
      // Where the game itself writes null: a part that the record may lack, and a text not yet given.
      {"SavedRun", "null", true},
      {"CharacterData.Inventory", "null", true},
      {"AchievementsData.GameTasks[0].Reward", "null", true},
      {"CurrentLanguage", "null", true},
  };
  const std::string userId = User().StatisticData->UserId;
  for (const auto& damage : cases) {
    SCOPED_TRACE(Format("{0} = {1}", damage.Path, damage.Value));
    const std::string damaged = WithValueAt(good, damage.Path, damage.Value);
    disk.Write(Path(), damaged);
    StartAgain();
    EXPECT_EQ(User().MaxCompletedLevel, damage.Kept ? 5 : 0);
    const std::vector<std::string> errors = TakeErrors();
    if (damage.Kept) {
      EXPECT_THAT(errors, IsEmpty());
      EXPECT_EQ(User().StatisticData->UserId, userId);
      EXPECT_FALSE(disk.Exists(Path("state.json.bad")));
    } else {
      // The error names the path of the damaged value, so a broken save can be traced to one
      // member.
      EXPECT_THAT(errors, testing::Contains(HasSubstr(damage.Path)));
      EXPECT_EQ(disk.Read(Path("state.json.bad")), damaged);
      // Clears the copy, so the next case that is kept can check that none was made.
      disk.Remove(Path("state.json.bad"));
    }
    disk.Write(Path(), good);
  }

  // The test branches follow the user id, and no branch can be drawn without one.
  disk.Write(Path(), WithValueAt(good, "StatisticData.UserId", "null"));
  StartAgain();
  EXPECT_EQ(User().MaxCompletedLevel, 5);
  EXPECT_EQ(User().StatisticData->UserId.size(), userId.size());
  // The id has the usual length but is a new one, while the rest of the record is kept.
  EXPECT_NE(User().StatisticData->UserId, userId);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Save, AmountsPastTheirRangeAreReadAsItsNearestEndAndTheSaveIsKept) {
  Users().Init();
  SaveWins(5);
  std::string saved = disk.Read(Path());
  const struct {
    const char* Path;
    const char* Value;
  } damages[] = {
      {"GameData.MaxTilesPassed", "9223372036854775807"},
      {"CharacterData.ProjectileType", "9223372036854775807"},
      {"UserCurrencyData.Currencies.Energy.Value", "-9223372036854775808"},
      {"UserCurrencyData.SpendCurrencies.Hard.Value", "-5"},
      {"UpgradesData.DefLevel", "2147483647"},
      {"UpgradesData.HpLevel", "0"},
      {"ShopData.CommonChestAdClaimedThisDay", "300"},
  };
  // All the changes go into one text, so a single start has to repair every one of them.
  for (const auto& damage : damages) saved = WithValueAt(saved, damage.Path, damage.Value);
  disk.Write(Path(), saved);
  StartAgain();

  EXPECT_EQ(User().MaxCompletedLevel, 5) << "the save was not set aside";
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // Each repair is logged under its path, but not as an error, which is why TakeErrors finds
  // nothing.
  for (const auto& damage : damages) EXPECT_TRUE(Logged(damage.Path)) << damage.Path;
  EXPECT_EQ(User().GameData->MaxTilesPassed, std::numeric_limits<int>::max());
  EXPECT_EQ(User().UserCurrencyData->GetValue(Types::Energy), 0) << "energy below nothing would never come back";
  EXPECT_EQ(User().UserCurrencyData->GetSpentMoneyDataByType(Types::Hard).Value(), 0);
  // Each member has a range of its own: the hero's levels are held between 1 and 11 here, and the
  // chest count stops at 255, so 300 becomes 255.
  EXPECT_EQ(User().UpgradesData->DefLevel, 11);
  EXPECT_EQ(User().UpgradesData->HpLevel, 1);
  EXPECT_EQ(User().ShopData->CommonChestAdClaimedThisDay, 255);
}

// An enum's number too, and the number that names a record's class.
TEST_F(Save, ANumberWrittenInAnotherFormIsReadAsTheNearestWithinItsRangeAndTheSaveIsKept) {
  Users().Init();
  const auto respawn = Make<LoseRespawnAdState>();
  respawn->TotalWatchedCount = 3;
  User().ADState->Placements = {respawn};
  SaveWins(5);
  std::string saved = disk.Read(Path());
  // A fraction goes to the nearest whole number and a half goes up, so 0.5 is read as 1 and 4.4 as
  // 4. The range comes after that: -0.4 is nearest to 0, which is below the lowest level, so it is
  // read as 1.
  const struct {
    const char* Path;
    const char* Value;
    const char* ReadAs;
    bool Warned = true;  // whether the number is read otherwise than it stands
  } cases[] = {
      {"GameData.MaxTilesPassed", "99999999999999999999999", "2147483647"},
      {"UpgradesData.AttackValue", "1e308", "9223372036854775807"},
      {"ADState.WatchCount", "0.5", "1"},
      {"StatisticData.installTime", "1e-320", "0"},
      {"UpgradesData.HpValue", "4294967296.5", "4294967297"},
      {"ShopData.CommonChestAdClaimedThisDay", "4294967296.5", "255"},
      {"UpgradesData.DefLevel", "-0.4", "1"},
      {"CharacterData.ProjectileType", "16.0", "16", false},
      {"CharacterData.AttackType", "2e0", "2", false},
      {"CharacterData.RageProjectileType", "\"2.0e1\"", "20", false},
      {"CharacterData.MeleeAttackVfx", "4.4", "4"},
      // Past an int, no member: the member keeps what it had.
      {"CharacterData.AfterHitVfx", "1e308", "0"},
      {"ADState.Placements[0].Type", "3.0", "3", false},
  };
  for (const auto& damage : cases) saved = WithValueAt(saved, damage.Path, damage.Value);
  disk.Write(Path(), saved);
  StartAgain();

  EXPECT_EQ(User().MaxCompletedLevel, 5) << "the save was not set aside";
  EXPECT_FALSE(disk.Exists(Path("state.json.bad")));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  ASSERT_THAT(User().ADState->Placements, testing::SizeIs(1)) << "the placement was left out";
  // The cast succeeds only if the number written as 3.0 still chose the right class for the
  // placement.
  const auto placement = std::dynamic_pointer_cast<LoseRespawnAdState>(User().ADState->Placements[0]);
  ASSERT_TRUE(placement);
  EXPECT_EQ(placement->TotalWatchedCount, 3);
  const std::string read = User().Serialize();
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.Path);
    EXPECT_EQ(Logged(damage.Path), damage.Warned);
    // Putting the expected value into the text just written must leave it unchanged, which proves
    // that the record held that value already.
    EXPECT_EQ(WithValueAt(read, damage.Path, damage.ReadAs), read);
  }
}

TEST_F(Save, ANumberKeyPastAnIntOrWithAFractionIsReadAsTheNearestAndTheSaveIsKept) {
  Users().Init();
  SaveWins(5);
  std::string saved = disk.Read(Path());
  saved = WithValueAt(saved, "StatisticData.pricesCount", R"({"3000000000": 4, "1.5": 6, "-7": 1, "-1e308": 2})");
  saved = WithValueAt(saved, "StatisticData.AppsFlyerData.events", R"({"0.5": "first", "4294967296.5": "second"})");
  // A key that names an enum's member by number.
  saved = WithValueAt(saved, "UserCurrencyData.Currencies",
                      R"({"1": {"type": 1, "Value": 40}, "2.0": {"type": 2, "Value": 7}, "3e0": {"type": 3, "Value": 9},
                          "4.4": {"type": 4, "Value": 5}, "1e308": {"type": 5, "Value": 2}})");
  disk.Write(Path(), saved);
  StartAgain();

  EXPECT_EQ(User().MaxCompletedLevel, 5) << "the save was not set aside";
  EXPECT_FALSE(disk.Exists(Path("state.json.bad")));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  const StatisticData& statistics = *User().StatisticData;
  // Keys follow the same rounding as values: 3000000000 becomes the highest int, 1.5 becomes 2,
  // and -1e308 the lowest int. Each amount stays with its key, and the order is kept.
  EXPECT_EQ(statistics.pricesCount, (OrderedMap<int, int>{{2147483647, 4}, {2, 6}, {-7, 1}, {-2147483648, 2}}));
  EXPECT_EQ(statistics.AppsFlyerData.events, (OrderedMap<int, std::string>{{1, "first"}, {2147483647, "second"}}));
  const UserCurrencyData& wallet = *User().UserCurrencyData;
  EXPECT_EQ(std::tuple(wallet.GetValue(Types::Hard), wallet.GetValue(Types::Runes), wallet.GetValue(Types::Gems),
                       wallet.GetValue(Types::Scrolls)),
            std::tuple(40, 7, 9, 5));
  for (const char* key : {"pricesCount.3000000000: ", "pricesCount.1.5: ", "pricesCount.-1e308: ", "events.0.5: ",
                          "events.4294967296.5: ", "Currencies.4.4: ", "Currencies.1e308: "})
    EXPECT_TRUE(Logged(key)) << key;
  // 2.0 and 3e0 are whole numbers in another form, so nothing is logged for them. The colon and
  // space keep "Currencies.1: " from matching the line about the key 1e308.
  for (const char* key : {"pricesCount.-7", "Currencies.1: ", "Currencies.2.0: ", "Currencies.3e0: "})
    EXPECT_FALSE(Logged(key)) << key;
}

TEST_F(Save, AmountsBelowTheirRangeAreReadAsItsBottomOrAsNoneAndTheSaveIsKept) {
  // The lowest numbers that 32 and 64 bits can hold, as far below a range as a stored integer can
  // be.
  constexpr const char* Bottom32 = "-2147483648";
  constexpr const char* Bottom64 = "-9223372036854775808";
  Users().Init();
  User().GameData->LocationsData = {Make<LocationData>(), Make<LocationData>(LocationData{.Index = 1}),
                                    Make<LocationData>(LocationData{.Index = 2, .CompletedWaves = -1})};
  User().GameData->EquipsData->Equips = {
      Make<Game::EquipData>(Game::EquipData{.Id = "wick_blade", .Level = 3, .LimitLevel = 1})};
  const auto paying = [](const char* id) {
    const auto task = Make<Game::GameTaskData>(id);
    task->Reward = Make<Game::RewardModel>(Make<Game::GemReward>(5));
    return task;
  };
  User().AchievementsData->GameTasks = {paying("win")};
  User().DailyQuestsData->GameTasks = {paying("roll"), paying("spend")};
  SaveWins(5);
  std::string saved = disk.Read(Path());
  // Both offsets are given as objects first, so that the cases below find a TimeZone to replace.
  for (const char* offset : {"userTimeOffset", "tempUserTimeOffset"})
    saved = WithValueAt(saved, offset, R"({"TimeZone": 0, "TimeCheckMark": 0})");
  const struct {
    const char* Path;
    const char* Value;
    const char* ReadAs;  // null where the number is the game's own and is kept
  } cases[] = {
      // Where the game never writes a negative number, the bottom is 0.
      {"AchievementsData.GameTasks[0].Reward.rewards[0].Value", Bottom32, "0"},
      {"DailyQuestsData.GameTasks[0].Reward.rewards[0].Value", Bottom64, "0"},
      {"DailyQuestsData.GameTasks[1].Progress", Bottom32, "0"},
      {"GameData.EquipsData.Equips[0].LimitLevel", Bottom32, "0"},
      {"UpgradesData.AttackValue", Bottom64, "0"},
      {"ADState.WatchCount", Bottom64, "0"},
      {"StatisticData.installTime", "-1", "0"},
      {"CharacterData.BaseStatsData.Damage.Value", Bottom32, "0.0"},
      // A bottom of its own: an item's level begins at 1, and -1 stands for none.
      {"GameData.EquipsData.Equips[0].Level", Bottom32, "1"},
      {"UpgradesData.LastCollectedCheckpointChest", Bottom32, "-1"},
      {"EnergyData.LastEnergyTick", Bottom64, "-1"},
      {"ShopData.CommonChestFreeClaimedTime", "-7", "-1"},
      {"GameData.LocationsData[1].CompletedWaves", Bottom32, "-1"},
      {"StatisticData.FirebaseData.lastSendLtValue", Bottom32, "-1"},
      // The game's own negative numbers.
      {"GameData.LocationsData[2].CompletedWaves", "-1", nullptr},
      {"userTimeOffset.TimeZone", "-10800000", nullptr},
      {"tempUserTimeOffset.TimeZone", "-36000000", nullptr},
      {"GameData.MaxCompletedLocationIndex", "-1", nullptr},
      {"DailyQuestsData.UpdateTime", "-1", nullptr},
      {"ShopData.EpicChestAdClaimedTime", "-1", nullptr},
      {"StatisticData.AppsFlyerData.lastSendLtValue", "-1", nullptr},
  };
  for (const auto& damage : cases) saved = WithValueAt(saved, damage.Path, damage.Value);
  disk.Write(Path(), saved);
  StartAgain();

  EXPECT_EQ(User().MaxCompletedLevel, 5) << "the save was not set aside";
  EXPECT_THAT(TakeErrors(), IsEmpty());
  const std::string read = User().Serialize();
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.Path);
    // A warning is expected exactly where the number was changed; the game's own negative numbers
    // must pass in silence.
    EXPECT_EQ(Logged(damage.Path), damage.ReadAs != nullptr);
    EXPECT_EQ(WithValueAt(read, damage.Path, damage.ReadAs ? damage.ReadAs : damage.Value), read);
  }
}

TEST_F(Save, AnOlderSaveIsMigratedAndOneFromBefore54IsDiscarded) {
  Users().Init();
  // This is the lowest version that is still migrated; one less, tried further down, is discarded.
  User().Version = 54'000'000;
  SaveWins(5);
  SoftUpdateController::SetSoftUpdateVersion(3);
  StartAgain();
  EXPECT_TRUE(User().StateNeedValidate);
  EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 0);

  // Puts the migrated copy in place of the loaded record, so the change of language on the next
  // line has to reach the disk through the new one.
  Users().ValidateState();
  User().SetCurrentLanguage("English");
  Step(2);
  EXPECT_THAT(disk.Read(Path()), HasSubstr(R"("Version":68000000)")) << "the migrated copy saves its own changes";

  for (const int version : {53'999'999, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(version);
    User().Version = version;
    SaveWins(5);
    const std::string tooOld = disk.Read(Path());
    StartAgain();
    EXPECT_EQ(User().MaxCompletedLevel, 0);
    // Age is not damage: the save is discarded without an error, though it is still set aside.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    SaveWins(1);
    EXPECT_EQ(disk.Read(Path("state.json.bad")), tooOld) << "a flipped digit must not cost the game";
    disk.Remove(Path("state.json.bad"));
  }
}

TEST_F(Save, ClearingLeavesNothingOnTheDevice) {
  Users().Init();
  SaveWins(1);
  preferences.SetInt("enterPoint", 1);
  UserController::ClearState();
  EXPECT_THAT(disk.List(disk.PrivateFilesFolder()), IsEmpty());
  EXPECT_FALSE(preferences.HasKey("enterPoint"));
}

class Migration : public StateTest {
 protected:
  // A small record with something for the steps to work on: two active offers, two completed
  // quests out of three, and a Damage of 7 that must survive. The version is set after parsing, so
  // one text serves each case.
  static Ptr<UserData> OldRecord(int version) {
    const Ptr<UserData> user = UserData::Parse(R"({
        "CharacterData": {"BaseStatsData": {"Damage": {"Value": 7}}}, "UserCurrencyData": {},
        "OffersSave": {"ActiveOffers": ["a", "b"]},
        "GameData": {"QuestsData": [{"IsCompleted": true}, {}, {"IsCompleted": true}]}})",
                                               "");
    user->Version = version;
    return user;
  }
  static Ptr<UserData> Migrate(const Ptr<UserData>& user) {
    return StateValidController::ValidateState(user, *Resources().GetDataFile("state"));
  }
};

TEST_F(Migration, RunsTheStepsThatTheRecordsVersionStillNeeds) {
  // The game's version is put above those of the cases, so even the record of version 68 has
  // something to do.
  VersionOrigin::SetStringVersion("69.0.0");
  // The versions lie on both sides of each limit. Below 56 the two active offers become shown
  // ones; below 63 the two completed quests are paid as 2 stars; the last row alone keeps its
  // first run.
  const struct {
    int Version;
    size_t ShownOffers;
    int64_t Stars;
    bool IsFirstRun;
  } cases[] = {{55'999'999, 2, 2, false},
               {56'000'000, 0, 2, false},
               {62'999'999, 0, 2, false},
               {63'000'000, 0, 0, false},
               {68'000'000, 0, 0, true}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Version);
    const Ptr<UserData> old = OldRecord(expected.Version);
    const std::string before = old->Serialize();
    const Ptr<UserData> user = Migrate(old);
    // Migration works on a copy, so the record passed in must read the same afterwards.
    EXPECT_EQ(old->Serialize(), before);
    EXPECT_EQ(user->OffersSave->ShownOffers.size(), expected.ShownOffers);
    EXPECT_EQ(user->UserCurrencyData->GetValue(Types::Stars), expected.Stars);
    EXPECT_EQ(user->GameData->IsFirstRun, expected.IsFirstRun);
    // The record had one stat, and migration fills in the others without touching the one that was
    // there.
    EXPECT_EQ(user->CharacterData->BaseStatsData.size(), 33u);
    EXPECT_EQ(user->CharacterData->BaseStatsData.at(Game::StatName::Damage)->Value(), 7);
    // A record that is up to date comes back as the same object and not as an equal copy, so a
    // second pass changes nothing.
    EXPECT_EQ(Migrate(user), user);
  }
}

TEST_F(Migration, AFailedStepDoesNotCostTheLaterOnes) {
  const Ptr<UserData> old = OldRecord(60'000'000);
  // Without this part one of the steps fails. The stars belong to a later step, which must still
  // run, and the failure leaves exactly one error.
  old->CharacterData = nullptr;
  EXPECT_EQ(Migrate(old)->UserCurrencyData->GetValue(Types::Stars), 2);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace bw::Core
