// Speech bubbles. What they say is a term, or else is shown as it stands. With `useAnchors` a position is measured on
// the canvas, from its middle; otherwise in the world.
#pragma once

#include <optional>
#include <string>

#include "engine/core/inject.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "state/resources/resource_manager.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class LocaleController;
}

namespace bw::ui {
class Image;
class Label;
}  // namespace bw::ui

namespace bw::Game {

class BaseBubblePresenter : public UI::BaseUIController {
 public:
  bool BubbleShown() const { return _bubbleShown; }
  // Its owner destroys it afterwards.
  Task<> HideBubble();

 protected:
  // Opens the bubble, and fades the words into that label.
  void Say(ui::Label& label, const std::string& localeIdOrText);
  void Place(Vec2 position, bool useAnchors);

 private:
  virtual void ShowBubbleAnim(Sequence& sequence) = 0;
  virtual void HideBubbleAnim(Sequence& sequence) = 0;
  Sequence& NewSequence();

  Inject<Core::LocaleController> _localeController;
  Sequence _sequence;
  bool _bubbleShown = false;
};

// The bubble of a step: a small or a big box that pops open.
class BubblePresenterWithoutCharacter final : public BaseBubblePresenter {
 public:
  struct Box {
    Ref<ui::CanvasGroup> group;
    Ref<ui::Label> text;
    // Beside the words; the bubble does without it where the screen has no room for it.
    Ref<Node> candle;
  };
  struct Parts {
    Box smallBubble, bigBubble;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // On the canvas it takes only the height of `position`, and so cannot leave the screen sideways.
  void ShowBubble(Vec2 position, const std::string& localeIdOrText, bool useAnchors, bool bigBubble);
  // In the world. It opens sideways, so only its height is sure while it does.
  Rect Area() const;
  // The same as it stands once open, also while it opens.
  Rect OpenArea() const;
  // Whether a touch on it stops there, rather than reaching what it covers.
  void StopTouches(bool stops);
  // The smallest it may be drawn at, where its words are still as large as the game's smallest text.
  float SmallestScale() const;
  // Without the candle, and so only as tall as its words, or with it again.
  void Compact(bool compact);

 private:
  void ShowBubbleAnim(Sequence& sequence) override;
  void HideBubbleAnim(Sequence& sequence) override;

  Parts _parts;
  Box _current;
  // Around the words, as the bubble stands with its candle.
  std::optional<ui::Insets> _roomy;
};

// On a portrait's template: how much of the rim is drawn over it.
class TutorialBubbleCharacter final : public Component {
 public:
  enum Origin { Bottom, Right, Top, Left };

  float FillAmount = 0.5f;
  Origin FillOrigin = Left;
  bool Clockwise = false;
};

// A bubble with the name and the portrait of whoever speaks.
class BubblePresenter final : public BaseBubblePresenter {
 public:
  struct Parts {
    Ref<ui::Label> personageName, text;
    Ref<Node> parent, personage;
    Ref<ui::Image> border;
    Ref<ui::CanvasGroup> roundBorder, characterParent, bubbleParent, bubble;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  struct Speech {
    Vec2 position;
    std::string localeIdOrText;
    // The term of the speaker's name, and the template of the portrait.
    std::string personage, portrait;
    bool centerText = false, useAnchors = true, toLeft = false;
  };
  void ShowBubble(const Speech& speech);

 private:
  void ShowBubbleAnim(Sequence& sequence) override;
  void HideBubbleAnim(Sequence& sequence) override;
  void OnDisable() override { ReleasePortrait(); }
  void ShowPortrait(const std::string& name);
  void ReleasePortrait();
  void FillRim(float amount, TutorialBubbleCharacter::Origin origin);

  Inject<Core::IResourceManager> _resourceManager;
  Parts _parts;
  Ref<Node> _character;
  Ptr<Core::CachedResource<Prefab>> _characterResource;
};

}  // namespace bw::Game
