/*
 * Lays out a side page with a heading and a footer for the back button, and orders windows so that
 * the top bar stays above them.
 */
#include "home_ui/side_page.h"

#include "engine/core/inject.h"
#include "ui/kit/kit.h"
#include "ui/views/base_ui_controller.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

ui::Builder SidePage(ui::Builder ui, const kit::Words& title, Color light) {
  constexpr float FooterHeight = 170, FooterMargin = 30;
  // The page ends 170 + 30 plus a small gap above the bottom edge, which keeps its content clear
  // of the footer.
  const auto page =
      kit::Page(ui, {.top = 190, .bottom = FooterHeight + FooterMargin + theme::SmallGap, .light = light});
  const auto heading = page.Row().Named("Heading");
  kit::Ribbon(heading, title);
  kit::InfoButton(heading).At(ui::Left, {theme::SmallGap, 14});
  const auto footer = ui.Row({.gap = theme::Gap, .align = ui::Left}).Named("Footer");
  kit::BackButton(footer.Dock(ui::Bottom, FooterHeight, {theme::Margin, 0, theme::Margin, FooterMargin}));
  return page;
}

void PutUnderTopBar(BaseUIController& window) {
  // The order matters: the tab bar takes index 0 second and pushes the window to 1, so the window
  // covers the bar but stays under the rest.
  window.GetNode().SetSiblingIndex(0);
  if (const auto tabBar = Resolve<IViewManager>().Get(UiPanel::MetaBottomPanel)) tabBar->GetNode().SetSiblingIndex(0);
}

}  // namespace bw::UI
