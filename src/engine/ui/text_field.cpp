/*
 * Edits the text that its label holds. Focus subscribes to typed text, keys and presses through
 * the `_typing` scope, and Blur clears that scope, so input is heard only between the two. Typing,
 * pasting and erasing build a new string and hand it to SetText, which updates the label and the
 * placeholder and raises Changed. While focused, OnLateUpdate moves and blinks the caret.
 */
#include "engine/ui/text_field.h"

#include "engine/async/loop.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace bw::ui {
namespace {

constexpr double BlinkSeconds = 1;

}  // namespace

TextField::TextField(Label& label, Node& placeholder, RectTransform& caret)
    : _label(label), _placeholder(placeholder), _caret(caret) {
  GetRect().Touchable = true;
  label.SetRichText(false);
  caret.GetNode().SetActive(false);
}

const std::string& TextField::Text() const { return _label->Text(); }

void TextField::SetText(const std::string& text) {
  if (text == Text()) return;
  _label->SetText(text);
  _placeholder->SetActive(text.empty());
  Changed(text);
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable(GetNode())) Focus();
}

void TextField::Focus() {
  if (std::exchange(_isFocused, true)) return;
  if (_device) _device->SetTyping(true);
  _input->TextTyped.Subscribe(_typing, [this](const std::string& typed) { Type(typed); });
  _input->KeyPressed.Subscribe(_typing, [this](KeyCode key) { OnKey(key); });
  if (EventSystem* events = EventSystem::Current()) {
    events->Pressed.Subscribe(_typing, [this](const PointerEvent& event) {
      if (!event.Over || !event.Over->IsWithin(GetNode())) Blur();
    });
  }
}

void TextField::Blur() {
  // The flag drops first, so a second call, say from OnDisable or from a listener to EndedEditing,
  // does nothing.
  if (!std::exchange(_isFocused, false)) return;
  _typing.Clear();
  if (_device) _device->SetTyping(false);
  SetActive(_caret, false);
  EndedEditing(Text());
}

void TextField::Type(std::string_view typed) {
  std::string text = Text();
  // Counts code points, not bytes, and only those accepted: with a limit of 5, pasting "defg"
  // after "abc" gives "abcde".
  for (size_t length = CountCodePoints(text); !typed.empty() && (MaxLength == 0 || length < MaxLength);) {
    const std::string_view rest = typed;
    const char32_t code = PopCodePoint(typed);
    if ((code < ' ' && !(code == '\n' && Multiline)) || code == BreakMark) continue;
    // PopCodePoint has shortened `typed`, so the difference is the bytes of this one character:
    // for "éa", 3 - 1 = 2.
    text += rest.substr(0, rest.size() - typed.size());
    ++length;
  }
  SetText(text);
}

void TextField::OnKey(KeyCode key) {
  if (key == KeyCode::Backspace) {
    std::string text = Text();
    EraseLastCodePoint(text);
    SetText(text);
  } else if (key == KeyCode::Paste && _device) {
    Type(_device->Clipboard());
  } else if (key == KeyCode::Enter && Multiline) {
    Type("\n");
  } else if (key == KeyCode::Enter) {
    // Raised before Blur, so that listeners hear Submitted ahead of EndedEditing.
    Submitted(Text());
    Blur();
  } else if (key == KeyCode::Escape) {
    Blur();
  }
}

void TextField::OnLateUpdate() {
  if (!_isFocused) return;
  const TextFormat& format = _label->Format();
  const Rect box = _label->GetRect().Bounds();
  const float line = format.Size * format.LineHeight;
  // Without glyphs the caret stands at the box's left edge, in the middle of the aligned line:
  // with a height of 100, a line of 40 and Align.y of 1 it is 20 + 60 = 80 above the bottom.
  Vec2 place{box.x, box.y + line / 2 + (box.height - line) * format.Align.y};
  if (const auto& quads = _label->Quads(); !quads.empty()) {
    const GlyphQuad& last = quads.back();
    place = Text().back() == '\n' ? Vec2{box.x, last.Center().y - last.Size * format.LineHeight}
                                  : Vec2{last.Corners[GlyphQuad::TopRight].x, last.Center().y};
  }
  _caret->GetNode().SetLocalPosition(place);
  SetActive(_caret, std::fmod(Time::UnscaledNow(), BlinkSeconds) < BlinkSeconds / 2);
}

}  // namespace bw::ui
