/*
 * Keeps the objective's message hidden at Show and plays it on request in ShowPopup, which unfolds
 * it, lets it stay and folds it away, about 1.2 seconds in all (0.3 + 0.2 + 0.5 + 0.2).
 */
#include "run_ui/hud/objectives_panel.h"

#include "engine/async/wait.h"
#include "engine/ui/tweens.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr float WaitSeconds = 0.3f, FoldSeconds = 0.2f, StaySeconds = 0.5f;

}  // namespace

Task<> ObjectivesPanel::Show() {
  SetActive(_objectivesMessage, false);
  return BaseUIController::Show();
}

Task<> ObjectivesPanel::ShowPopup() {
  const Ref<ui::CanvasGroup> message = _objectivesMessage;
  SetActive(message, true);
  // The fade at the end of an earlier popup leaves the alpha at 0, so it is restored each time.
  message->Alpha = 1;
  // Flat at first, so that nothing is seen during the wait and the message then unfolds from its
  // middle line.
  message->GetNode().SetLocalScale({1, 0});
  co_await Delay(WaitSeconds);
  co_await tween::ScaleY(message, 1, FoldSeconds).SetEase(Ease::OutCirc);
  co_await Delay(StaySeconds);
  // Not awaited: it runs beside the fold below, which lasts as long, so both are over when the
  // message is hidden.
  tween::Fade(*message, 0, FoldSeconds).SetEase(Ease::Linear);
  co_await tween::ScaleY(message, 0, FoldSeconds).SetEase(Ease::InCirc);
  SetActive(message, false);
}

void BuildObjectivesPanel(ObjectivesPanel& view, ui::Builder& ui) {
  const auto message = ui.Box("Objective").Size(1080, 230).Around(ui::Center, {0, 260}).Group();
  message.Background("kit_white", theme::Dimming);
  message.Image("kit_rail").Dock(ui::Top, 24, {0, -12});
  message.Image("kit_rail").Dock(ui::Bottom, 24, {0, -12});
  message.Image("emblem_boss").Size(300).Around(ui::Left, {190, 20});
  kit::Text(message, "Objective_text", theme::Banner.Sized(84)).Fill({350, 20, 40, 20});
  view.Bind(message);
}

}  // namespace bw::UI
