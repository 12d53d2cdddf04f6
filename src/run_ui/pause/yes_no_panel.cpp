/*
 * Turns a tap on either button into the result of one task, true for yes and false for no, which
 * WaitResultAsync hands to the caller.
 */
#include "run_ui/pause/yes_no_panel.h"

#include "ui/kit/kit.h"

namespace bw::UI {

void CoreYesNoPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.yes->Clicked.Subscribe(*this, [this] { _result.SetResult(true); });
  _parts.no->Clicked.Subscribe(*this, [this] { _result.SetResult(false); });
}

void BuildYesNoPanel(CoreYesNoPanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "Confirm_title", .dim = true, .width = 900});
  kit::Body(dialog, "Confirm_desc");
  const auto row = dialog.Row({.gap = theme::Gap});
  // Fields are initialised in declaration order, so No enters the row first.
  view.Bind({.no = kit::Button(row, "No_button", kit::Quiet).Named("No"),
             .yes = kit::Button(row, "Yes_button", kit::Danger).Named("Yes")});
}

}  // namespace bw::UI
