/*
 * Turns the constant steps below into one sequence per call, a fade on the canvas group together
 * with scalings of the node.
 */
#include "ui/views/base_window_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"

namespace bw::UI {
namespace {

struct Step {
  // `Delay` counts from the start of the sequence, not from the end of the step before.
  float Delay, To, Time;
  Ease Curve;
};

namespace ViewSettingsDefaults {
constexpr float ShowScaleFrom = 0.95f;
constexpr Step ShowFade{0, 1, 0.1f, Ease::Linear};
// Each step starts where the last one ends, at 0.2 and 0.35, and the show lasts 0.45 seconds. A
// changed time means moving the later delays too.
constexpr Step ShowScales[] = {
    {0, 1.02f, 0.2f, Ease::OutBack}, {0.2f, 0.995f, 0.15f, Ease::OutQuad}, {0.35f, 1, 0.1f, Ease::OutQuad}};
constexpr Step HideFade{0, 0, 0.025f, Ease::InCirc};
constexpr Step HideScales[] = {{0, 0.89f, 0.066f, Ease::Linear}};
}  // namespace ViewSettingsDefaults

Sequence Animate(Node& node, const Step& fade, std::span<const Step> scales) {
  Sequence sequence(node);
  sequence.Insert(fade.Delay, tween::Fade(node.Get<ui::CanvasGroup>(), fade.To, fade.Time).SetEase(fade.Curve));
  for (const Step& step : scales)
    sequence.Insert(step.Delay, tween::Scale(node, step.To, step.Time).SetEase(step.Curve));
  return sequence;
}

}  // namespace

// The steps name only their targets, so the scale to grow from is set beforehand.
void BaseWindowView::OnCreate() { GetNode().SetLocalScale(ViewSettingsDefaults::ShowScaleFrom); }

Sequence BaseWindowView::GetShowSequence() {
  return Animate(GetNode(), ViewSettingsDefaults::ShowFade, ViewSettingsDefaults::ShowScales);
}

Sequence BaseWindowView::GetHideSequence() {
  return Animate(GetNode(), ViewSettingsDefaults::HideFade, ViewSettingsDefaults::HideScales);
}

}  // namespace bw::UI
