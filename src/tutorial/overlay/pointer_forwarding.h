// For elements that the player presses or drags during a tutorial: hands their touches on to the components beside it,
// and can send the element back to where it was first picked up.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace bw::Game {

class ITutorialPointerDownHandler {
 public:
  virtual ~ITutorialPointerDownHandler() = default;
  virtual void OnPointerDown(const ui::PointerEvent& event) = 0;
};

class ITutorialPointerUpHandler {
 public:
  virtual ~ITutorialPointerUpHandler() = default;
  virtual void OnPointerUp(const ui::PointerEvent& event) = 0;
};

class ITutorialPointerClickHandler {
 public:
  virtual ~ITutorialPointerClickHandler() = default;
  virtual void OnPointerClick(const ui::PointerEvent& event) = 0;
};

class TutorialPointerHandler final : public Component,
                                     public ui::IPointerDownHandler,
                                     public ui::IPointerUpHandler,
                                     public ui::IPointerClickHandler {
 public:
  // Presses and clicks pass only under a canvas group that is interactable; releases always.
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnPointerClick(const ui::PointerEvent& event) override;

  // For an element whose template wires its touches here. The first two are ignored while it is on its way back.
  void TutorialPointerDown(const ui::PointerEvent& event);
  void TutorialPointerUp(const ui::PointerEvent& event);
  void TutorialPointerClick(const ui::PointerEvent& event);

  // Whether a release sends it back.
  void EnableResetable(bool resetable) { _resetable = resetable; }
  void ResetPosition();

 private:
  bool IsInteractable() const;

  std::optional<Vec2> _startPos;
  bool _inMove = false;
  bool _resetable = false;
};

// Beside a button, which then shows the presses that are handed on.
class TutorialPointerEventSender final : public Component,
                                         public ITutorialPointerDownHandler,
                                         public ITutorialPointerUpHandler {
 public:
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
};

}  // namespace bw::Game
