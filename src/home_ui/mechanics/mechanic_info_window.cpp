/*
 * Shows a feature's explanation as a chain of steps and arrows that pop in one after another, and
 * lets the player close it only when the chain is complete. The service fills the window before
 * the base class shows it, and is disposed after the base class has hidden it. If filling fails,
 * the page is never shown, but the close handler still runs, so whoever opened it can go on.
 */
#include "home_ui/mechanics/mechanic_info_window.h"

#include "engine/async/wait.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/tweens.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/mechanic_type.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr float PartSeconds = 0.2f, PromptAlpha = 0.6f;

}  // namespace

Task<> MechanicInfoWindowController::Show() {
  if (co_await TryFill()) co_return co_await BaseUIController::Show();
  // The opener sets `OnClose` only after its request has returned.
  co_await NextFrame();
  _service->CloseHandler();
}

// Turns a failure into false, since C++ allows no co_await inside a catch block and Show has to
// wait a frame before it closes. The argument may be null, and is then logged as None.
Task<bool> MechanicInfoWindowController::TryFill() {
  try {
    co_await _service->Init(*this, Argument);
    co_return true;
  } catch (const std::exception&) {
    Log::Error("Cant show window for data: " + EnumName(Argument ? Argument->MechanicType : Game::MechanicType::None));
    co_return false;
  }
}

Task<> MechanicInfoWindowController::Hide() {
  co_await BaseUIController::Hide();
  _service->Dispose();
}

void MechanicInfoWindowController::MakeShowAnimation(Sequence& sequence) {
  float at = 0;
  const auto bringIn = [&](ui::CanvasGroup& part) {
    // Inactive parts take no time: three steps with two arrows between them start at 0, 0.2, 0.4,
    // 0.6 and 0.8, and the prompt follows at 1.0.
    if (!part.GetNode().ActiveSelf()) return;
    sequence.Insert(at, tween::Fade(part, 1, PartSeconds).From(0))
        .Insert(at, tween::Scale(part, 1, PartSeconds).From({0, 0}).SetEase(Ease::OutBack));
    at += PartSeconds;
  };
  BaseUIController::MakeShowAnimation(sequence);
  for (size_t index = 0; index < Steps.size(); ++index) {
    bringIn(*Steps[index].Group);
    // Steps and arrows are paired by index, so there must be an arrow for each step, or at()
    // throws.
    bringIn(*Arrows.at(index));
  }
  sequence.OnComplete([this] {
    tween::Fade(*TapToContinue, PromptAlpha, PartSeconds);
    CloseButton->SetInteractable(true);
  });
}

void BuildMechanicInfoWindow(MechanicInfoWindowController& view, ui::Builder& ui) {
  kit::PopIn(ui);
  view.CloseButton = kit::Dim(ui, theme::Dimming.WithAlpha(0.96f)).Named("Close").Tappable();
  // Stays off until the show animation completes, so an early tap cannot cut the steps short.
  view.CloseButton->SetInteractable(false);

  const auto column = ui.Column().Width(940).Around(ui::Center, {0, 50});
  const auto title = column.Row({.gap = theme::Gap}).Height(190);
  view.Icon = title.Image("icon_info").Size(150);
  view.TitleText = title.Label("", theme::Banner.Sized(88)).Named("Title");
  column.Space(theme::Gap);

  for (int index = 0; index < MechanicInfoWindowController::MostSteps; ++index) {
    const auto step = column.Row({.gap = theme::Gap, .padding = {36, 16, 36, 26}, .reverse = index % 2 == 1});
    step.Named(Format("Step{0}", index + 1)).Background(kit::SpriteOf(kit::Surface::Card)).Group();
    view.Steps.push_back(
        {.Group = step, .Image = step.Image("icon_help").Size(360, 280), .Text = kit::Heading(step).Grow()});
    const auto arrow = column.Box("Arrow").Height(96).Group();
    arrow.Image("icon_arrow_right").Size(84).Rotate(-90);
    view.Arrows.push_back(arrow);
  }
  view.TapToContinue = kit::Text(ui, "TapToContinue_text", theme::LightBody.Colored(White.WithAlpha(0)))
                           .Dock(ui::Bottom, 80, {0, 0, 0, 110});
}

}  // namespace bw::UI
