// The card that sells one stat, and the frame that counts the stat up after a purchase.
#pragma once

#include "abilities/characters/stat_name.h"
#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "ui/widgets/animated_click_button.h"

namespace bw::UI {

class ISoundManager;

// Buys as the finger comes down, and again and again while it stays. It reports even when it cannot be paid for.
class UpgradeCard final : public Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  struct Parts {
    Ref<ui::Label> levelText, priceText, bonusText;
    Ref<AnimatedClickButton> button;
    Ref<ui::Image> normalState;
    Ref<Node> maxState;
  };
  struct Offer {
    int price = 0;
    float currentValue = 0;
    std::string level;
    bool isMax = false;
    bool enoughMoney = false;
  };

  explicit UpgradeCard(Game::StatName stat) : Stat(stat) {}
  void Bind(Parts parts) { _parts = std::move(parts); }

  void Setup(const Offer& offer);
  void StopRepeating() { _isHolding = false; }

  void OnPointerDown(const ui::PointerEvent&) override;
  void OnPointerUp(const ui::PointerEvent&) override { StopRepeating(); }

  const Game::StatName Stat;
  Event<Game::StatName> Clicked;

 private:
  static constexpr float HoldDelay = 0.5f, UpgradeInterval = 0.05f;

  void OnUpdate() override;
  void Click();

  Inject<ISoundManager> _soundManager;

  Parts _parts;
  bool _isHolding = false;
  float _untilRepeat = 0;
};

class UpgradeFrame final : public Component {
 public:
  struct Parts {
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Image> statImage;
    Ref<ui::Label> statValue, statNewValue;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Cuts short whatever the frame was showing.
  void Show(Game::StatName stat, float value, float gain);

 private:
  Parts _parts;
  Sequence _statSeq;
};

}  // namespace bw::UI
