// Controls with a state: switches, tabs and text fields.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text_field.h"
#include "ui/kit/text.h"

namespace bw::kit {

// Shows on or off. It does not flip by itself: the view answers the click, and then says what holds.
class ToggleView final : public Component {
 public:
  ToggleView(ui::Image& track, Node& knob);

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);

 private:
  void OnStart() override { _slides = true; }

  Ref<ui::Image> _track;
  Ref<Node> _knob;
  Tween _slide;
  bool _isOn = false, _slides = false;
};
// Converts to a `ui::Button` and to a `ToggleView`.
Builder Toggle(Builder parent);

// A row of buttons of which one is lit; the first to begin with.
class TabsView final : public Component {
 public:
  explicit TabsView(std::vector<Ref<ui::Button>> tabs);

  int Current() const { return _current; }
  void Select(int index);
  ui::Button& Tab(int index) const { return *_tabs.at(index); }

  // A tap has lit that tab. `Select` does not raise it.
  Event<int> Selected;

 private:
  std::vector<Ref<ui::Button>> _tabs;
  int _current = 0;
};
// Converts to a `TabsView`. Each tab is named after its term.
Builder Tabs(Builder parent, const std::vector<Words>& titles);

// Converts to a `ui::TextField`.
Builder Field(Builder parent, const Words& placeholder, int lines = 1);

}  // namespace bw::kit
