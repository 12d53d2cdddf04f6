/*
 * ShowPage opens the window with the configured description of a mechanic, and Init fills the view
 * from that model, loading its pictures one after another. Init also keeps the window, because
 * CloseHandler needs its callback.
 */
#include "progression/mechanics/mechanic_info_window_service.h"

#include "engine/assets/sprite.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

void MechanicInfoWindowService::ShowPage(MechanicType mechanic) {
  _viewManager->Show(UI::Window::MechanicInfoWindow,
                     _configsController->SystemModel().MechanicInfoConfig->GetMechanicInfo(mechanic),
                     {.blockSwitchPanel = true, .forceOpen = true});
}

Task<> MechanicInfoWindowService::Init(Ref<UI::MechanicInfoWindowController> window, Ptr<MechanicInfoModel> model) {
  _view = window;
  const Sprite* icon = co_await _pictures.Load(MechanicIconAddress(model->IconKey));
  window->Icon->Picture = icon;
  window->TitleText->SetText(Localize(model->TitleKey));

  const size_t steps = model->Steps.size();
  for (size_t index = 0; index < steps; ++index) {
    const Sprite* picture = co_await _pictures.Load("MechanicInfoIcons/" + model->Steps[index].IconKey + ".png");
    // The window must have at least as many step views as the model has steps; at() throws
    // otherwise.
    const UI::MechanicInfoStep& view = window->Steps.at(index);
    view.Image->Picture = picture;
    view.Text->SetText(Localize(model->Steps[index].TextKey));
  }
  for (size_t index = 0; index < window->Steps.size(); ++index) {
    // Spare views are hidden, and arrows stand only between steps: with three views and two steps,
    // groups 0 and 1 and arrow 0 are shown. Each view needs an arrow entry, the last one included.
    SetActive(window->Steps[index].Group, index < steps);
    SetActive(window->Arrows.at(index), index + 1 < steps);
  }
  window->CloseButton->Clicked.Subscribe(*window, [this] { CloseHandler(); });
}

void MechanicInfoWindowService::CloseHandler() {
  // A window without a hide animation may be gone before its hide returns.
  const std::function<void()> onClose = _view->OnClose;
  _viewManager->Hide(UI::Window::MechanicInfoWindow);
  // Called after the hide, so that whatever it opens does not come up under this window.
  if (onClose) onClose();
}

}  // namespace bw::Game
