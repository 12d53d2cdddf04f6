// The consent platform, as the game needs it: it knows whether the player's region asks for a consent form, and
// shows that form.
#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/enum.h"

namespace bw {

enum class DebugGeography { Disabled, EEA, NotEEA, RegulatedUSState, Other };

BW_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
  DebugGeography Geography = DebugGeography::Disabled;
};

class IConsentSdk {
 public:
  // The message of what went wrong, or nothing.
  using Error = std::optional<std::string>;

  virtual ~IConsentSdk() = default;

  virtual Task<Error> UpdateConsentInformation(ConsentRequestParameters parameters) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus Status() const = 0;
  virtual Task<Error> LoadForm() = 0;
  // Ends when the loaded form is dismissed.
  virtual Task<Error> ShowForm() = 0;
};

}  // namespace bw
