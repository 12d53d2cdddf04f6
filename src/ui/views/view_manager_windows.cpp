// The view manager's windows: requests, the queue, and the show and hide sequences.
#include <ranges>

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "shell/logging/logger.h"
#include "ui/kit/floating.h"
#include "ui/views/safe_area_component.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

const Core::TypedLogger<ViewManager> logger;

// What fails in a hide is told as the view manager's error. Each step of a hide that runs at once is `Guarded` with
// it: one that fails must not leave the window in the way of all that follow. The view's own hide is awaited, and is
// not: once the view manager's scope has ended, its cancellation must reach whoever awaits the hide.
void LogHideError(std::string_view what) { logger.LogError("ViewManager exception! {0}", what); }

}  // namespace

void ViewManager::Request(Window window, std::any argument, ShowOptions options) {
  logger.Log("Request to show win: {0}", window);
  WindowArguments request{window, std::move(argument), options, !IsActive()};
  if (!IsShowingAnyWindow() || options.forceOpen) {
    ShowWindow(std::move(request));
  } else {
    _windowsQueue.emplace(window, std::move(request));
    const Window current = GetCurrentWindow();
    if (!_openWindows.empty() && (current == options.withHide || options.withHideCurrent)) return Hide(current);
  }
  if (options.withHide != Window::Empty) DropQueuedRequest(options.withHide);
}

void ViewManager::Tick() {
  // A window that was destroyed behind the manager's back would hold up the queue for ever.
  const auto lost = std::ranges::find_if(_openWindows, [](const OpenWindow& open) { return !open.View; });
  if (lost != _openWindows.end()) HideWhere(lost->Id, [](const OpenWindow& open) { return !open.View; });
  PassTurn();
  if (auto next = TakeNextRequest()) ShowWindow(std::move(*next));
}

std::optional<ViewManager::WindowArguments> ViewManager::TakeNextRequest() {
  if (_windowsQueue.empty() || IsShowingAnyWindow()) return std::nullopt;
  return std::move(_windowsQueue.extract(_windowsQueue.begin()).mapped());
}

const ViewManager::OpenWindow* ViewManager::FindWindowInFront() const {
  for (const OpenWindow& open : _openWindows | std::views::reverse) {
    if (open.View && !open.View->HideInProcess) return &open;
  }
  return nullptr;
}

Window ViewManager::WindowInFront() const {
  const OpenWindow* front = FindWindowInFront();
  return front ? front->Id : Window::Empty;
}

void ViewManager::PassTurn() {
  const OpenWindow* front = FindWindowInFront();
  for (const OpenWindow& open : _openWindows) {
    if (open.View) open.View->SetCovered(&open != front && !open.View->HideInProcess);
  }
}

std::vector<std::pair<Window, Ref<BaseUIController>>> ViewManager::OpenWindows() const {
  std::vector<std::pair<Window, Ref<BaseUIController>>> open;
  for (const auto& [window, view] : _openWindows) open.emplace_back(window, view);
  return open;
}

void ViewManager::DropQueuedRequest(Window window) {
  if (_windowsQueue.contains(window)) _windowsQueue.erase(_windowsQueue.lower_bound(window));
}

void ViewManager::ClearWindowsQueue() {
  logger.Log("ClearWindowsQueue");
  _windowsQueue.clear();
}

void ViewManager::CloseAllWindows() {
  ClearWindowsQueue();
  std::exchange(_delays, {}).Cancel();
  for (const OpenWindow& open : std::vector(_openWindows)) Hide(open.Id);
}

Task<> ViewManager::ShowWindow(WindowArguments request) {
  const Window window = request.Type;
  Ref<BaseUIController> view;
  try {
    view = co_await OpenWindowView(request);
    logger.Log("Show window {0}", window);
    co_await view->ShowWith(std::move(request.Argument), request.Options.closedCallbackReceiver, window);
  } catch (const Cancelled&) {
    // The window was closed under its show, which is no error.
    if (GetScope().Ended()) throw;
    co_return;
  } catch (const std::exception&) {
    // This very view: another of the same window may be open too.
    if (view) {
      HideWhere(window, [failed = view.Get()](const OpenWindow& open) {
        return open.View.Get() == failed && !failed->HideInProcess;
      });
    } else {
      RestorePanels(window);
    }
    throw;
  }
  if (!view) co_return;
  if (_viewConfig->IsWindowFullscreen(window) && !view->HideInProcess) SetWorldActiveFlag(false);
  WhenShown(*view, [this, window] { WindowShown(window); });
}

Task<Ref<BaseUIController>> ViewManager::OpenWindowView(WindowArguments request) {
  const Window window = request.Type;
  const ShowOptions& options = request.Options;
  const int awaiting = options.delaySec > 0 ? 1 : 0;
  _awaitingShows += awaiting;
  const Finally done([this, awaiting] { _awaitingShows -= awaiting; });
  if (awaiting) co_await Delay(options.delaySec, _delays.Token());

  Node& ownContainer = _safeArea->GetParentForWindow(window);
  if (!options.blockSwitchPanel) {
    SwitchPanelsTo(_viewConfig->GetNeededPanels(window), request.InstantHide, options.parent);
  }
  if (_viewConfig->WindowNeedsBack(window)) Show(UiPanel::BlockingBackground, ownContainer);
  WindowShowing(window);

  BaseUIController& view = CreateView(EnumName(window), options.parent ? *options.parent : ownContainer);
  // What floats over the views below stays below the window, as they do, while it stands.
  kit::LowerUnder(view.GetNode());
  logger.Log("add window {0}", window);
  _openWindows.push_back({window, view});
  view.UpdateLock();
  PassTurn();
  co_return view;
}

Task<> ViewManager::AsyncHide(Window window) {
  if (std::ranges::count(_windowsToHide, window) > 0) return {};
  return HideWhere(window, [](const OpenWindow& open) { return !(open.View && open.View->HideInProcess); });
}

Task<> ViewManager::HideWhere(Window window, std::function<bool(const OpenWindow&)> isTarget) {
  logger.Log("Try to hide window {0}", window);
  const auto target =
      std::ranges::find_if(_openWindows, [&](const OpenWindow& open) { return open.Id == window && isTarget(open); });
  const OpenWindow closing = target == _openWindows.end() ? OpenWindow{} : *target;
  logger.Log("windowForHide.window = {0} windowForHide.contrller = {1}", closing.Id,
             closing.View ? closing.View->GetNode().Name() : "");
  if (closing.Id == Window::Empty) co_return;

  _windowsToHide.push_back(window);
  co_await HideView(closing);
  // From here on the id is free again: the next in the queue may be the same window, and may close at once.
  _windowsToHide.erase(std::ranges::find(_windowsToHide, window));
  Guarded([&] { WindowFullHidden(window); }, LogHideError);
  logger.Log("WindowFullHidden {0}", window);
  Guarded([&] { AfterWindowClosed(window); }, LogHideError);
}

Task<> ViewManager::HideView(OpenWindow closing) {
  const auto& [window, view] = closing;
  if (view) view->HideInProcess = true;
  PassTurn();
  Guarded([&] { WindowHidden(window); }, LogHideError);
  logger.Log("WindowHidden {0}", window);
  if (_viewConfig->IsWindowFullscreen(window)) SetWorldActiveFlag(true);
  try {
    if (view) co_await view->Hide();
  } catch (const Cancelled&) {
    if (GetScope().Ended()) throw;
  } catch (const std::exception& error) {
    LogHideError(error.what());
  }
  if (view) view->GetNode().Destroy();
  logger.Log("pre remove window {0}", window);
  std::erase(_openWindows, closing);
  logger.Log("post remove window {0}", window);
  PassTurn();
}

void ViewManager::AfterWindowClosed(Window window) {
  if (_windowsQueue.empty()) {
    Guarded([&] { WindowsQueueCompleted(); }, LogHideError);
    return RestorePanels(window);
  }
  // While other windows are open, the next waits for them: `Tick` takes it once they have gone.
  auto next = TakeNextRequest();
  if (!next) return RestorePanels(window);
  if (HasBackground(window) && !HasBackground(next->Type))
    Guarded([&] { Hide(UiPanel::BlockingBackground); }, LogHideError);
  ShowWindow(std::move(*next));
}

// Takes down what was put up for a window that is gone, as far as the open ones do not need it.
void ViewManager::RestorePanels(Window gone) {
  const auto needsBackground = [this](const OpenWindow& open) { return HasBackground(open.Id); };
  if (HasBackground(gone) && std::ranges::none_of(_openWindows, needsBackground)) Hide(UiPanel::BlockingBackground);
  if (_openWindows.empty()) UpdatePanelsForCurrentScene();
}

bool ViewManager::HasBackground(Window window) const {
  return std::ranges::count(_viewConfig->GetNeededPanels(window), UiPanel::BlockingBackground) > 0;
}

Task<> ViewManager::HideAsyncActiveWindow() {
  logger.Log("HideActiveWindow");
  return _openWindows.empty() ? Task<>() : AsyncHide(GetCurrentWindow());
}

Window ViewManager::GetCurrentWindow() const { return _openWindows.empty() ? Window::Empty : _openWindows.front().Id; }

BaseUIController* ViewManager::FindView(Window window) const {
  const auto found = std::ranges::find(_openWindows, window, &OpenWindow::Id);
  return found == _openWindows.end() ? nullptr : found->View.Get();
}

Task<> ViewManager::WaitWindowHiddenAsync(Window window) {
  if (IsShowing(window)) co_await WaitWhile([this, window] { return IsShowing(window); });
}

Task<> ViewManager::WaitWindowsHiddenEmptyQueueAsync() {
  const auto isBusy = [this] { return IsShowingAnyWindow() || IsAnyWindowInQueue(); };
  if (isBusy()) co_await WaitWhile(isBusy);
}

}  // namespace bw::UI
