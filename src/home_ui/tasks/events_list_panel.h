// The list of event icons at the home screen's edge, and its one icon, which opens the quests and achievements.
#pragma once

#include <vector>

#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "engine/ui/builder.h"
#include "progression/home/events_icons_manager.h"
#include "ui/views/base_ui_controller.h"
#include "ui/views/view_ids.h"

namespace bw::Core {
class StatisticActionsController;
}

namespace bw::Game {
class EventsIconsManager;
}

namespace bw::UI {

class IViewManager;

class GameTasksIconController final : public Component {
 public:
  struct Parts {
    Ref<ui::Image> image;
    Ref<ui::Button> button;
    Ref<Node> notification;
    Window windowToOpen = Window::Empty;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // The red dot shows while any of them has something to claim.
  void Init(std::vector<Game::IEventIconGameController*> controllers);
  void UpdateVisual();
  ui::Image& GetIcon() const { return *_parts.image; }

 private:
  void OnCreate() override;
  // The window goes with its icon.
  void OnDestroy() override;

  Inject<IViewManager> _viewManager;
  Inject<Core::StatisticActionsController> _actionsController;

  Parts _parts;
  std::vector<Game::IEventIconGameController*> _iconGameControllers;
};

class EventsListPanelController final : public BaseUIController {
 public:
  void Bind(Ref<GameTasksIconController> gameTasksIcon) { _gameTasksIcon = std::move(gameTasksIcon); }

  // It stays unseen unless some feature has an icon to show.
  Task<> Show() override;
  void SetShown(bool shown) { SetActive(_gameTasksIcon, shown); }
  void UpdateVisual() { _gameTasksIcon->UpdateVisual(); }
  GameTasksIconController& GetIcon() const { return *_gameTasksIcon; }

 private:
  Inject<Game::EventsIconsManager> _eventsIconManager;
  Ref<GameTasksIconController> _gameTasksIcon;
};

void BuildEventsListPanel(EventsListPanelController& view, ui::Builder& ui);

}  // namespace bw::UI
