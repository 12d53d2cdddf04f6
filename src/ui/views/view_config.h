// The fixed tables of the interface: which panels go with a scene or a window, what is dimmed, and what lies on top.
#pragma once

#include <map>
#include <vector>

#include "ui/views/view_ids.h"

namespace bw::Core {
enum class Scene;
}

namespace bw::UI {

// Without repeats, in the order in which they are put up.
using PanelSet = std::vector<UiPanel>;

class IViewConfig {
 public:
  virtual ~IViewConfig() = default;

  virtual const PanelSet& GetNeededPanels(Core::Scene scene) const = 0;
  // Ends with `BlockingBackground` for a window that needs it.
  virtual const PanelSet& GetNeededPanels(Window window) const = 0;
  virtual bool WindowNeedsBack(Window window) const = 0;
  virtual bool WindowNotNeedSafeZone(Window window) const = 0;
  virtual bool PanelNotNeedSafeZone(UiPanel panel) const = 0;
  // The world is not drawn while such a window is shown.
  virtual bool IsWindowFullscreen(Window window) const = 0;
  virtual bool AlwaysTopPanel(UiPanel panel) const = 0;
  virtual bool AlwaysTopWindow(Window window) const = 0;
  // Such a panel survives every switch of panels.
  virtual bool DontHideWhenUpdate(UiPanel panel) const = 0;
};

class ViewConfig : public IViewConfig {
 public:
  ViewConfig();

  const PanelSet& GetNeededPanels(Core::Scene scene) const override;
  const PanelSet& GetNeededPanels(Window window) const override;
  bool WindowNeedsBack(Window window) const override;
  bool WindowNotNeedSafeZone(Window window) const override;
  bool PanelNotNeedSafeZone(UiPanel panel) const override;
  bool IsWindowFullscreen(Window window) const override;
  bool AlwaysTopPanel(UiPanel panel) const override;
  bool AlwaysTopWindow(Window window) const override;
  bool DontHideWhenUpdate(UiPanel panel) const override;

 private:
  std::map<Core::Scene, PanelSet> _scenesPanels;
  std::map<Window, PanelSet> _windowsPanels;
};

}  // namespace bw::UI
