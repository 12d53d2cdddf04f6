#include "ui/templates.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "ui/consent/accept_policy.h"
#include "ui/kit/kit.h"
#include "ui/loader/loader_window.h"
#include "ui/popups/popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/rewards/reward_templates.h"
#include "ui/views/view_template.h"

namespace bw::UI {
namespace {

void BuildBlockingBackground(BlockingBackground&, ui::Builder& ui) { kit::Dim(ui); }

void BuildAcceptPolicy(AcceptPolicy& view, ui::Builder& ui) {
  // Low on the screen and undimmed: this is the first thing a player sees, and the title should stay in view.
  kit::Dim(ui, Transparent);
  const auto dialog =
      kit::Dialog(ui, {.title = "Consent_title", .width = 1000, .popIn = false}).At(ui::Bottom, {0, 70});
  kit::Heading(dialog, "Consent_greeting");
  const auto text = kit::Body(dialog, "Consent_text").Named("PolicyText");
  view.Bind({.button = kit::Button(dialog, "Consent_accept").Named("Accept").Width(520), .policyText = text});
}

// Above all that a lesson draws, its dimming, words and pointers.
constexpr int OverLessons = std::numeric_limits<int>::max();

// The root is the plate itself: a press that hits it leaves the popup alone. It is drawn and pressed over a lesson's
// dimming, which would leave it unread.
void BuildPlate(ui::Builder& ui) {
  ui.Background(kit::SpriteOf(kit::Surface::Plate)).AsColumn({.gap = theme::SmallGap, .padding = {56, 44, 56, 50}});
  ui.Width(880).FitHeight().Blocking();
  auto& over = ui.Add<ui::Canvas>();
  over.SortingLayer = SortingLayer::Tutorial;
  over.SortingOrder = OverLessons;
}

void BuildPopup(Popup& view, ui::Builder& ui) {
  BuildPlate(ui);
  view.Bind({.title = ui.Label("", theme::Subtitle.Colored(theme::Gold)), .desc = ui.Label("", theme::LightBody)});
}

void BuildTextPopup(TextPopup& view, ui::Builder& ui) {
  BuildPlate(ui);
  view.Bind({.desc = ui.Label("", theme::LightBody)});
}

void BuildRewardPopup(RewardPopup& view, ui::Builder& ui) {
  BuildPlate(ui);
  view.Bind(ui.FitWidth().Row({.gap = theme::Gap}));
}

}  // namespace

void RegisterUiTemplates(TemplateRegistry& registry) {
  AddView(registry, "Loader", BuildLoader, "gui_loader");
  AddView(registry, "AcceptPolicy", BuildAcceptPolicy, "gui_loader");
  AddView(registry, UiPanel::BlockingBackground, BuildBlockingBackground);
  registry.Add(ui::Template("Popup", BuildPopup, "gui"));
  registry.Add(ui::Template("TextPopup", BuildTextPopup, "gui"));
  registry.Add(ui::Template("RewardPopup", BuildRewardPopup, "gui"));
  AddRewardTemplates(registry);
}

}  // namespace bw::UI
