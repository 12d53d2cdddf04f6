/*
 * Builds two hint rows, one near the top and one near the bottom, and fades them by text commands
 * from the tutorial.
 */
#include "run_ui/hud/tutor_helper.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr float FadeSeconds = 0.3f;

ui::Builder Hint(ui::Builder parent, const char* icon, const char* term) {
  const auto hint = kit::PanelRow(parent).Width(900).Group(0);
  hint.Image(icon).Size(96);
  kit::Body(hint, term).Grow();
  return hint;
}

}  // namespace

// A command other than the three below changes nothing.
Task<> CoreTutorHelper::CustomTutorialAction(std::string param) {
  const auto fade = [](const Ref<ui::CanvasGroup>& hint, float alpha) { tween::Fade(*hint, alpha, FadeSeconds); };
  if (param == "ShowTop") {
    fade(_parts.topTutorObject, 1);
  } else if (param == "ShowBottom") {
    fade(_parts.bottomTutorObject, 1);
    // The bottom hint takes over from the top one, and both fades last the same 0.3 seconds.
    fade(_parts.topTutorObject, 0);
  } else if (param == "HideBottom") {
    fade(_parts.bottomTutorObject, 0);
  }
  return {};
}

void BuildTutorHelper(CoreTutorHelper& view, ui::Builder& ui) {
  // Touches have to pass through the hints to what lies beneath.
  ui.Get<ui::CanvasGroup>().BlocksTouches = false;
  view.Bind(
      {.topTutorObject = Hint(ui, "icon_clock", "TutorTop_text").Named("TopHint").At(ui::Top, {0, -170}),
       .bottomTutorObject = Hint(ui, "icon_heart", "TutorBottom_text").Named("BottomHint").At(ui::Bottom, {0, 420})});
}

}  // namespace bw::UI
