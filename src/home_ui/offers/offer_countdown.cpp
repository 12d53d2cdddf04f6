/*
 * Writes a remaining time in two styles and keeps a label up to date with such a text. Follow
 * stores a function and writes its result at once; OnUpdate then repeats that when a second has
 * passed.
 */
#include "home_ui/offers/offer_countdown.h"

#include "engine/async/loop.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "shell/time/time_utility.h"
#include "state/locale/localization.h"

namespace bw::UI {

using namespace Core::TimeUtility;

std::string OffersTimeFormatter::Format(std::int64_t milliseconds) {
  const std::int64_t days = milliseconds / MillisecondsInDay;
  // With 183,907,000 ms, two whole days take 172,800,000 and the other 11,107,000 are written as 3
  // hours, 5 minutes and 7 seconds.
  return days > 0 ? bw::Format("{0}d {1}", days, FormatTimeOfDay(milliseconds)) : FormatTimeOfDay(milliseconds);
}

std::string OffersTimeFormatter::FormatTimeOfDay(std::int64_t milliseconds) {
  return FormatMillisecondsToHoursMinSec(milliseconds % MillisecondsInDay);
}

std::string AdsFreeOffersTimeFormatter::Format(std::int64_t milliseconds) {
  // Rounds to the nearest whole unit: 20 hours are 0.83 of a day and read as one day, while 11
  // hours are 0.46 and fall through to hours.
  const auto countOf = [&](double unit) { return RoundToInt(static_cast<double>(milliseconds) / unit); };
  if (const int days = countOf(MillisecondsInDay); days > 0) return Localize("timer_days", days);
  if (const int hours = countOf(MillisecondsInHour); hours > 0) return Localize("timer_hours", hours);
  return Localize("timer_minutes", std::max(1, countOf(MillisecondsInMinute)));
}

void OfferCountdown::Follow(std::function<std::string()> text) {
  _text = std::move(text);
  Refresh();
}

void OfferCountdown::OnUpdate() {
  // Calling an empty std::function throws, so nothing is refreshed until Follow has supplied one.
  if (_text && Time::UnscaledNow() - _lastRefreshTime >= 1) Refresh();
}

void OfferCountdown::Refresh() {
  _lastRefreshTime = Time::UnscaledNow();
  GetNode().Get<ui::Label>().SetText(_text());
}

}  // namespace bw::UI
