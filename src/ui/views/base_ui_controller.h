// The base of every window and panel. A show locks the view's clicks, plays its animation and unlocks; a hide locks,
// plays and reports. The view manager creates and destroys views: they never do so themselves.
#pragma once

#include <any>
#include <vector>

#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "ui/views/base_viewer_controller.h"
#include "ui/views/view_ids.h"

namespace bw {
class Sequence;
}
namespace bw::ui {
class CanvasGroup;
}

namespace bw::UI {

class BaseWindowView;

// Travels with a window request into the view, which only stores it.
class IWindowClosedCallbackReceiver {
 public:
  virtual ~IWindowClosedCallbackReceiver() = default;
  virtual void OnWindowClosed(Window window, bool wasWindowActionSuccessful) = 0;
};

class BaseUIController : public BaseViewerController {
 public:
  Task<> Show() override;
  Task<> Hide() override;
  // The view manager's way in: hands over the payload, then runs `Show`.
  virtual Task<> ShowWith(std::any args, Ref<IWindowClosedCallbackReceiver> receiver, Window window);

  // True for a view that times its own show, and calls `TriggerShown` when that is over.
  virtual bool CustomAnimationDuration() const { return false; }
  void TriggerShown() { ShowAnimationsComplete(); }
  // Puts the texts that the view composes itself into the current language.
  virtual void TranslateTerms() {}

  bool UiActive() const { return GetNode().ActiveSelf() && !HideInProcess; }
  const Ref<ui::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }

  // Whether a touch on that node of the view may reach its control: not while the view's show holds the click lock,
  // not on a page in the half second after it came up, and not once the hide has begun. The input gate asks this of
  // every view above what is touched, so it holds whatever the view's template is made of, a canvas group or not.
  bool TakesTaps(const Node& touched) const;
  // Brings one of the pages that `SetPages` named to the front and puts the others away. A page that comes up is as
  // new to the player as the view was, and is given the same half second; one that was in front already is not, and
  // what lies beside it, such as the tabs that switch it, goes on taking taps.
  void ShowPage(const Ref<Node>& page);
  const std::vector<Ref<Node>>& Pages() const { return _pages; }

  // The click lock, as the canvas group and the scroll views show it.
  bool LocalLock() const { return _localLock; }
  void SetLocalLock(bool locked);
  // Set by the view manager while another window stands in front of this one; it locks as the local lock does.
  bool Covered() const { return _covered; }
  void SetCovered(bool covered);
  void UpdateLock();
  void EnableScrollRects(bool active);

  Event<> OnShow;  // Not raised when a hide began first.
  Event<> OnHide;
  Event<> ShowAnimationsComplete;

  bool ShowStarted = false;
  bool Shown = false;
  bool HideInProcess = false;
  bool AnimationsComplete = false;
  // Clicks come back when the show animation ends, not half a second after it began.
  bool UnlockClickingAfterAnim = false;
  UiPanel ThisPanel = UiPanel::Empty;
  Window ThisWindow = Window::Empty;

 protected:
  void OnCreate() override { PrepareLinks(); }
  // The place to subscribe to buttons. An override calls this one first.
  virtual void PrepareLinks();
  // These append the standard window animation when the node has a `BaseWindowView`.
  virtual void MakeShowAnimation(Sequence& sequence);
  virtual void MakeHideAnimation(Sequence& sequence);

  // The parts of the view that take turns in its place.
  void SetPages(std::vector<Ref<Node>> pages) { _pages = std::move(pages); }

  Ref<IWindowClosedCallbackReceiver> _windowClosedCallbackReceiver;

 private:
  float BuildShowAnimation(Sequence& sequence);

  Ref<ui::CanvasGroup> _canvasGroup;
  Ref<BaseWindowView> _view;
  std::vector<Ref<Node>> _pages;
  bool _localLock = false;
  bool _covered = false;
  // The pages that came up less than half a second ago, the oldest first.
  std::vector<Ref<Node>> _newPages;
};

// A view with a payload. One of any other type, or none, arrives as `T{}`.
template <class T>
class BaseUIControllerOf : public BaseUIController {
 public:
  Task<> ShowWith(std::any args, Ref<IWindowClosedCallbackReceiver> receiver, Window window) override {
    T* payload = std::any_cast<T>(&args);
    HandleArguments(payload ? std::move(*payload) : T{});
    return BaseUIController::ShowWith({}, std::move(receiver), window);
  }

 protected:
  // Runs before `Show`.
  virtual void HandleArguments(T data) { Argument = std::move(data); }
  virtual T DefaultArgument() const { return T{}; }

  T Argument{};
};

// The panel that dims the screen behind a window.
class BlockingBackground final : public BaseUIController {};

}  // namespace bw::UI
