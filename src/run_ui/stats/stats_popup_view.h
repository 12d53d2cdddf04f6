// The speech bubble that lists what one event has changed, over the pin or after a fight, and folds away by itself.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "run/elixirs/elixir_models.h"
#include "ui/kit/displays.h"

namespace bw {
class Rig;
}
namespace bw::Game {
class IElixirsController;
}

namespace bw::UI {

class ISoundManager;
class StatView;

class StatsPopupView final : public Component {
 public:
  // By "Damage", "Hp", "MaxHp", "Protection", "Exp" and "Gold".
  using Stats = OrderedMap<std::string, float>;

  // The rows and the bubble may be absent.
  struct Parts {
    Ref<ui::CanvasGroup> root;
    Ref<kit::TooltipView> bubble;
    Ref<StatView> attack, hp, defence, exp, coins;
    bool dontShowText = false;  // Experience and gold go by their icons alone.
  };

  explicit StatsPopupView(Parts parts) : _parts(std::move(parts)) {}

  // Stays open for `delay` seconds, or for its own short while when given none. A new show takes over from the last.
  Task<> ShowAndHideAsync(Stats stats, float delay = 0);

  // The figure that it speaks for, where there is one, as the pin on the board: it stands beside the whole figure.
  Ref<Rig> Figure;

 private:
  // Whether any of the changes shown is for the better.
  bool FillRows(const Stats& stats);
  void FillHeal(StatView& row, float value) const;
  void FillEarning(StatView& row, float value, const char* term, Game::ElixirType elixir,
                   float Game::ElixirParameters::* coefficient) const;
  bool IsActive(Game::ElixirType elixir) const;
  // Points at where it rises from, from where it hides nothing.
  void PlaceBubble();

  Inject<ISoundManager> _soundManager;
  LazyInject<Game::IElixirsController> _elixirsController;
  Parts _parts;
  int _shows = 0;
};

// A point from which the bubble rises; hidden until it is shown. Converts to a `StatsPopupView`.
ui::Builder StatsPopup(ui::Builder parent, bool dontShowText = false);

}  // namespace bw::UI
