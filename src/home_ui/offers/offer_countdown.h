// How the time left on an offer is written, and a label that keeps writing it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

namespace OffersTimeFormatter {
// "2d 05:07:09", or "05:07:09" on the last day.
std::string Format(std::int64_t milliseconds);
// The time without the whole days.
std::string FormatTimeOfDay(std::int64_t milliseconds);
}  // namespace OffersTimeFormatter

namespace AdsFreeOffersTimeFormatter {
// In the largest of days, hours and minutes that does not round to nothing; at least one minute.
std::string Format(std::int64_t milliseconds);
}  // namespace AdsFreeOffersTimeFormatter

// Rewrites the label on its node at once, and then every second.
class OfferCountdown final : public Component {
 public:
  void Follow(std::function<std::string()> text);

 private:
  void OnUpdate() override;
  void Refresh();

  std::function<std::string()> _text;
  double _lastRefreshTime = 0;
};

}  // namespace bw::UI
