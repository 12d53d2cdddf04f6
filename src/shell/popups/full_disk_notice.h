// Tells the player, once, that the disk is full and progress is not being saved, when a save first fails for want of
// space. It is told again only after a save has landed and another has failed.
#pragma once

#include "engine/core/inject.h"
#include "engine/scene/node.h"

namespace bw::Core {

class IUserController;
class PopupController;

class FullDiskNotice final : public Scoped {
 public:
  FullDiskNotice();

 private:
  Inject<IUserController> _userController;
  LazyInject<PopupController> _popupController;
};

}  // namespace bw::Core
