// A place to type. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes that away. The caret stays at
// the end of the text.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace bw {
class IDevice;
class Input;
enum class KeyCode;
}  // namespace bw

namespace bw::ui {

class Label;

class TextField final : public WithRect<>, public IPointerClickHandler {
 public:
  // The caret is a child of the label. The placeholder is shown while there is no text.
  TextField(Label& label, Node& placeholder, RectTransform& caret);

  const std::string& Text() const;
  void SetText(const std::string& text);

  bool IsFocused() const { return _isFocused; }
  void Focus();
  void Blur();

  // In characters; 0 for no limit.
  size_t MaxLength = 0;
  // Enter then begins a new line and does not submit.
  bool Multiline = false;

  Event<std::string> Changed, Submitted, EndedEditing;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnDisable() override { Blur(); }
  void OnLateUpdate() override;
  void Type(std::string_view typed);
  void OnKey(KeyCode key);

  LazyInject<Input> _input;
  LazyInject<IDevice> _device;
  Ref<Label> _label;
  Ref<Node> _placeholder;
  Ref<RectTransform> _caret;
  Scope _typing{GetScope()};
  bool _isFocused = false;
};

}  // namespace bw::ui
