#include "state/player/user_controller.h"

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/core/random.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/file_system.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/preferences.h"
#include "net/packs/content_catalogue.h"
#include "net/soft_update/soft_update_controller.h"
#include "services/analytics/statistic_data.h"
#include "shell/version_origin.h"
#include "state/config/ab_test_controller.h"
#include "state/locale/locale_controller.h"
#include "state/player/save_file.h"
#include "state/player/state_valid_controller.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {
namespace {

constexpr const char* DefaultRecord = "state";
constexpr const char* FirstStartOverlay = "fill_state";
// Saves from before 54.0.0 cannot be migrated.
constexpr int OldestKeptVersion = 54'000'000;
// How long a save that found the disk full waits before it is tried again, in real time.
constexpr float SecondsBeforeTryingAgain = 2;

// Damage that hits a key leaves good JSON, but a record that start-up or the home screen would fail on for ever.
// Parts that a save may lack are made afresh, so only damage nulls them.
bool IsWhole(const Ptr<UserData>& user) {
  return user && user->Version != 0 && user->GameData && user->CharacterData && user->OpenMechanicsData &&
         user->UpgradesData && user->UserCurrencyData && user->LanguagesData && user->StatisticData &&
         user->AchievementsData && user->DailyQuestsData && user->EnergyData;
}

}  // namespace

void UserController::Init() {
  const SaveFile file(*_files);
  _logger.Log("State Path: " + file.StateFilePath());
  const Ptr<UserData> saved = ReadUser();
  _isFirstLoad = !saved || saved->Version < OldestKeptVersion;
  if (saved && _isFirstLoad) {
    // A digit flipped by damage reads as a very old save, so its bytes are kept as a damaged save's are.
    _logger.Log("A save of version {0} cannot be read; it is set aside and a new game begins", saved->Version);
    file.SetAside();
  }
  Install(_isFirstLoad ? CreateNewUser(*_resourceManager) : saved);
  _stateLoaded = true;
}

void UserController::FillState() {
  if (!_isFirstLoad || !_stateLoaded) return;
  const std::string name = FirstStartOverlay + _abTestController->GetConfigPostfix(FirstStartOverlay);
  const auto overlay = _resourceManager->GetDataFile(name);
  if (overlay && !overlay->empty()) _user->Merge(*overlay, name);
}

void UserController::ValidateState() {
  if (!_user) return _logger.LogError("Cant validate state");
  Install(StateValidController::ValidateState(_user, _resourceManager->GetDataFile(DefaultRecord).value_or("")));
}

bool UserController::Reset(IResourceManager& resource) {
  const auto text = resource.GetDataFile(DefaultRecord);
  if (!text || text->empty()) return false;
  Install(UserData::Parse(*text, DefaultRecord));
  return true;
}

// A save that is asked for during a frame waits for the frame's end, and one save then records all that the frame
// changed: a tap's handlers, each of which asks for a save after its own change, never leave a record that holds
// only the first of them. Outside a frame (a pause, the quit, start-up) it begins at once.
Task<> UserController::SaveUserData(bool, bool) {
  if (!_stateLoaded || _isChangingAtomically) return {};
  _logger.Log("create save task");
  if (_pendingSave) return _pendingSave->GetTask();
  const TaskSource<> pending = _pendingSave.emplace();
  if (Loop::Exists()) {
    Loop::Current().AtEndOfFrame(*this, [this] { StartPendingSave(); });
  } else {
    StartPendingSave();
  }
  return pending.GetTask();
}

void UserController::StartPendingSave() {
  const TaskSource<> pending = *std::exchange(_pendingSave, std::nullopt);
  ++_queuedSaves;
  _logger.Log("after create save task");
  if (_isProcessingQueue) return pending.SetResult();
  HandOver(ProcessQueue(), pending);
}

// Whoever asked for the save hears how the queue ended, failure included, and only once.
Task<> UserController::HandOver(Task<> queue, TaskSource<> asked) {
  try {
    co_await queue;
  } catch (const std::exception&) {
    asked.SetError(std::current_exception());
    co_return;
  }
  asked.SetResult();
}

Task<> UserController::SaveAtomically(const std::function<void()>& change) {
  {
    const Finally restore(
        [this, outer = std::exchange(_isChangingAtomically, true)] { _isChangingAtomically = outer; });
    change();
  }
  if (!_stateLoaded) return {};
  const Task<> saved = _awaitingSave.emplace_back().GetTask();
  SaveUserData();
  return saved;
}

void UserController::ClearState() {
  auto& files = Resolve<IFileSystem>();
  for (const std::string& path : files.List(files.PrivateFilesFolder())) {
    if (files.FileExists(path)) Guarded([&] { files.Remove(path); });
  }
  LocaleController::ClearLanguages();
  Resolve<IPreferences>().DeleteAll();
  Resolve<IPreferences>().Save();
  if (const LazyInject<ContentCatalogue> content; content) content->ClearAllCaches();
  Log::Info("Save files cleared.");
}

Ptr<UserData> UserController::ReadUser() const {
  const SaveFile file(*_files);
  if (!file.Exists()) return nullptr;

  std::string text;
  Ptr<UserData> user;
  try {
    // A folder in its place would let a whole session be played that could never be saved.
    if (!file.IsFile()) throw std::runtime_error("state.json: not a file");
    text = file.Read();
    user = UserData::Parse(text, "state.json");
    if (!IsWhole(user)) throw std::runtime_error("state.json: the record is incomplete");
  } catch (const std::exception& error) {
    Log::Error(Excerpt(error.what()));
    Log::Error(file.StateFilePath());
    Log::Error(Excerpt(text));
    // If even this fails, start-up ends, because a new game would write over the only copy.
    file.SetAside();
    return nullptr;
  }

  user->StateValidated = false;
  if (StatisticData& statistics = *user->StatisticData; statistics.UserId.empty()) {
    // Damage took the id that the player's test branches follow. A new one, as a new game gets, costs only those.
    Log::Warning("state.json: the user id is empty, and a new one is made");
    statistics.UserId = Random::NewGuid();
  }
  if (VersionOrigin::VersionChanged(user->Version)) {
    user->StateNeedValidate = true;
    SoftUpdateController::DropSoftUpdate();
  }
  return user;
}

Ptr<UserData> UserController::CreateNewUser(IResourceManager& resources) {
  const Ptr<UserData> user = UserData::Parse(resources.GetDataFile(DefaultRecord).value_or(""), DefaultRecord);
  user->Version = user->LanguagesData->LocaleVersion = VersionOrigin::GetIntAppVersion();

  StatisticData& statistics = *user->StatisticData;
  statistics.installVersion = user->Version;
  statistics.deviceId = Random::NewGuid();
  statistics.UserId = Random::NewGuid();
  statistics.installSoftVersion = SoftUpdateController::GetSoftUpdateVersion();
  return user;
}

void UserController::Install(Ptr<UserData> user) {
  _changeHandler.Dispose();
  _changeHandler = user->Change.Subscribe(*this, [this] { SaveUserData(); });
  _user = std::move(user);
}

Task<> UserController::ProcessQueue() {
  // Quitting waits for the end of this, however it ends; a failure goes to the caller alone.
  const TaskSource<> drained;
  _lifecycle->FinishBeforeQuit(drained.GetTask());
  _isProcessingQueue = true;
  const Finally finish([&] {
    _isProcessingQueue = false;
    drained.SetResult();
  });

  while (_queuedSaves > 0) {
    --_queuedSaves;
    co_await PerformSave();
  }
}

// The worker sees only the finished text, never the record.
Task<> UserController::PerformSave() {
  _logger.Log("saving start from queue");
  auto waiting = std::exchange(_awaitingSave, {});
  try {
    co_await RunOnWorker([file = SaveFile(*_files), text = _user->Serialize()] { file.Write(text); });
  } catch (const std::exception& error) {
    _logger.Log("Failed to save user state: {0}", error.what());
    // The saves behind this one are put off too, and nobody should wait for them.
    std::ranges::copy(std::exchange(_awaitingSave, {}), std::back_inserter(waiting));
    if (DiskRoom::IsFullDisk(error)) {
      // The save is tried again until one lands, and that one records their changes too.
      std::ranges::copy(waiting, std::back_inserter(_awaitingRoom));
      DiskFull.Set(true);
      if (!_isTryingAgain) SaveWhenThereIsRoom();
    } else {
      for (const auto& source : waiting) source.SetError(std::current_exception());
    }
    throw;
  }
  _logger.Log("saving end from queue");
  std::ranges::copy(std::exchange(_awaitingRoom, {}), std::back_inserter(waiting));
  DiskFull.Set(false);
  for (const auto& source : waiting) source.SetResult();
}

// Tried again even when nothing else asks for a save, as the record in memory holds progress that the disk lacks.
// One at a time: a save that lands while this waits, and another that fails after it, leave this one to go on.
Task<> UserController::SaveWhenThereIsRoom() {
  _isTryingAgain = true;
  const Finally done([this] { _isTryingAgain = false; });
  while (DiskFull.Value()) {
    co_await DelayRealtime(SecondsBeforeTryingAgain);
    try {
      co_await SaveUserData();
    } catch (const std::exception&) {  // logged by the save itself
    }
  }
}

}  // namespace bw::Core
