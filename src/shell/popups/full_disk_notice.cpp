#include "shell/popups/full_disk_notice.h"

#include "shell/popups/popup_controller.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"

namespace bw::Core {

FullDiskNotice::FullDiskNotice() {
  _userController->DiskFull.Changed.Subscribe(*this, [this](bool full) {
    if (full) Guarded([&] { _popupController->ShowTextPopup(Localize("DiskFull_text")); });
  });
}

}  // namespace bw::Core
