/*
 * Runs the consent window from its appearance to its destruction. Showing it reports the event,
 * raises the window above its siblings and hands the caller a task for the button's next click.
 * The click itself is handled here by a subscription, which stores the consent before it takes the
 * window away. Taps on the text go a separate way, through the link under the finger to the
 * device's browser.
 */
#include "ui/consent/accept_policy.h"

#include "engine/async/wait.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/analytics/statistic_gdpr_controller.h"
#include "shell/version_origin.h"
#include "ui/widgets/point_events_receiver.h"

namespace bw::UI {
namespace {

constexpr float LingerSeconds = 0.1f;

}  // namespace

void AcceptPolicy::PrepareLinks() {
  BaseUIController::PrepareLinks();
  auto& touches = _parts.policyText->GetNode().GetOrAdd<PointEventsReceiver>();
  touches.OnPointerClicked.Subscribe(*this, [this](const ui::PointerEvent& event) {
    // A tap on plain text finds no link and does nothing.
    if (const auto link = _parts.policyText->LinkAt(event.World)) OpenLink(link->Id);
  });
}

Task<> AcceptPolicy::ShowWithParameters() {
  Report("show");
  GetNode().SetAsLastSibling();
  _parts.button->Clicked.Subscribe(*this, &AcceptPolicy::OnAcceptButtonClicked);
  return _parts.button->NextClick();
}

Task<> AcceptPolicy::OnAcceptButtonClicked() {
  Report("accept");
  // Stored before the first wait, so the consent is kept even if the game is closed while the
  // window lingers.
  _preferences->SetString(PreferenceKey, "Accept");
  // The window vanishes at once, but its node must outlive both waits below, since this coroutine
  // still uses it; hence it is destroyed last.
  GetNode().SetActive(false);
  co_await Delay(LingerSeconds);
  co_await Hide();
  GetNode().Destroy();
}

// An id other than these two is ignored.
void AcceptPolicy::OpenLink(const std::string& id) {
  if (id == "terms") _device->OpenUrl(_settings->TermsUrl);
  if (id == "privacy") _device->OpenUrl(_settings->PrivacyUrl);
}

void AcceptPolicy::Report(const std::string& action) {
  _statisticGdprController->SendGdprEvent("gdpr", action, Core::VersionOrigin::GetIntAppVersion());
}

}  // namespace bw::UI
