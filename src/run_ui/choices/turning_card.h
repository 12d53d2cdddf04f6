// The upright cards that events and the alchemist lay on the table: they can be tapped, be dimmed, and turn over into
// one another.
#pragma once

#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"

namespace bw {
class Rig;
}

namespace bw::ui {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace bw::ui

namespace bw::UI {

class AnimatedClickButton;
class ISoundManager;

class TurningCard : public Component {
 public:
  // How much larger a result stands than the offer it came from.
  static constexpr float ResultScale = 1.2f;

  struct Face {
    Ref<ui::Label> headerText, descriptionText;
    Ref<ui::Image> headerBg, fader;
    Ref<ui::Button> button;
    Ref<AnimatedClickButton> animatedClickButton;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<Rig> turnAnim;
    // For the picture, between the two texts.
    Ref<Node> middle;
  };

  void Bind(Face face) { _face = std::move(face); }

  Tween FadeIn() { return FadeTo(0); }
  Tween FadeOut() { return FadeTo(1); }
  // The card that was not taken goes before the one taken has turned, so that nothing shows behind the result.
  Tween Leave();
  void SetInteractable(bool value);
  void SetVisible(bool visible);

  Vec2 Place() const;
  void SetPlace(Vec2 place);

  // This card turns edge on and goes; `next` comes up in its stead, and both travel to where `next` lay.
  Sequence TurnIntoResult(TurningCard& next, bool isLeft);
  Sequence TurnIntoVariant(TurningCard& next, bool isLeft);

  Event<> OnClick;

 protected:
  void OnCreate() override;
  void SetTexts(std::string header, std::string description);

  Face _face;

 private:
  Tween FadeTo(float alpha);
  Sequence TurnInto(TurningCard& next, float edgeOn, float scale);
  void ActivateTurnAnimation();

  Inject<ISoundManager> _soundManager;
};

// Makes `root` a card with an empty middle. What is tapped is named "Choice", or "Result" on the gilded kind.
TurningCard::Face BuildCardFace(ui::Builder root, bool isResult);

// What the windows of events and elixirs share: a story over the stage, and a table for two cards under it.
struct CardTable {
  Ref<Node> story;
  Ref<ui::Label> headerText, descriptionText;
  Ref<Node> cards;
  Vec2 left, center, right;
  Ref<ui::Button> tapToContinueButton;
  // Its words.
  Ref<Node> tapToContinueText;
};

CardTable BuildCardTable(ui::Builder window);

}  // namespace bw::UI
