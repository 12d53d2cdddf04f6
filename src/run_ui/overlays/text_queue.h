// The base of a panel whose texts appear one at a time: the first of a burst in the next frame, the rest at intervals.
#pragma once

#include <deque>

#include "engine/async/loop.h"
#include "engine/scene/component.h"

namespace bw::UI {

template <class Request>
class TextQueue : public Component {
 protected:
  explicit TextQueue(float delayBetweenTexts) : _delayBetweenTexts(delayBetweenTexts) {}

  void Enqueue(Request request) { _taskQueue.push_back(std::move(request)); }
  virtual void Present(const Request& request) = 0;

 private:
  void OnUpdate() final {
    _delayTimer = std::max(_delayTimer - Time::Delta(), 0.f);
    if (_delayTimer > 0 || _taskQueue.empty()) return;
    const Request next = std::move(_taskQueue.front());
    _taskQueue.pop_front();
    _delayTimer = _delayBetweenTexts;
    Present(next);
  }

  std::deque<Request> _taskQueue;
  float _delayBetweenTexts;
  float _delayTimer = 0;
};

}  // namespace bw::UI
