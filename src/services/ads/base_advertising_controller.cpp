/*
 * Decides whether a placement may be watched and counts the views, while subclasses do the
 * showing. OnGdpr pairs each saved state with its configured model and only then starts the SDK.
 * Availability checks compare the two halves, and AdWatched raises the counters that they read.
 * The counters live in the player's data, where SyncDaytime clears the daily ones when a new day
 * begins.
 */
#include "services/ads/base_advertising_controller.h"

#include <algorithm>

#include "engine/core/math.h"
#include "net/time/server_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "services/analytics/statistic_data.h"
#include "shell/scenes/scene_flow.h"
#include "shell/time/time_utility.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {
namespace {

template <class Placement>
Ptr<Placement> FirstOfType(std::span<const Ptr<Placement>> placements, AdPlacementType type) {
  const auto found = std::ranges::find(placements, type, &Placement::Type);
  return found == placements.end() ? nullptr : *found;
}

// Yes needs at least one transaction, No needs exactly none, and None lets everyone through.
bool FitsPayer(AdPaymentCondition condition, int transactions) {
  if (condition == AdPaymentCondition::Yes) return transactions > 0;
  if (condition == AdPaymentCondition::No) return transactions == 0;
  return true;
}

}  // namespace

void BaseAdvertisingController::OnGdpr() {
  if (!Config().AdAvailable) return;
  // Must precede Init, since loading ads reads the models bound here.
  PreparePlacements();
  Init();
  _sceneFlowManager->OnBeforeShow.Subscribe(*this, [this](Scene scene) {
    if (scene == Scene::Meta) SyncDaytime();
  });
}

void BaseAdvertisingController::PreparePlacements() {
  // A reference to the user's own pointer, so a new ADState becomes part of the player's data.
  Ptr<ADState>& saved = _userController->User().ADState;
  if (!saved) saved = Make<ADState>();
  for (const auto& model : ConfiguredPlacements())
    if (!FirstOfType(SavedPlacements(), model->Type)) saved->Placements.push_back(model->CreateDefaultState());
  // Runs after the additions so that new states are bound too. A state whose type is no longer
  // configured gets null and counts as unavailable, but is kept.
  for (const auto& state : SavedPlacements()) state->SetModel(FirstOfType(ConfiguredPlacements(), state->Type));
}

bool BaseAdvertisingController::AdPlacementAvailable(const Ptr<ADPlacementState>& placementState) {
  const Ptr<AdPlacementData> model = placementState ? placementState->GetBaseModel() : nullptr;
  if (!model) return false;
  // Says nothing about whether an ad is loaded; IsAdAvailable answers that.
  const bool isAvailable = model->PlacementActive && PassesRules(*placementState, *model) && Config().AdAvailable;
  _statisticActionsController->SendActionsEvent({.name1 = StatisticEventActionsName::VideoAds,
                                                 .action = StatisticEventActionsAction::Available,
                                                 .int1 = _serverController->CheckInternet(),
                                                 .int2 = Saved().WatchCount,
                                                 .str1 = isAvailable ? "success" : "not_available",
                                                 .str3 = EnumName(placementState->Type),
                                                 .str4 = EnumName(model->AdType)});
  return isAvailable;
}

bool BaseAdvertisingController::PassesRules(const ADPlacementState& state, const AdPlacementData& model) {
  // Must come before the counter is read, or yesterday's views would still count against today's
  // limit.
  SyncDaytime();
  const UserData& user = _userController->User();
  // A limit of 0 or less means no limit. With a limit of 3, a count of 2 passes and 3 does not.
  const bool hasViewsLeft = model.DayWatchLimit <= 0 || state.DayWatchedCount < model.DayWatchLimit;
  // Turns a zero-based index into a count: index 4 means 5 completed locations, which meets a
  // MinLevel of 5.
  const int completedLocations = user.GameData->MaxCompletedLocationIndex + 1;
  return hasViewsLeft && completedLocations >= model.MinLevel &&
         FitsPayer(model.ActivePayment, user.StatisticData->transactions);
}

// Only the server's word begins a new day; the device's clock could be set forward.
void BaseAdvertisingController::SyncDaytime() {
  const UserTimeSync time = _serverController->GetServerTimeInMilliseconds();
  const int day = TimeUtility::GetCurrentDay(time.ServerLocalTime, 0);
  // An equal or earlier day changes nothing, so the counters are cleared at most once for each
  // day.
  if (!time.IsSync || day <= Saved().LastWatchAdDay) return;
  Saved().LastWatchAdDay = day;
  for (const auto& state : SavedPlacements()) state->Reset();
  _userController->SaveUserData(true, true);
}

// Leaves WatchCount alone: that one counts displayed ads, rewarded or not.
void BaseAdvertisingController::AdWatched(ADPlacementState& placement) {
  Increase(placement.TotalWatchedCount);
  Increase(placement.DayWatchedCount);
  placement.LastWatchTime = static_cast<int>(_serverController->GetServerTimeInSeconds().ServerLocalTime);
  _dailyQuestsController->Feed(Game::TaskType::TodayWatchAd, 1);
}

// Gives an empty list before the state exists, whereas Saved requires it. The span points into the
// vector, so take a new one after adding a placement.
std::span<const Ptr<ADPlacementState>> BaseAdvertisingController::SavedPlacements() const {
  if (!_userController->User().ADState) return {};
  return Saved().Placements;
}

std::span<const Ptr<AdPlacementData>> BaseAdvertisingController::ConfiguredPlacements() const {
  return Config().Placements;
}

ADState& BaseAdvertisingController::Saved() const { return *_userController->User().ADState; }

const ADConfig& BaseAdvertisingController::Config() const { return *_configsController->SystemModel().ADConfig; }

// Not a coroutine: the callback has already run when the finished task is returned. The placement
// must not be null.
Task<> MockAdvertisingController::ShowAdAsync(Ptr<ADPlacementState> placement, Callback callback, CancellationToken) {
  AdWatched(*placement);
  if (callback) callback({.Loaded = true, .Shown = true, .WithReward = true});
  return {};
}

}  // namespace bw::Core
