/*
 * Asks the server controller about the connection; both popup variants end in ShowPopupUnless,
 * which hands the answer back unchanged, so that a caller can test and notify in one call.
 */
#include "progression/home/lost_connection_controller.h"

#include "net/time/server_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

bool LostConnectionController::CheckInternet() const { return _serverController->CheckInternet(); }

bool LostConnectionController::CheckInternetAndShowPopup() { return ShowPopupUnless(CheckInternet()); }

Task<bool> LostConnectionController::CheckInternetAndShowPopupAsync(CancellationToken token) {
  co_return ShowPopupUnless(co_await _serverController->CheckInternetAsync(token));
}

bool LostConnectionController::ShowPopupUnless(bool isOnline) {
  if (!isOnline) _viewManager->Show(UI::UiPanel::MetaLostConnectionPanel);
  return isOnline;
}

}  // namespace bw::Game
