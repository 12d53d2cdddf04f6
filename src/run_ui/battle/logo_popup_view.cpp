/*
 * Builds the logos hidden and plays them on demand: ShowAsync picks one by type, and PlayLogo
 * shows it, runs its two tweens one after the other and hides it again.
 */
#include "run_ui/battle/logo_popup_view.h"

#include "engine/tween/tween.h"

namespace bw::UI {
namespace {

constexpr Vec2 ShakeStrength{10, 10};
constexpr int ShakeVibrato = 30;
constexpr float PopupSeconds = 1, Swell = 1.2f, SwellSeconds = 0.2f;

}  // namespace

ui::Builder Logo(ui::Builder parent, std::string_view emblem, const char* term, kit::RibbonColor color) {
  const auto logo = parent.Box(term).Size(700, 440).Around(ui::Center).Hidden();
  kit::Glow(logo, 760, theme::Cream.WithAlpha(0.55f));
  logo.Image(emblem).Size(380).Around(ui::Center, {0, 60});
  const auto ribbon = kit::Ribbon(logo, {}, color).Width(680).At(ui::Bottom);
  kit::Text(ribbon, term, theme::Title.Sized(84)).Fill({90, 4, 90, 40});
  return logo;
}

Task<> PlayLogo(Scope&, Ref<Node> logo, float duration) {
  // An earlier play leaves the logo swollen to 1.2, so it has to start from 1 again.
  logo->SetLocalScale(1);
  logo->SetActive(true);
  co_await tween::ShakePosition(logo, ShakeStrength, duration, ShakeVibrato);
  co_await tween::Scale(logo, Swell, SwellSeconds);
  logo->SetActive(false);
}

Task<> LogoPopupView::ShowAsync(LogoPopupType type) {
  if (type == LogoPopupType::None) return {};
  // Not a coroutine itself: it hands on the task of PlayLogo, which takes 1 s of shaking and 0.2 s
  // of swelling.
  return PlayLogo(*this, type == LogoPopupType::BigWin ? _bigWinLogo : _badLuckLogo, PopupSeconds);
}

ui::Builder LogoPopup(ui::Builder parent) {
  const auto popup = parent.Box("LogoPopup").Size(0).Around(ui::Center);
  popup.Add<LogoPopupView>(Logo(popup, "emblem_big_win", "BigWin_title", kit::RibbonColor::Gold).GetNode(),
                           Logo(popup, "emblem_bad_luck", "BadLuck_title", kit::RibbonColor::Grey).GetNode());
  return popup;
}

}  // namespace bw::UI
