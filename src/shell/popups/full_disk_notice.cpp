#include "shell/popups/full_disk_notice.h"

#include "shell/popups/popup_controller.h"
#include "shell/scenes/scene_flow.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"

namespace bw::Core {

FullDiskNotice::FullDiskNotice() {
  _userController->DiskFull.Changed.Subscribe(*this, [this](bool full) {
    _untold = full;
    Tell();
  });
  // A player who missed it in one scene would play on unsaved in the next without a word.
  _sceneFlowManager->LoaderHidden.Subscribe(*this, [this] {
    _sceneUp = true;
    _untold |= _userController->DiskFull.Value();
    Tell();
  });
  _sceneFlowManager->OnStartLoading.Subscribe(*this, [this](Scene) { _sceneUp = false; });
}

void FullDiskNotice::Tell() {
  if (!_untold || !_sceneUp || _showing) return;
  _showing = true;
  const auto gone = [self = Ref<FullDiskNotice>(this)](bool seen) {
    if (!self) return;
    self->_showing = false;
    if (seen) self->_untold = false;
  };
  if (!Guarded([&] { _popupController->ShowTextPopup(Localize("DiskFull_text"), {}, nullptr, gone); })) {
    _showing = false;
  }
}

}  // namespace bw::Core
