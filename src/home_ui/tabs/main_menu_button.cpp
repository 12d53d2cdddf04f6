/*
 * Builds a tab button with three looks stacked in one box and switches between them. `TabButton`
 * makes the looks, badges and glow and hands them to the component, where `SetState` shows the
 * look that matches the state. The notification badge also starts a pulsing glow, which `SetState`
 * ends when the tab becomes active.
 */
#include "home_ui/tabs/main_menu_button.h"

#include "engine/ui/tweens.h"
#include "ui/kit/kit.h"

namespace bw::UI {

void MainMenuButton::SetState(MainMenuButtonState state) {
  using enum MainMenuButtonState;
  _currentState = state;
  _parts.button->SetInteractable(state == Enabled);
  SetActive(_parts.activeState, state == Active);
  SetActive(_parts.enabledState, state == Enabled);
  SetActive(_parts.disabledState, state == Disabled);
  if (state != Active) return;
  // Stopping the fade leaves the glow at whatever strength it had, so its alpha is cleared too;
  // otherwise it would still be lit when the tab returns to `Enabled`.
  _fadeSequence.Kill();
  _parts.glow->Tint.a = 0;
}

void MainMenuButton::ShowNotification(bool value) {
  constexpr float GlowAlpha = 0.9f, GlowSeconds = 1;
  if (!_parts.notif) return;
  SetActive(_parts.notif, value);
  // Hiding the badge does not stop a glow that is already running. An active tab gets the badge
  // but no new glow.
  if (!value || _currentState == MainMenuButtonState::Active) return;
  _fadeSequence.Kill();
  _fadeSequence = Sequence(*this);
  _fadeSequence.Append(tween::Fade(*_parts.glow, GlowAlpha, GlowSeconds).From(0).SetEase(Ease::InOutSine));
  // One second up to 0.9 and one back to 0; ending where it began, the loop repeats without a
  // jump.
  _fadeSequence.Append(tween::Fade(*_parts.glow, 0, GlowSeconds).SetEase(Ease::InOutSine)).SetLoops(Forever);
}

void MainMenuButton::ShowAdditionalNotification(bool value) {
  if (_parts.additionalNotif) SetActive(_parts.additionalNotif, value);
}

ui::Builder TabButton(ui::Builder row, std::string_view icon, const std::string& term) {
  const auto tab = row.Box().Grow().GrowAcross().Tappable();

  const auto active = tab.Image("kit_tab_on").Named("Active").Fill({-4, -26, -4, -60});
  active.Image(icon).Size(176).Around(ui::Top, {0, -74});
  kit::Text(active, term, theme::Number.Sized(40)).Dock(ui::Top, 56, {14, 170, 14, 0});

  // Badges belong to a tab that can be opened, and so come and go with this look.
  const auto enabled = tab.Box("Enabled");
  const auto glow = kit::Glow(enabled, 280, theme::Gold.WithAlpha(0));
  const auto picture = enabled.Image(icon).Named("Icon").Size(132).Around(ui::Center, {0, 18});
  kit::Text(enabled, term, theme::SmallNumber.Sized(32).Colored(theme::Mist)).Dock(ui::Bottom, 44, {12, 0, 12, 12});

  const auto disabled = tab.Box("Disabled");
  disabled.Image(icon).Size(120).Tint(theme::Mist.WithAlpha(0.45f)).Get<ui::Image>().Grey = true;
  disabled.Image("icon_lock").Size(72).Around(ui::Center, {30, -30});

  const MainMenuButton::Parts parts{
      .button = tab,
      .glow = glow,
      .icon = picture,
      .activeState = active,
      .enabledState = enabled,
      .disabledState = disabled,
      .notif = kit::Badge(enabled).Around(ui::TopRight, {-42, -36}).Hidden(),
      .additionalNotif =
          enabled.Image("icon_arrow_up").Named("Marker").Size(56).Around(ui::TopLeft, {42, -36}).Hidden()};
  // Until a state is set all three looks are on, so one is chosen at once.
  tab.Add<MainMenuButton>(parts).SetState(MainMenuButtonState::Disabled);
  return tab;
}

}  // namespace bw::UI
