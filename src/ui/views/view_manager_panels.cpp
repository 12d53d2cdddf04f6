// The view manager's panels, and its hold on the canvas.
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/factories/factories.h"
#include "shell/logging/logger.h"
#include "shell/scenes/scene_flow.h"
#include "ui/camera/camera_manager.h"
#include "ui/kit/floating.h"
#include "ui/views/safe_area_component.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

const Core::TypedLogger<ViewManager> logger;

// Closes the panel that it sits on once the node that opened it, or the view around that node, is on its way out.
class ClosesWithOpener final : public Component {
 public:
  // The opener is looked up once, here, so moving the anchor to another view later does not change
  // whose closing counts.
  ClosesWithOpener(ViewManager& views, UiPanel panel, const Ref<Node>& anchor)
      : _views(views),
        _panel(panel),
        _anchor(anchor),
        _opener(anchor ? anchor->FindInParents<BaseUIController>() : nullptr) {}

 private:
  // Checked on each late update. An anchor that is empty, inactive or doomed ends the panel, and
  // so does an opener that is gone, inactive or doomed. An anchor that was empty from the start
  // therefore closes the panel at the first check.
  void OnLateUpdate() override {
    if (_anchor && _anchor->ActiveInHierarchy() && !_anchor->IsDoomed() && (!_hadOpener || OpenerStays())) return;
    const auto& view = GetNode().Get<BaseUIController>();
    // The id may already stand for a newer view, which this component must not close. Once
    // `HideInProcess` is set, no further hide is requested.
    if (_views->Get(_panel).Get() == &view && !view.HideInProcess) _views->Hide(_panel);
  }
  bool OpenerStays() const { return _opener && _opener->UiActive() && !_opener->GetNode().IsDoomed(); }

  Ref<ViewManager> _views;
  UiPanel _panel;
  Ref<Node> _anchor;
  Ref<BaseUIController> _opener;
  // Tells an anchor that never lay inside a view from one whose view has since been destroyed, as
  // `_opener` is empty in both cases. It is initialised from `_opener`, so it must stay declared
  // after it.
  bool _hadOpener = static_cast<bool>(_opener);
};

}  // namespace

// A panel that is up is reused and only announced again, an absent one is created, and one on its
// way out is replaced by a new view.
Ref<BaseUIController> ViewManager::Show(UiPanel panel, Ref<Node> parent) {
  Ref<BaseUIController> view = FindView(panel);
  if (view && view->ShowStarted && view->HideInProcess) {
    // With the old entry erased, the nested call finds no view and creates one, so it goes only
    // one level deep.
    RemovePanel(panel, view);
    return Show(panel);
  }
  if (!view) view = CreatePanel(panel, parent ? *parent : _safeArea->GetParentForPanel(panel));
  if (!view->ShowStarted) {
    // What floats over the views below stays below the panel, as they do, while it stands.
    kit::LowerUnder(view->GetNode());
    view->Show();
    view->UpdateLock();
  }
  WhenShown(*view, [this, panel] { PanelShown(panel); });
  return view;
}

// Unlike `Show`, this refuses a panel that is up or hiding, since a running view cannot be given
// the new argument here. `PanelShown` is raised without waiting for the show animation.
Ref<BaseUIController> ViewManager::ShowPanelWith(UiPanel panel, std::any argument,
                                                 Ref<IWindowClosedCallbackReceiver> receiver) {
  if (IsShowing(panel)) {
    logger.LogWarn("{0} is already showing.", panel);
    return nullptr;
  }
  if (receiver) logger.LogWarn("WARNING!!! {0} dont call closedCallbackReceiver!", panel);
  BaseUIController& view = CreatePanel(panel, _safeArea->GetParentForPanel(panel));
  kit::LowerUnder(view.GetNode());
  // If the call throws, the view stays registered and is still returned, so it has to be hidden
  // like any other.
  Guarded([&] { view.ShowWith(std::move(argument), std::move(receiver), Window::Empty); });
  view.UpdateLock();
  PanelShown(panel);
  return view;
}

void ViewManager::CloseWithOpener(UiPanel panel, BaseUIController& view, const Ref<Node>& anchor) {
  // The watcher sits on the panel's own node, so it goes when that node is destroyed.
  view.GetNode().Add<ClosesWithOpener>(*this, panel, anchor);
}

BaseUIController& ViewManager::CreatePanel(UiPanel panel, Node& parent) {
  BaseUIController& view = CreateView(EnumName(panel), parent);
  view.ThisPanel = panel;
  // Registered before the show starts, so that lookups made during the show find it. An entry
  // whose view was destroyed elsewhere counts as absent and is overwritten here.
  _openAndHidingUiPanels[panel] = view;
  return view;
}

// A panel that is still hiding is found too, so an instant call cuts its animation short.
void ViewManager::Hide(UiPanel panel, bool instant) {
  const Ref<BaseUIController> view = FindView(panel);
  if (!view) return;
  if (instant) {
    RemovePanel(panel, view);
  } else {
    HideAndRemovePanel(panel, view);
  }
  PanelHidden(panel);
}

// `view` is taken by value because the coroutine can outlive the call that started it. A hide that
// fails is logged, and the panel is removed all the same.
Task<> ViewManager::HideAndRemovePanel(UiPanel panel, Ref<BaseUIController> view) {
  try {
    co_await view->Hide();
  } catch (const std::exception&) {
    Log::CurrentException();
  }
  RemovePanel(panel, view);
}

// A newer view may have taken the panel's place meanwhile.
void ViewManager::RemovePanel(UiPanel panel, Ref<BaseUIController> view) {
  // Suppose `Show` replaced a hiding panel: the old hide then ends with an empty `view`, which
  // differs from the new entry, and the new panel stays registered.
  if (FindView(panel) == view.Get()) _openAndHidingUiPanels.erase(panel);
  if (view) view->GetNode().Destroy();
}

BaseUIController* ViewManager::FindView(UiPanel panel) const {
  const auto* view = _openAndHidingUiPanels.Find(panel);
  return view ? view->Get() : nullptr;
}

// Returns a copy of the keys, because `Hide` may erase entries while the caller loops over them.
std::vector<UiPanel> ViewManager::OpenPanels() const {
  std::vector<UiPanel> panels;
  for (const auto& [panel, view] : _openAndHidingUiPanels) panels.push_back(panel);
  return panels;
}

void ViewManager::HidePanels(bool instant, const std::vector<UiPanel>& exceptPanels) {
  for (const UiPanel panel : OpenPanels()) {
    if (std::ranges::count(exceptPanels, panel) == 0) Hide(panel, instant);
  }
}

// With the map and the shop bar up, and the shop bar and a timer wanted, the shop bar stays, the
// timer is created and the map is hidden, unless the config exempts it. Showing comes before
// hiding, and panels in both sets are never taken down.
void ViewManager::SwitchPanelsTo(const PanelSet& panels, bool instantHide, Ref<Node> parent) {
  if (!_showPanels) return;
  // One broken panel must not cost the player the others, or the window that they go with.
  for (const UiPanel panel : panels) Guarded([&] { Show(panel, parent); });
  for (const UiPanel panel : OpenPanels()) {
    if (!_viewConfig->DontHideWhenUpdate(panel) && std::ranges::count(panels, panel) == 0) Hide(panel, instantHide);
  }
}

void ViewManager::SwitchPanelsTo(Core::Scene scene) { SwitchPanelsTo(_viewConfig->GetNeededPanels(scene)); }
void ViewManager::UpdatePanelsForCurrentScene() { SwitchPanelsTo(_sceneFlowManager->CurrentScene()); }

// Only later switches see the value: turning it back on brings up no panel until the next
// `SwitchPanelsTo`.
void ViewManager::SetShowPanels(bool value) {
  _showPanels = value;
  logger.Log("ShowPanels: {0}", value);
}

void ViewManager::SetActiveFlag(LOCK_FLAGS flag, bool value, bool force) {
  // A set bit means locked, so `value` true clears it. With flags 0 and 2 false the word is 5;
  // releasing flag 2 leaves 1, still locked, and releasing flag 0 gives 0, which is active. Flag
  // values 32 apart would share a bit.
  const uint32_t bit = 1u << (static_cast<uint32_t>(flag) % 32);
  const uint32_t word = value ? _activeFlag & ~bit : _activeFlag | bit;
  // The new word is stored even when the call returns here. `force` applies the state to camera
  // and canvas again though no bit has changed.
  if (std::exchange(_activeFlag, word) == word && !force) return;
  _cameraManager->MainCamera->SetDraws(Layer::UI, IsActive());
  Canvas().ReceivesTouches = IsActive();
}

void ViewManager::SetWorldActiveFlag(bool value) { _cameraManager->MainCamera->SetDraws(Layer::World, value); }

SafeAreaComponent& ViewManager::SafeArea() const { return *_safeArea; }
// Relies on the safe area being a direct child of the canvas node.
ui::Canvas& ViewManager::Canvas() const { return _safeArea->GetNode().Parent()->Get<ui::Canvas>(); }

float ViewManager::SafeAreaAspect() const {
  const Vec2 size = _safeArea->GetNode().Get<ui::RectTransform>().Size();
  return size.x / size.y;
}

BaseUIController& ViewManager::CreateView(const std::string& name, Node& parent) {
  return _factoryService->Create<BaseUIController>(name, parent);
}

void ViewManager::WhenShown(BaseUIController& view, std::function<void()> announce) {
  if (!view.CustomAnimationDuration() || view.AnimationsComplete) return announce();
  // The handler needs the handle that `Subscribe` returns only after taking the handler, so both
  // share a slot that is filled afterwards.
  const auto subscription = std::make_shared<Subscription>();
  *subscription = view.ShowAnimationsComplete.Subscribe(*this, [subscription, announce] {
    // Disposed before the announcement, so that it is made once even if the animation event is
    // raised again.
    subscription->Dispose();
    announce();
  });
}

Node& ViewManager::InstantiateNode(const Prefab& sample, Vec2 position, bool isTop) {
  Node& node = sample.Instantiate(isTop ? _safeArea->TopObjects() : _safeArea->DefaultObjects());
  node.SetPosition(position);
  return node;
}

}  // namespace bw::UI
