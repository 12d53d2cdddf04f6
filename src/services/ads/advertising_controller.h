// How a feature uses rewarded ads: take the placement's state, ask whether it is available, show the ad, and grant
// when the result says so.
//
//   const auto placement = _ads->GetPlacementState<FreeEnergyAdState>();
//   if (_ads->AdPlacementAvailable(placement) && (co_await _ads->Watch(placement)).IsRewarded()) GrantEnergy();
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/events/event.h"
#include "services/ads/ad_state.h"

namespace bw::Core {

struct BaseAdResult {
  bool Loaded = false;  // an ad was ready, or none was needed
  bool Shown = false;
  bool WithReward = false;
  bool Clicked = false;

  bool IsRewarded() const { return Shown && WithReward; }
};

class IAdvertisingController {
 public:
  using Callback = std::function<void(const BaseAdResult&)>;

  virtual ~IAdvertisingController() = default;

  // The first saved state of that class, or null.
  template <class T>
  Ptr<T> GetPlacementState() const {
    const std::vector<Ptr<T>> states = GetPlacementsState<T>();
    return states.empty() ? nullptr : states.front();
  }
  template <class T>
  std::vector<Ptr<T>> GetPlacementsState() const {
    return OfClass<T>(SavedPlacements());
  }
  template <class T>
  std::vector<Ptr<T>> GetPlacementsData() const {
    return OfClass<T>(ConfiguredPlacements());
  }

  // Whether the rules allow another view today; false for null. Every answer is reported to analytics.
  virtual bool AdPlacementAvailable(const Ptr<ADPlacementState>& placementState) = 0;

  // The task ends when the show has started or been refused. The callback comes when the ad is over, unless another
  // show has begun by then. The rules of availability are not applied here.
  virtual Task<> ShowAdAsync(Ptr<ADPlacementState> placement, Callback callback, CancellationToken token = {}) = 0;
  // The same as one task, which is cancelled where the callback would never come. For callers that may be gone by then.
  Task<BaseAdResult> Watch(Ptr<ADPlacementState> placement) {
    TaskSource<BaseAdResult> outcome;
    const Task<BaseAdResult> result = outcome.GetTask();
    co_await ShowAdAsync(std::move(placement),
                         [end = std::move(outcome)](const BaseAdResult& ad) { end.SetResult(ad); });
    co_return co_await result;
  }

  // While it is set, every view is granted without an ad. It is not saved.
  virtual bool IsSkippingAds() const = 0;
  virtual void SetSkipAds(bool isSkipping) = 0;

  // A load has ended, well or badly.
  Event<AdType, bool> LoadedAction;

 protected:
  virtual std::span<const Ptr<ADPlacementState>> SavedPlacements() const = 0;
  virtual std::span<const Ptr<AdPlacementData>> ConfiguredPlacements() const = 0;

 private:
  template <class T, class Base>
  static std::vector<Ptr<T>> OfClass(std::span<const Ptr<Base>> all) {
    std::vector<Ptr<T>> found;
    for (const Ptr<Base>& each : all)
      if (Ptr<T> typed = each.template As<T>()) found.push_back(std::move(typed));
    return found;
  }
};

}  // namespace bw::Core
