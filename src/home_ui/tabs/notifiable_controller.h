// A feature that puts badges on its button in the tab bar: a red dot, and perhaps a second marker.
#pragma once

#include "engine/events/event.h"
#include "home_ui/tabs/meta_tabs.h"

namespace bw::UI {

class INotifiableController {
 public:
  virtual ~INotifiableController() = default;

  virtual MetaTabs Tab() const = 0;
  virtual bool NeedShowNotification() const = 0;
  virtual bool NeedShowAdditionalNotification() const { return false; }

  Event<MetaTabs, bool> NotificationStatusChanged;
  Event<MetaTabs, bool> AdditionalNotificationStatusChanged;
};

}  // namespace bw::UI
