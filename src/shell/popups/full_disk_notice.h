// Tells the player that the disk is full and progress is not being saved, from a save that fails for want of space
// until one lands: once in each scene that comes up meanwhile. It counts as told once the player has had it in front of
// them; one that another popup took away first comes again with the next scene.
#pragma once

#include "engine/core/inject.h"
#include "engine/scene/node.h"

namespace bw::Core {

class ISceneFlowManager;
class IUserController;
class PopupController;

class FullDiskNotice final : public Scoped {
 public:
  FullDiskNotice();

 private:
  void Tell();

  Inject<IUserController> _userController;
  Inject<ISceneFlowManager> _sceneFlowManager;
  LazyInject<PopupController> _popupController;

  // The scene has not yet told the player of the full disk.
  bool _untold = false;
  // From the moment a scene's loader goes until the next change of scene begins.
  bool _sceneUp = false;
  bool _showing = false;
};

}  // namespace bw::Core
