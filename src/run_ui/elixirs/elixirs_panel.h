// The HUD's two places for active elixirs, each with the moves left. A tap on one tells for a moment what it does.
#pragma once

#include <array>
#include <optional>

#include "engine/core/inject.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "run/elixirs/elixir_models.h"

namespace bw::ui {
class Button;
class Image;
class Label;
}  // namespace bw::ui

namespace bw::kit {
class TooltipView;
}

namespace bw::Game {
class IElixirsController;
class ModelsController;
}  // namespace bw::Game

namespace bw::UI {

class ElixirsPanel final : public Component {
 public:
  struct Slot {
    Ref<ui::Button> button;
    Ref<ui::Image> icon;
    Ref<ui::Label> duration;
    Ref<kit::TooltipView> tip;
    Ref<ui::Label> nameText, descriptionText;
    std::optional<Game::ElixirType> elixir;
  };
  using Slots = std::array<Slot, 2>;

  explicit ElixirsPanel(Slots slots) : _slots(std::move(slots)) {}

  // What the slot that holds that elixir draws, in the world; none while no slot holds it.
  std::optional<Rect> SlotArea(Game::ElixirType type) const;

 private:
  void OnCreate() override;
  void OnActivated(Game::ElixirType type, int moves);
  void OnUpdated(Game::ElixirType type, int moves);
  void OnDeactivated(Game::ElixirType type);
  // With no type, the first empty one. Null when there is none.
  Slot* SlotOf(std::optional<Game::ElixirType> type);
  void ShowTip(const Slot& slot);
  void HideTips();

  Inject<Game::IElixirsController> _elixirsController;
  Inject<Game::ModelsController> _modelsController;
  Slots _slots;
  Tween _hideTips;
};

// A row named "Elixirs", for the caller to place. The tips go into `parent`, which should fill the screen.
ui::Builder ElixirSlots(ui::Builder parent);

}  // namespace bw::UI
