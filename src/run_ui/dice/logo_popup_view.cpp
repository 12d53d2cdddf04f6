/*
 * Plays one of two logos over the board: it shakes for a second, swells for 0.2 s and vanishes,
 * and the caller can await the end.
 */
#include "run_ui/dice/logo_popup_view.h"

#include "engine/tween/tween.h"

namespace bw::UI {
namespace {

constexpr Vec2 ShakeStrength{10, 10};
constexpr int ShakeVibrato = 30;
constexpr float ShakeSeconds = 1, SwellSeconds = 0.2f;
constexpr float SwollenScale = 1.2f;

}  // namespace

void LogoPopupView::OnCreate() {
  _bigWinLogo->SetActive(false);
  _badLuckLogo->SetActive(false);
}

Task<> LogoPopupView::ShowAsync(LogoPopupType type) {
  if (type == LogoPopupType::None) co_return;
  const Ref<Node> logo = type == LogoPopupType::BigWin ? _bigWinLogo : _badLuckLogo;
  // The last showing left the logo at 1.2, so without this reset a second one would start swollen.
  logo->SetLocalScale(1);
  logo->SetActive(true);
  co_await tween::ShakePosition(logo, ShakeStrength, ShakeSeconds, ShakeVibrato);
  co_await tween::Scale(logo, SwollenScale, SwellSeconds);
  logo->SetActive(false);
}

}  // namespace bw::UI
