// Tells the player, once a spell, that the disk is full and progress is not being saved: from a save that fails for
// want of space until one lands. It counts as told once the player has had it in front of them; one that a change of
// scene or another popup took away first comes again when the next scene is up.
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

  // The spell of a full disk that the player has not yet been told of.
  bool _untold = false;
  // From the moment a scene's loader goes until the next change of scene begins.
  bool _sceneUp = false;
  bool _showing = false;
};

}  // namespace bw::Core
