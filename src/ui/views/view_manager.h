// The one place where windows and HUD panels are opened and closed.
//
// One window takes taps at a time. While a window is open, further requests wait in a queue, the smallest `Window`
// value first, and the next is taken only when every open window has gone; a request that forces its way on top opens
// at once, and the windows beneath it take no taps until it has gone. Panels are never queued: which are up follows the
// scene and the window. A view is made inside the call that shows it, so `Get` finds it on the next line, and it is
// destroyed after its hide.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/async/cancellation.h"
#include "engine/core/hooks.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/prefab.h"
#include "ui/views/base_ui_controller.h"
#include "ui/views/view_config.h"

namespace bw::Core {
class FactoryService;
class ISceneFlowManager;
}  // namespace bw::Core
namespace bw::ui {
class Canvas;
}

namespace bw::UI {

class CameraManager;
class SafeAreaComponent;

struct ShowOptions {
  Ref<IWindowClosedCallbackReceiver> closedCallbackReceiver;
  // In place of the window's own container; new panels go there too.
  Ref<Node> parent;
  // The window that this one replaces, whether it is the current one or still queued.
  Window withHide = Window::Empty;
  bool blockSwitchPanel = false;
  // Opens at once, on top of what is open.
  bool forceOpen = false;
  bool withHideCurrent = false;
  float delaySec = 0;
};

class IViewManager {
 public:
  virtual ~IViewManager() = default;

  // In a window's life: before its view exists, after its show, as its hide starts, and when it is gone.
  Event<Window> WindowShowing, WindowShown, WindowHidden, WindowFullHidden;
  // A hide found the queue empty. Other windows may still be open.
  Event<> WindowsQueueCompleted;
  // On every request, also for a panel that is already up, and before the hide's animation.
  Event<UiPanel> PanelShown, PanelHidden;

  void Show(Window window, ShowOptions options = {}) { Request(window, {}, std::move(options)); }
  // `parameter` must have exactly the type that the view's `BaseUIControllerOf` names.
  template <class TParam>
  void Show(Window window, TParam parameter, ShowOptions options = {}) {
    Request(window, std::move(parameter), std::move(options));
  }
  virtual void Hide(Window window) = 0;
  // Hides the current window, which is the earliest opened.
  virtual void HideActiveWindow() = 0;
  // These count a view whose hide is running.
  virtual bool IsShowingAnyWindow() const = 0;
  bool IsShowing(Window window) const { return FindView(window) != nullptr; }
  bool IsShowing(UiPanel panel) const { return FindView(panel) != nullptr; }

  // The view of a window or a panel; empty when it is not open. Throws when it is no `T`.
  template <class T = BaseUIController, class Id>
  Ref<T> Get(Id id) const {
    BaseUIController* view = FindView(id);
    return view ? &dynamic_cast<T&>(*view) : nullptr;
  }

  virtual void Hide(UiPanel panel, bool instant = false) = 0;
  virtual void HidePanels(bool instant = false, const std::vector<UiPanel>& exceptPanels = {}) = 0;
  virtual void UpdatePanelsForCurrentScene() = 0;
  // While this is false, scenes and windows leave the panels as they are.
  virtual bool ShowPanels() const = 0;
  virtual void SetShowPanels(bool value) = 0;

  // The interface is drawn and touched only while no flag is false.
  virtual void SetActiveFlag(LOCK_FLAGS flag, bool value, bool force = false) = 0;
  virtual SafeAreaComponent& SafeArea() const = 0;

 private:
  virtual void Request(Window window, std::any argument, ShowOptions options) = 0;
  virtual BaseUIController* FindView(Window window) const = 0;
  virtual BaseUIController* FindView(UiPanel panel) const = 0;
};

class ViewManager final : public Scoped, public IViewManager, public ITickable {
 public:
  using IViewManager::Show;

  // Windows

  void Hide(Window window) override { AsyncHide(window); }
  // Ends at once when that window's hide is already running.
  Task<> AsyncHide(Window window);
  void HideActiveWindow() override { HideAsyncActiveWindow(); }
  Task<> HideAsyncActiveWindow();
  Window GetCurrentWindow() const;
  bool IsShowingAnyWindow() const override { return !_openWindows.empty() || IsAwaitingShow(); }
  // A window is waiting out its delay.
  bool IsAwaitingShow() const { return _awaitingShows > 0; }
  bool IsAnyWindowInQueue() const { return !_windowsQueue.empty(); }
  void ClearWindowsQueue();
  void DropQueuedRequest(Window window);
  // For leaving a scene: forgets every request, queued or delayed, and hides all that is open.
  void CloseAllWindows();
  // Neither waits when there is nothing to wait for.
  Task<> WaitWindowHiddenAsync(Window window);
  Task<> WaitWindowsHiddenEmptyQueueAsync();
  void Tick() override;
  // The window that takes taps: the latest opened of those not on their way out; the others are covered by it. Empty
  // when no window is open.
  Window WindowInFront() const;
  // Every open window, hiding ones too, in the order of opening.
  std::vector<std::pair<Window, Ref<BaseUIController>>> OpenWindows() const;

  // Panels

  Ref<BaseUIController> Show(UiPanel panel, Ref<Node> parent = {});
  // Refused, with an empty result, while the panel is up or hiding.
  template <class TParam>
    requires(!std::is_convertible_v<TParam&, Ref<Node>>)
  Ref<BaseUIController> Show(UiPanel panel, TParam parameter, Ref<IWindowClosedCallbackReceiver> receiver = {}) {
    return ShowPanelWith(panel, std::move(parameter), std::move(receiver));
  }
  // A panel that a node of another view opened, such as a tooltip. It goes as soon as that view starts to go, or the
  // node does, so that it never stands over what replaced them.
  template <class TParam>
  Ref<BaseUIController> ShowFrom(UiPanel panel, TParam parameter, const Ref<Node>& anchor) {
    Ref<BaseUIController> view = ShowPanelWith(panel, std::move(parameter), {});
    if (view) CloseWithOpener(panel, *view, anchor);
    return view;
  }
  void Hide(UiPanel panel, bool instant = false) override;
  void HidePanels(bool instant = false, const std::vector<UiPanel>& exceptPanels = {}) override;
  void SwitchPanelsTo(Core::Scene scene);
  void SwitchPanelsTo(const PanelSet& panels, bool instantHide = false, Ref<Node> parent = {});
  void UpdatePanelsForCurrentScene() override;
  bool ShowPanels() const override { return _showPanels; }
  void SetShowPanels(bool value) override;

  // The canvas

  void SetActiveFlag(LOCK_FLAGS flag, bool value, bool force = false) override;
  bool IsActive() const { return _activeFlag == 0; }
  void SetWorldActiveFlag(bool value);
  SafeAreaComponent& SafeArea() const override;
  float SafeAreaAspect() const;
  ui::Canvas& Canvas() const;

  // A free object on the canvas, at a world position.
  template <class T>
  T& Instantiate(const Prefab& sample, Vec2 position, bool isTop) {
    return InstantiateNode(sample, position, isTop).Get<T>();
  }

  // The member of that name, whose first letter may be small.
  template <NamedEnum T>
  static std::optional<T> TryConvertJsonToUiElementName(std::string jsonName) {
    if (!jsonName.empty() && jsonName[0] >= 'a' && jsonName[0] <= 'z') jsonName[0] += 'A' - 'a';
    for (const auto& member : EnumTable::Of<T>().Members()) {
      if (member.Name == jsonName) return static_cast<T>(member.Value);
    }
    return std::nullopt;
  }

 private:
  struct WindowArguments {
    Window Type;
    std::any Argument;
    ShowOptions Options;
    bool InstantHide;
  };
  struct OpenWindow {
    Window Id = Window::Empty;
    Ref<BaseUIController> View;

    bool operator==(const OpenWindow&) const = default;
  };

  void Request(Window window, std::any argument, ShowOptions options) override;
  BaseUIController* FindView(Window window) const override;
  BaseUIController* FindView(UiPanel panel) const override;

  // Nothing while it is not the next one's turn: a window is open, or one waits out its delay.
  std::optional<WindowArguments> TakeNextRequest();
  // Gives the taps to the window in front, and covers the rest.
  void PassTurn();
  const OpenWindow* FindWindowInFront() const;
  Task<> ShowWindow(WindowArguments request);
  Task<Ref<BaseUIController>> OpenWindowView(WindowArguments request);
  // Hides the earliest open entry of the window that `isTarget` picks.
  Task<> HideWhere(Window window, std::function<bool(const OpenWindow&)> isTarget);
  Task<> HideView(OpenWindow closing);
  void AfterWindowClosed(Window window);
  void RestorePanels(Window gone);
  bool HasBackground(Window window) const;

  Ref<BaseUIController> ShowPanelWith(UiPanel panel, std::any argument, Ref<IWindowClosedCallbackReceiver> receiver);
  BaseUIController& CreatePanel(UiPanel panel, Node& parent);
  void CloseWithOpener(UiPanel panel, BaseUIController& view, const Ref<Node>& anchor);
  Task<> HideAndRemovePanel(UiPanel panel, Ref<BaseUIController> view);
  void RemovePanel(UiPanel panel, Ref<BaseUIController> view);
  std::vector<UiPanel> OpenPanels() const;

  BaseUIController& CreateView(const std::string& name, Node& parent);
  void WhenShown(BaseUIController& view, std::function<void()> announce);
  Node& InstantiateNode(const Prefab& sample, Vec2 position, bool isTop);

  Inject<IViewConfig> _viewConfig;
  Inject<SafeAreaComponent> _safeArea;
  Inject<CameraManager> _cameraManager;
  Inject<Core::FactoryService> _factoryService;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;

  // Equal keys keep their order of arrival.
  std::multimap<Window, WindowArguments> _windowsQueue;
  // In the order of opening.
  std::vector<OpenWindow> _openWindows;
  std::vector<Window> _windowsToHide;
  // Requests that are waiting out their delay.
  int _awaitingShows = 0;
  CancellationSource _delays;

  OrderedMap<UiPanel, Ref<BaseUIController>> _openAndHidingUiPanels;
  bool _showPanels = true;
  uint32_t _activeFlag = 0;
};

}  // namespace bw::UI
