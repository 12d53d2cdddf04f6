// Small notices that tell the player something in passing. The popup controller places them and keeps one at a time.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/tween/tween.h"

namespace bw::ui {
class Label;
}
namespace bw::kit {
struct FloatRule;
}

namespace bw::UI {

inline constexpr float PopupGrowSeconds = 0.4f;

// Grows in, stays for two seconds and shrinks away. What happens then is the caller's business.
class Popup : public Component {
 public:
  struct Parts {
    Ref<ui::Label> title, desc;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void Init(std::string title, std::string description);
  Sequence Show();
  // Its scale once grown in, also while it grows or shrinks.
  Vec2 FullScale() const { return _startScale; }

 protected:
  // Every popup is placed here, at its full size and once its words are laid out, before it shrinks to grow in: beside
  // what it speaks of, `about` in the world, as a tooltip stands by what it points at and never over it; or, speaking
  // of nothing, wholly on the screen, as near to where it was put as there is room, narrower where only that finds it.
  void Place(std::optional<Rect> about = std::nullopt);
  // The same, in room that was made for it over what it speaks of, `about`; `room` and `about` in the world.
  void PlaceIn(Rect room, Rect about);

  Parts _parts;

 private:
  // A notice goes by itself in its own time: the veil under one that finds no clear room takes no tap.
  static constexpr bool GoesByItself = true;

  bool FloatOver(kit::FloatRule rule);
  void FloatNarrower(std::span<const Rect> keep);
  bool KeepsItsLetters();

  Vec2 _startScale{1, 1};
};

// A popup with a description alone.
class TextPopup final : public Popup {
 public:
  void Init(std::string text, std::optional<Rect> about = std::nullopt);
  // About a thing on the screen, beside it as it stands at rest, once its grid has made room there where it does.
  void Init(std::string text, const Node& about);

 private:
  void FitToWords();
};

// Marks where a popup should appear.
class PopupPoser final : public Component {
 public:
  explicit PopupPoser(Vec2 offset = {}) : _offset(offset) {}
  Vec2 GetPopupPos() const { return GetNode().Position() + _offset; }

 private:
  Vec2 _offset;
};

}  // namespace bw::UI
