// The features that own an icon in the home screen's list of events.
#pragma once

#include <vector>

#include "engine/events/event.h"
#include "shell/startup/base_controller.h"
#include "ui/views/view_ids.h"

namespace bw::Game {

class IEventIconGameController {
 public:
  virtual ~IEventIconGameController() = default;

  virtual UI::UiPanel IconPanel() const = 0;
  virtual bool CanShow() const = 0;
  virtual bool IsNotificationActive() const = 0;

  Event<> UpdateVisual;
};

class EventsIconsManager : public Core::BaseController {
 public:
  void Add(IEventIconGameController& controller) { _controllers.push_back(&controller); }
  void Remove(IEventIconGameController& controller) { std::erase(_controllers, &controller); }
  const std::vector<IEventIconGameController*>& Controllers() const { return _controllers; }

 private:
  std::vector<IEventIconGameController*> _controllers;
};

}  // namespace bw::Game
