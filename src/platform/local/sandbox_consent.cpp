/*
 * Answers consent calls a frame later, with the error set for each.
 */
#include "platform/local/sandbox_consent.h"

#include "engine/async/wait.h"

namespace bw {

Task<IConsentSdk::Error> SandboxConsent::ShowForm() {
  co_await NextFrame();
  // A fault leaves the status as it was.
  if (!Faults.Show) CurrentStatus = ConsentStatus::Obtained;
  co_return Faults.Show;
}

Task<IConsentSdk::Error> SandboxConsent::Answer(Error error) {
  co_await NextFrame();
  co_return error;
}

}  // namespace bw
