// Passing remarks that are no windows: why a thing is locked, what a reward holds. There is one at most, and a press
// anywhere else removes it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/inject.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace bw::Game {
struct RewardModel;
}
namespace bw::UI {
class CameraManager;
class ViewManager;
}  // namespace bw::UI

namespace bw::Core {

class IResourceManager;

class PopupController final : public Scoped {
 public:
  PopupController();

  // At that offset from the middle of the screen. It goes by itself after a moment, or when `lifetime` ends. As it
  // goes, `gone` hears whether the player has had it in front of them: it stayed its time or a press took it away,
  // rather than a change of scene, `lifetime` or another popup.
  void ShowTextPopup(const std::string& title, Vec2 offset = {}, Scope* lifetime = nullptr,
                     std::function<void(bool seen)> gone = {});
  // The same, about a thing on the screen: it stands beside `about`, as a tooltip stands by what it points at.
  void ShowTextPopupAbout(const std::string& title, const Node& about, Scope* lifetime = nullptr);
  // At a position in the world.
  void ShowPopup(const std::string& title, const std::string& desc, Vec2 pos);
  void ShowRewardPopup(const Game::RewardModel& rewardModel, Vec2 pos);
  void CleanPopup();

 private:
  void ShowText(const std::string& title, Vec2 position, const Node* about, Scope* lifetime,
                std::function<void(bool seen)> gone);
  template <class View>
  View& Replace(const std::string& templateName, Vec2 position);
  void OnTouch(Touch touch);

  Inject<IResourceManager> _resourceManager;
  Inject<UI::ViewManager> _viewManager;
  Inject<UI::CameraManager> _cameraManager;
  Inject<Input> _input;

  Ref<Node> _popup;
  // Whether the player has had the text popup that stands in front of them; none for the other kinds.
  std::shared_ptr<bool> _seen;
  int64_t _shownInFrame = 0;
};

}  // namespace bw::Core
