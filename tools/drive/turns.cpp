/*
 * Finds the open windows that have a button within a tap's reach, and fails the game when a frame
 * ends with more than one of them. A single open window is not examined, so the list is then empty
 * even if that window takes taps.
 */
#include "drive/turns.h"

#include <fmt/format.h>

#include "engine/core/inject.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "ui/views/view_manager.h"

namespace bw::drive {
namespace {

bool TakesTaps(const UI::BaseUIController& view) {
  const auto* events = ui::EventSystem::Current();
  if (!events || !view.UiActive()) return false;
  const auto controls = view.GetNode().FindAllInChildren<ui::Button>();
  return std::ranges::any_of(controls, [&](const ui::Button* control) {
    return control->IsInteractable() && events->FindTapPoint(control->GetNode()).Point.has_value();
  });
}

}  // namespace

std::vector<std::string> WindowsTakingTaps() {
  std::vector<std::string> taking;
  // The check runs during start-up as well, before there is a view manager to resolve.
  if (!detail::IsDependencyBound(KeyOf<UI::ViewManager>)) return taking;
  const auto open = Resolve<UI::ViewManager>().OpenWindows();
  // One open window takes taps whatever it does: only a second one can be a fault, so most frames cost nothing.
  if (open.size() < 2) return taking;
  for (const auto& [window, view] : open) {
    if (view && TakesTaps(*view)) taking.push_back(EnumName(window));
  }
  return taking;
}

OneWindowWatch::OneWindowWatch(Driver& game) : _game(game) {
  // Captures the driver and not the watch; the driver must outlive both.
  game.CheckEachFrame([&game] {
    if (const auto taking = WindowsTakingTaps(); taking.size() > 1)
      game.Fail(fmt::format("More than one window takes taps: {}", fmt::join(taking, ", ")));
  });
}

}  // namespace bw::drive
