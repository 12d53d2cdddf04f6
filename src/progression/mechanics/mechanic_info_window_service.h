// Fills the window that explains a feature from one page of the configuration, and closes it.
#pragma once

#include "engine/async/scope.h"
#include "engine/core/inject.h"
#include "home_ui/mechanics/mechanic_info_window.h"
#include "progression/mechanics/mechanic_records.h"
#include "progression/mechanics/mechanic_type.h"
#include "state/resources/picture_loans.h"

namespace bw::Core {
class IConfigsController;
}

namespace bw::UI {
class IViewManager;
}

namespace bw::Game {

// The address of a feature's icon.
inline std::string MechanicIconAddress(const std::string& icon) { return "MechanicIcons/" + icon + ".png"; }

class MechanicInfoWindowService final : public Scoped {
 public:
  // Opens that feature's page over whatever is shown.
  void ShowPage(MechanicType mechanic);

  // Fails for a missing page, and for one with more steps than the window has room for.
  Task<> Init(Ref<UI::MechanicInfoWindowController> window, Ptr<MechanicInfoModel> model);
  void CloseHandler();
  void Dispose() { _pictures.ReleaseAll(); }

 private:
  Inject<UI::IViewManager> _viewManager;
  Inject<Core::IConfigsController> _configsController;

  Core::PictureLoans _pictures;
  Ref<UI::MechanicInfoWindowController> _view;
};

}  // namespace bw::Game
