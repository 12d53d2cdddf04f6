// A consent platform for a region that asks for no form, which leaves consent to the game's own window. A test can
// give it a form, and faults.
#pragma once

#include "engine/sdk/consent_sdk.h"

namespace bw {

class SandboxConsent final : public IConsentSdk, public Scoped {
 public:
  bool HasForm = false;
  ConsentStatus CurrentStatus = ConsentStatus::NotRequired;
  struct {
    Error Update, Load, Show;
  } Faults;

  Task<Error> UpdateConsentInformation(ConsentRequestParameters) override { return Answer(Faults.Update); }
  bool IsConsentFormAvailable() const override { return HasForm; }
  ConsentStatus Status() const override { return CurrentStatus; }
  Task<Error> LoadForm() override { return Answer(Faults.Load); }
  // Nobody sees this form: it is accepted in the next frame.
  Task<Error> ShowForm() override;

 private:
  Task<Error> Answer(Error error);
};

}  // namespace bw
