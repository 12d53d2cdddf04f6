// The gate before anything that needs the network, an ad or a purchase: it tells whether the game is online, and
// shows the lost-connection panel when it is not.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/core/inject.h"

namespace bw::Core {
class IServerController;
}

namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class LostConnectionController : public Scoped {
 public:
  // These two go by the last check.
  bool CheckInternet() const;
  bool CheckInternetAndShowPopup();
  // This one checks afresh.
  Task<bool> CheckInternetAndShowPopupAsync(CancellationToken token = {});

 private:
  bool ShowPopupUnless(bool isOnline);

  Inject<Core::IServerController> _serverController;
  Inject<UI::ViewManager> _viewManager;
};

}  // namespace bw::Game
