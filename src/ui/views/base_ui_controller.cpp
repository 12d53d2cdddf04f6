/*
 * Drives a view through its show and hide, with clicks locked meanwhile. `ShowWith` notes the
 * window and starts `Show`; both `Show` and `Hide` wait out the length of a sequence that the
 * virtual animation methods fill. The local lock and the cover meet in `UpdateLock`, which sets
 * the controls, while `TakesTaps` answers from the local lock, the hide flag and the new pages.
 */
#include "ui/views/base_ui_controller.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "shell/logging/logger.h"
#include "ui/views/base_window_view.h"

namespace bw::UI {
namespace {

constexpr float UnlockSeconds = 0.5f;
constexpr float FallbackShowSeconds = 0.5f;

const Core::TypedLogger<BaseUIController> logger;

}  // namespace

void BaseUIController::PrepareLinks() {
  _canvasGroup = GetNode().TryGet<ui::CanvasGroup>();
  _view = GetNode().TryGet<BaseWindowView>();
}

void BaseUIController::ShowPage(const Ref<Node>& page) {
  for (const Ref<Node>& other : _pages) {
    if (other != page) SetActive(other, false);
  }
  // A tab tapped again brings nothing new, and must not keep its page shut for as long as it is tapped.
  if (!page || page->ActiveSelf()) return;
  SetActive(page, true);
  _newPages.push_back(page);
  // Each page waits equally long, so the front entry is the one due. With A up at 0, B at 0.2 and
  // A again at 0.4, the timer at 0.5 drops the first A, and the second entry keeps A shut until
  // 0.9.
  After(*this, UnlockSeconds, [this] { _newPages.erase(_newPages.begin()); });
}

bool BaseUIController::TakesTaps(const Node& touched) const {
  const auto isOn = [&touched](const Ref<Node>& page) { return page && touched.IsWithin(*page); };
  return !_localLock && !HideInProcess && std::ranges::none_of(_newPages, isOn);
}

void BaseUIController::SetLocalLock(bool locked) {
  _localLock = locked;
  UpdateLock();
}

void BaseUIController::SetCovered(bool covered) {
  if (covered == _covered) return;
  _covered = covered;
  // A view without a lock of its own still has to be shut while it is covered.
  if (!_canvasGroup) _canvasGroup = &GetNode().GetOrAdd<ui::CanvasGroup>();
  UpdateLock();
}

void BaseUIController::UpdateLock() {
  // Without a canvas group a local lock leaves the controls and scroll views as they are, and only
  // `TakesTaps` refuses.
  if (!_canvasGroup) return;
  const bool locked = _localLock || _covered;
  _canvasGroup->Interactable = !locked;
  EnableScrollRects(!locked);
}

void BaseUIController::EnableScrollRects(bool active) {
  for (auto* scroll : GetNode().FindAllInChildren<ui::ScrollView>()) scroll->SetEnabled(active);
}

Task<> BaseUIController::ShowWith(std::any, Ref<IWindowClosedCallbackReceiver> receiver, Window window) {
  ThisWindow = window;
  const Task<> show = Show();
  // Stored after the call because `Show` clears the receiver; set earlier, it would be lost.
  _windowClosedCallbackReceiver = std::move(receiver);
  return show;
}

Task<> BaseUIController::Show() {
  SetLocalLock(true);
  _windowClosedCallbackReceiver = nullptr;
  ShowStarted = true;

  const std::string id = GetNode().Name() + "_show_anim";
  Sequence sequence(*this);
  sequence.SetAutoKill(false).OnKill([id] { logger.Log(id + " was killed"); });
  logger.Log(id + " was started");
  const float duration = BuildShowAnimation(sequence);

  if (!UnlockClickingAfterAnim) After(*this, UnlockSeconds, [this] { SetLocalLock(false); });
  co_await Delay(duration);
  sequence.Kill(true);
  Shown = true;
  if (UnlockClickingAfterAnim) SetLocalLock(false);
  if (!HideInProcess) OnShow();
}

float BaseUIController::BuildShowAnimation(Sequence& sequence) {
  try {
    MakeShowAnimation(sequence);
    return sequence.Duration();
  } catch (const std::exception& error) {
    logger.LogError(error.what());
    // An animation that throws must not leave the view locked, so the show goes on with a fixed
    // wait.
    return FallbackShowSeconds;
  }
}

Task<> BaseUIController::Hide() {
  SetLocalLock(true);
  // Stays set after the unlock below, so `TakesTaps` goes on refusing, and a show still waiting
  // skips `OnShow`.
  HideInProcess = true;
  Sequence sequence(*this);
  MakeHideAnimation(sequence);
  co_await Delay(sequence.Duration());
  SetLocalLock(false);
  OnHide();
}

void BaseUIController::MakeShowAnimation(Sequence& sequence) {
  if (_view) sequence.Append(_view->GetShowSequence());
}

void BaseUIController::MakeHideAnimation(Sequence& sequence) {
  if (_view) sequence.Append(_view->GetHideSequence());
}

}  // namespace bw::UI
