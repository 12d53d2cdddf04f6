// Start-up and the changes of scene, in the whole game.
#include <gmock/gmock.h>

#include <mutex>
#include <set>

#include "drive/saved_games.h"
#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/file_system.h"
#include "engine/platform/folder_access.h"
#include "platform/local/sandbox_store.h"
#include "platform/posix/disk.h"
#include "platform/posix/temp_folder.h"
#include "run/level/level_data.h"
#include "shell/popups/popup_controller.h"
#include "shell/scenes/scene_flow.h"
#include "shell/scenes/start_level_controller.h"
#include "shell/startup/base_controller.h"
#include "shell/util/event_aggregator.h"
#include "state/locale/locale_controller.h"
#include "state/player/user_controller.h"
#include "support/full_disk.h"
#include "support/journey_test.h"

namespace bw::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Drives the whole game through first starts, restarts, scene switches, downloads, level loads and
// popups, and checks what each leaves behind. Diary turns lifecycle and scene events into one
// string, so that a test compares their order and not just their presence. FirstStart meets a game
// without consent, while AtHome prepares a returning player's folder first and begins once the
// home scene is uncovered. Both demand in their destructors that no error is left, so a test that
// provokes errors has to take them itself. Flow and User resolve their service at every call, so
// no reference is carried over a restart.
ISceneFlowManager& Flow() { return Resolve<ISceneFlowManager>(); }
UserData& User() { return Resolve<IUserController>().User(); }

// Without the analytics' echo of each.
std::vector<std::string> ErrorsOf(drive::Driver& game) {
  // Taking also empties the driver's list, so a call sees the errors since the last one. The exact
  // lists in the tests and the destructors' checks rest on that.
  std::vector<std::string> errors = game.TakeErrors();
  std::erase_if(errors, [](const std::string& error) { return Contains(error, "Capture error!"); });
  return errors;
}

// Notes the lifecycle's and the scene flow's events as they come.
class Diary : public Scoped {
 public:
  explicit Diary(drive::Driver& game) : _game(game) {
    Note(LifecycleEvents::OnStateLoaded, "loaded");
    Note(LifecycleEvents::OnInit, "init");
    Note(LifecycleEvents::OnAfterInit, "after-init");
    Note(LifecycleEvents::OnGdpr, "consent");
    Note(Flow().OnStartLoading, "loading:{0}");
    Note(Flow().OnHide, "hide:{0}");
    Note(Flow().OnBeforeShow, "before:{0}");
    Note(Flow().OnAfterShow, "after:{0}");
    // Comes last in spite of its name: the expected courses end in "uncovered shown:Core".
    Note(Flow().OnPreAfterShow, "shown:{0}");
    Note(Flow().LoaderHidden, "uncovered");
  }

  std::string Take() { return Join(std::exchange(_entries, {}), " "); }
  std::string TakeUntilUncovered() {
    // Counts any "uncovered" still in the diary, so one left from an earlier switch would end the
    // wait at once. Entries have to be taken between two switches.
    _game.Until([this] { return std::ranges::count(_entries, "uncovered") > 0; }, "the loader to go");
    // "shown" follows "uncovered", so the diary stays open a second longer to catch it.
    _game.Wait(1);
    return Take();
  }

 private:
  template <class... Args>
  void Note(Event<Args...>& event, std::string_view entry) {
    // The listener keeps a view of the entry, which must outlive it, as string literals do. The
    // event's arguments fill the placeholder: "hide:{0}" with Meta becomes "hide:Meta".
    event.Subscribe(*this, [this, entry](Args... arguments) { _entries.push_back(Format(entry, arguments...)); });
  }

  drive::Driver& _game;
  std::vector<std::string> _entries;
};

class FirstStart : public JourneyTest {
 protected:
  // Runs before the base class is destroyed, so the game can still be asked for its errors.
  ~FirstStart() override { EXPECT_THAT(ErrorsOf(game), IsEmpty()); }
};

TEST_F(FirstStart, WaitsForConsentAndThenBeginsInARunEvenWithoutAStore) {
  Diary diary(game);
  Resolve<SandboxStore>().Faults.CannotConnect = true;
  game.Until("AcceptPolicy");
  // No "consent" yet: start-up rests at the policy until Accept is tapped.
  EXPECT_EQ(diary.Take(), "loaded init after-init");
  EXPECT_THAT(ErrorsOf(game), testing::Contains(HasSubstr("Failed to connect to store: ")));

  game.Tap("Accept");
  EXPECT_EQ(diary.TakeUntilUncovered(), "consent before:Core after:Core uncovered shown:Core");
}

TEST_F(FirstStart, ClosingTheGameSaves) {
  game.Until("AcceptPolicy");
  game.Wait(1);
  // No save is asked for after this change, so the 12 has to be written by the closing that
  // Restart brings about.
  User().GameData->WinsInRow = 12;
  game.Restart();
  game.Until("AcceptPolicy");
  EXPECT_EQ(User().GameData->WinsInRow, 12);
}

// Something that is no folder where the game makes one would fail every file written in it, the save among them. At
// each place where a start makes a folder, as the folder's trace names them, a file stands in the way from the start
// on: the game names it in its log, sets it aside with its bytes, makes the folder, and plays and saves as ever.
TEST_F(FirstStart, AFileWhereTheGameMakesAFolderIsNamedKeptAndTheGameSavesAllTheSame) {
  namespace fs = std::filesystem;
  // Links are resolved here and in the traced paths alike. If the temporary folder were reached
  // through a link, a path inside it would otherwise seem to lie outside.
  const fs::path root = fs::canonical(game.Folder());
  std::set<fs::path> places;
  TraceFolderUse([&](FolderUse use, const fs::path& path) {
    const fs::path inside = fs::weakly_canonical(path).lexically_relative(root);
    // Keeps what lies below the root: "files/x" stays, while "." is the root itself and "../other"
    // is outside. The test for empty comes before begin() is read, since an empty path has no
    // first element.
    if (use == FolderUse::Made && !inside.empty() && inside != "." && *inside.begin() != "..") places.insert(inside);
  });
  game.Restart();
  game.Until("AcceptPolicy");
  // The trace writes to locals of this test and would go on adding to the set while the loop below
  // walks it, so it is taken off first.
  TraceFolderUse({});
  // Guards the loop: with an empty set it would pass without having checked anything.
  EXPECT_THAT(places, testing::IsSupersetOf({fs::path("files"), fs::path("data")}));

  std::mutex mutex;
  std::vector<std::string> logged;
  // A line may be logged on another thread, hence the lock here and at the check. The sink is
  // declared after the mutex and the list, so it goes before them.
  const LogSink sink([&](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (level >= LogLevel::Warning) logged.emplace_back(line);
  });
  int wins = 0;
  for (const fs::path& place : places) {
    const fs::path path = root / place;
    // The file has to be put there between the old game's end and the new one's start: the closing
    // save still needs the folder, and the start makes it anew.
    game.Restart([&] {
      RemoveWhole(path);
      WriteOwnerOnly(path, "not the game's");
    });
    game.Until("AcceptPolicy");
    // Another number for each place, so a save left by the round before can't pass for this one's.
    User().GameData->WinsInRow = ++wins;
    // Nothing is put in the way this time: the wins must come back from the folder that the game
    // made in place of the file.
    game.Restart();
    game.Until("AcceptPolicy");
    EXPECT_EQ(User().GameData->WinsInRow, wins) << place;
    game.TakeErrors();
    // symlink_status doesn't follow links, so a link to a folder would not pass as the folder.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(path))) << place;
    // The name is appended to, so "files" is looked for as "files.bad". The += works on a copy, as
    // the path is still needed.
    EXPECT_EQ(Disk(root).Read(fs::path(path) += ".bad"), "not the game's") << place;
    const std::scoped_lock lock(mutex);
    // Emptied as it is checked, so every place needs a warning of its own.
    EXPECT_THAT(std::exchange(logged, {}), testing::Contains(HasSubstr(path.string()))) << place;
  }
}

TEST_F(FirstStart, ADiskThatTakesNothingIsNoReasonNotToPlay) {
  const FullDisk full;
  Diary diary(game);
  game.Until("AcceptPolicy");
  game.Tap("Accept");
  EXPECT_THAT(diary.TakeUntilUncovered(), HasSubstr("shown:Core"));
  // Play goes on, but the trouble must have been reported. Taking the errors here also leaves none
  // for the destructor.
  EXPECT_THAT(ErrorsOf(game), testing::Not(IsEmpty()));
}

TEST_F(FirstStart, AnyConfigurationFileMayBeDamagedWithoutACrashAndIsNamed) {
  const TempFolder folder;
  const std::string save = Resolve<IFileSystem>().PrivateFilesFolder() + "/state.json";
  // The catalogue's own index is read before everything else, as the shipped groups are mounted.
  for (const std::string name : {"game", "main", "state", "fill_state", "shop", "equip_price", "languages", "fighters",
                                 "settings", "configs/index"}) {
    // One folder for each name, with the slash replaced: "configs/index" is prepared in
    // "configs_index".
    const std::filesystem::path shipped = folder.Path() / ReplaceAll(name, "/", "_");
    const std::string configs = shipped / "configs";
    std::filesystem::create_directories(configs);
    // Without the recursive option this copies the files directly inside, which gives a whole set
    // in which one file is then overwritten with cut-off JSON.
    std::filesystem::copy(BuiltInAssetsFolder() / "configs", configs);
    Disk(folder.Path())
        .Write(Format("{0}/{1}.json", shipped.string(), Contains(name, "/") ? name : "configs/" + name), R"({"cut": )");
    // Some files are read as the game is put together, and some before it, by the platform.
    game.Restart([&] {
      // With the save gone, no round starts from what the one before it left.
      std::filesystem::remove(save);
      Assets().MountAll(shipped);
    });

    // A fixed wait, as a start that fails never reaches a screen to wait for.
    game.Wait(3);
    // Exactly one error: start-up ends at the damaged file and names it.
    EXPECT_THAT(ErrorsOf(game), ElementsAre(HasSubstr("Start-up failed: " + name)));
    // These are read before the loader is made.
    const bool early = name == "languages" || name == "fighters" || name == "settings" || Contains(name, "/");
    EXPECT_EQ(game.IsVisible("Loader"), !early) << name;
  }
}

TEST_F(FirstStart, AControllerThatFailsAtInitEndsStartUpThere) {
  Diary diary(game);
  Scope fault;
  // Subscribed after the diary, which has therefore noted "init" before this throws. "after-init"
  // must not follow.
  LifecycleEvents::OnInit.Subscribe(fault, [] { throw std::runtime_error("no init"); });
  game.Wait(3);
  EXPECT_EQ(diary.Take(), "loaded init");
  EXPECT_THAT(ErrorsOf(game), ElementsAre(HasSubstr("Start-up failed: no init")));
  EXPECT_TRUE(game.IsVisible("Loader"));
}

TEST_F(FirstStart, ALanguageDownloadTellsHowItWentAndOnlyAGoodFileIsKept) {
  game.Until("AcceptPolicy");
  auto& files = Resolve<IFileSystem>();
  auto& locale = Resolve<LocaleController>();
  const std::string served = files.GameFolder() + "/back_end/locales";
  const auto download = [&](const std::string& bytes) {
    files.CreateFolder(served);
    files.Write(served + "/en.bytes", bytes);
    // The check is driven to its end before the download begins, and Result is read once the task
    // is done.
    const Task<> check = locale.CheckUpdate();
    game.Until([&] { return check.Done(); }, "the update check");
    const Task<bool> arrived = locale.DownloadLanguageAsync("en");
    game.Until([&] { return arrived.Done(); }, "the download");
    return arrived.Result();
  };

  const std::string news(100, 'n');
  const std::string good = LanguageSource{{{"news", {{news}, "news"}}}, {{"en", "English"}}}.Serialize();
  // Two cuts, one after 99 bytes and one just short of the last byte. Both are refused, yet
  // together they leave a single error.
  EXPECT_FALSE(download(good.substr(0, 99)));
  EXPECT_FALSE(download(good.substr(0, good.size() - 1)));
  EXPECT_THAT(ErrorsOf(game), ElementsAre(HasSubstr("en.bytes")));
  // Well formed, but a text that would make the formatter throw where it is drawn.
  const std::string malformed = "User ID: {0" + news;
  EXPECT_FALSE(
      download(LanguageSource{{{"settings_user_id", {{malformed}, "settings"}}}, {{"en", "English"}}}.Serialize()));
  EXPECT_THAT(ErrorsOf(game), IsEmpty());  // refused with a warning
  EXPECT_THAT(files.List(files.PersistentDataFolder() + "/languages"), IsEmpty());

  EXPECT_TRUE(download(good));
  // Asked after a restart, so the text has to come from what was kept and not from the memory of
  // the game that downloaded it.
  game.Restart();
  game.Until("AcceptPolicy");
  EXPECT_EQ(Localize("news"), news);
}

TEST_F(FirstStart, NewerTextsOnTheServerReplaceTheBuiltInOnes) {
  game.Until("AcceptPolicy");
  auto& files = Resolve<IFileSystem>();
  const std::string served = files.GameFolder() + "/back_end/locales", news(100, 'n');
  files.CreateFolder(served);
  files.Write(served + "/en.bytes", LanguageSource{{{"news", {{news}, "news"}}}, {{"en", "English"}}}.Serialize());
  const Task<> update = Resolve<LocaleController>().UpdateLocale();
  game.Until([&] { return update.Done(); }, "the update");
  // Unlike a bare download, the update puts the new texts to use without a restart.
  EXPECT_EQ(Localize("news"), news);
  EXPECT_THAT(User().LanguagesData->Languages, ElementsAre("en"));
  EXPECT_GT(User().LanguagesData->LastUpdate, 0);
}

// The folder is a member and so exists before the constructor's body writes the save into it.
struct ReturningPlayer {
  ReturningPlayer() { drive::SaveReturningPlayer(folder.Path()); }
  TempFolder folder;
};

// The order of the bases matters: the player's folder is filled before JourneyTest is given its
// path, and it outlives the game, which may still write there as it closes.
class AtHome : private ReturningPlayer, public JourneyTest {
 protected:
  AtHome() : JourneyTest({.Data = folder.Path()}) {
    EXPECT_THAT(diary.TakeUntilUncovered(), HasSubstr("consent before:Meta after:Meta uncovered shown:Meta"));
    Levels().LoadLevelByIndex(0).Result();
  }
  ~AtHome() override { EXPECT_THAT(ErrorsOf(game), IsEmpty()); }

  static StartLevelController& Levels() { return Resolve<StartLevelController>(); }
  void FailOnce(Event<Scene>& event) {
    event.Subscribe(_fault, [this] {
      // Unsubscribes before it throws, so the way back home, which may fire the same event again,
      // isn't struck a second time.
      _fault.Clear();
      throw std::runtime_error("fault");
    });
  }

  // Built after the game but before the constructor's body drives it, so the start is noted from
  // its beginning.
  Diary diary{game};

 private:
  Scope _fault;
};

TEST_F(AtHome, ASwitchRunsItsCourseAndOtherRequestsAreDropped) {
  // A switch to the scene already shown is done at once and fires nothing: the first entry taken
  // below is "loading:Core".
  EXPECT_TRUE(Flow().SwitchSceneAsync(Scene::Meta).Done());
  EXPECT_FALSE(Flow().IsLoading());

  // The 3 holds the switch back for three seconds, so after 2.9 there is just "loading:Core". The
  // request for NONE falls into that time and leaves no trace.
  Flow().SwitchSceneAsync(Scene::Core, true, 3);
  Flow().SwitchSceneAsync(Scene::NONE);
  game.Wait(2.9);
  EXPECT_EQ(diary.Take(), "loading:Core");
  EXPECT_EQ(diary.TakeUntilUncovered(), "hide:Meta before:Core after:Core uncovered shown:Core");
  EXPECT_EQ(Flow().PreviousScene(), Scene::Meta);
  EXPECT_FALSE(Flow().IsLoading());
}

TEST_F(AtHome, ASwitchDropsEveryListenerOfTheEventBus) {
  // Lives through the whole test, so the silence after the switch comes from the switch and not
  // from the listener's end.
  Scoped listener;
  int heard = 0;
  const auto listen = [&] { EventAggregator::AddListener<int>(listener, [&heard](int) { ++heard; }); };
  listen();
  Flow().SwitchSceneAsync(Scene::Core);
  diary.TakeUntilUncovered();
  EventAggregator::Invoke(1);
  EXPECT_EQ(heard, 0);

  listen();
  EventAggregator::Invoke(1);
  EXPECT_EQ(heard, 1);
}

TEST_F(AtHome, AFailedSwitchEndsAtHomeAndTheNextOneWorks) {
  // How far the switch had come decides the way back. A fault at the start of loading only lifts
  // the loader, one at hiding loads Meta again, and one after Core was shown has to hide Core
  // first.
  const std::pair<Event<Scene>*, const char*> cases[] = {
      {&Flow().OnStartLoading, "loading:Core uncovered"},
      {&Flow().OnHide, "hide:Meta loading:Meta before:Meta after:Meta uncovered"},
      {&Flow().OnAfterShow, "loading:Meta hide:Core before:Meta after:Meta uncovered"},
  };
  for (const auto& [failing, events] : cases) {
    FailOnce(*failing);
    const Task<> attempt = Flow().SwitchSceneAsync(Scene::Core);
    EXPECT_THAT(diary.TakeUntilUncovered(), HasSubstr(events));
    // The game has recovered, but whoever awaits the switch still gets the fault.
    EXPECT_THROW(attempt.Result(), std::runtime_error);
    EXPECT_TRUE(Flow().CurrentSceneIsMeta());
    EXPECT_FALSE(game.IsVisible("Loader"));
  }
  Flow().SwitchSceneAsync(Scene::Core);
  EXPECT_THAT(diary.TakeUntilUncovered(), HasSubstr("shown:Core"));
}

TEST_F(AtHome, ALevelFallsBackOnShorterNamesAndThenOnItsIndex) {
  EXPECT_TRUE(Levels().LoadLevelById("location1_b").Result());
  EXPECT_THAT(ErrorsOf(game), ElementsAre(HasSubstr("File not exists location1_b")));

  // The name loses its last underscore part at each try: "lvl_2_ab", "lvl_2", "lvl", and then the
  // index, 93. When nothing is found the result is empty, with an error for every try.
  EXPECT_EQ(Levels().GetLevelSource("lvl_2_ab", 93).Result(), std::nullopt);
  EXPECT_THAT(ErrorsOf(game),
              ElementsAre(HasSubstr("lvl_2_ab"), HasSubstr("lvl_2.json"), HasSubstr("lvl.json"), HasSubstr("93.json")));

  const Ptr<Game::LevelData> loaded = User().LevelData;
  const std::string path = game.Folder() / "cut.JSON";
  Resolve<IFileSystem>().Write(path, "{");
  const Task<bool> load = Levels().TryLoadLevelByNameOrPath(path);
  game.Step(2);
  EXPECT_FALSE(load.Result());
  EXPECT_THAT(ErrorsOf(game), ElementsAre(HasSubstr("Can't parse level file")));
  // A file that can't be parsed leaves the level loaded before in place.
  EXPECT_EQ(User().LevelData, loaded);
}

TEST_F(AtHome, APopupGoesByItselfOrWithItsOwnerOrAtAPressElsewhere) {
  auto& popups = Resolve<PopupController>();
  popups.ShowTextPopup("first");
  game.Wait(2);
  popups.ShowTextPopup("second");
  game.Wait(2);
  EXPECT_EQ(game.FindAll("TextPopup").size(), 1u);
  EXPECT_EQ(game.TextOf("TextPopup"), "second");
  // The second popup is two seconds old here and must be gone within one more, so it stays between
  // two and three seconds.
  game.UntilGone("TextPopup", 1);

  Scope owner;
  popups.ShowTextPopup("owned", {}, &owner);
  game.Wait(0.5);
  // Half a second after showing, its own time is far from over, so going within 0.1 is the owner's
  // doing.
  owner.End();
  game.UntilGone("TextPopup", 0.1);

  popups.ShowTextPopup("pressed");
  game.Wait(0.5);
  // On itself, wherever it found room.
  EXPECT_TRUE(game.TryTap(*game.Find("TextPopup")));
  EXPECT_TRUE(game.IsVisible("TextPopup"));
  game.TapAt({2, 300});
  game.UntilGone("TextPopup", 0.1);
}

}  // namespace
}  // namespace bw::Core
