/*
 * Keeps at most one small popup on the screen and reports how a text popup ended. The Show methods
 * go through Replace, which removes the standing popup, builds the new one from its template and
 * holds it in _popup. A text popup also gets a flag shared by its tween, OnTouch and the closing
 * callback, so the callback can say whether the player saw it. OnTouch removes the popup at a
 * press outside it.
 */
#include "shell/popups/popup_controller.h"

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "state/resources/resource_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/kit/floating.h"
#include "ui/popups/popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/views/view_manager.h"

namespace bw::Core {
namespace {

// Destroys a node when the scope ends first.
Task<> DestroyWith(Scope&, Ref<Node> node) {
  // Runs on either way out: if the scope ends the wait, the node is still there and is destroyed;
  // if the node went first, the reference is empty and nothing happens.
  const Finally destroy([node] {
    if (node) node->Destroy();
  });
  co_await WaitWhile([node] { return static_cast<bool>(node); });
}

}  // namespace

PopupController::PopupController() { _input->Touched.Subscribe(*this, &PopupController::OnTouch); }

void PopupController::ShowTextPopup(const std::string& title, Vec2 offset, Scope* lifetime,
                                    std::function<void(bool seen)> gone) {
  const Vec2 middle = _cameraManager->MainCamera->ScreenToWorld(Screen::Size() / 2);
  ShowText(title, middle + offset, nullptr, lifetime, std::move(gone));
}

void PopupController::ShowTextPopupAbout(const std::string& title, const Node& about, Scope* lifetime) {
  const Vec2 middle = _cameraManager->MainCamera->ScreenToWorld(Screen::Size() / 2);
  ShowText(title, middle, &about, lifetime, {});
}

void PopupController::ShowText(const std::string& title, Vec2 position, const Node* about, Scope* lifetime,
                               std::function<void(bool seen)> gone) {
  auto& popup = Replace<UI::TextPopup>("TextPopup", position);
  about ? popup.Init(title, *about) : popup.Init(title);
  // The callbacks hold the flag themselves, because Replace clears _seen for the next popup before
  // it removes this one.
  const auto seen = _seen = std::make_shared<bool>(false);
  // Also when its tween is killed, as all are at a change of scene.
  popup.Show().OnComplete([seen] { *seen = true; }).OnKill([node = _popup, seen, gone = std::move(gone)] {
    if (node) node->Destroy();
    if (gone) gone(*seen);
  });
  if (lifetime) DestroyWith(*lifetime, _popup);
}

void PopupController::ShowPopup(const std::string& title, const std::string& desc, Vec2 pos) {
  auto& popup = Replace<UI::Popup>("Popup", pos);
  popup.Init(title, desc);
  popup.Show();
}

void PopupController::ShowRewardPopup(const Game::RewardModel& rewardModel, Vec2 pos) {
  auto& popup = Replace<UI::RewardPopup>("RewardPopup", pos);
  popup.Init(rewardModel);
  popup.Show();
}

void PopupController::CleanPopup() {
  // _popup is emptied before the node is destroyed, so a popup opened by a callback during the
  // destruction would not be forgotten afterwards.
  if (const Ref<Node> popup = std::exchange(_popup, nullptr)) popup->Destroy();
}

template <class View>
View& PopupController::Replace(const std::string& templateName, Vec2 position) {
  // Looked up before anything is removed, so a missing template throws while the old popup still
  // stands.
  const Prefab* prefab = _resourceManager->GetPrefabByName(templateName, ResourceGroup::gui);
  if (!prefab) ThrowAbsent(templateName);
  _seen = nullptr;
  CleanPopup();
  View& view = _viewManager->Instantiate<View>(*prefab, position, true);
  _popup = view.GetNode();
  _shownInFrame = Time::Frame();
  return view;
}

void PopupController::OnTouch(Touch touch) {
  // The very press that has just opened it does not count.
  if (touch.Phase != TouchPhase::Down || !_popup || _shownInFrame == Time::Frame()) return;
  const Node* hit = ui::Canvas::HitTest(touch.Position);
  if (hit && hit->IsWithin(*_popup)) return;
  // Must come before CleanPopup, since the kill callback reads the flag as the popup goes.
  if (_seen) *_seen = true;
  CleanPopup();
}

}  // namespace bw::Core
