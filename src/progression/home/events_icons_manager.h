// The features that own an icon in the home screen's list of events.
#pragma once

#include <algorithm>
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
  // The first time that it was added, should it have been added more than once.
  void Remove(IEventIconGameController& controller) {
    if (const auto first = std::ranges::find(_controllers, &controller); first != _controllers.end())
      _controllers.erase(first);
  }
  const std::vector<IEventIconGameController*>& Controllers() const { return _controllers; }

 private:
  std::vector<IEventIconGameController*> _controllers;
};

}  // namespace bw::Game
