/*
 * Shows a batch of stat changes in one reusable bubble, which unfolds, holds and folds away.
 * `ShowAndHideAsync` drives it: it fills the rows, places the bubble, picks a jingle for good or
 * bad news and runs the tweens as a coroutine. `FillRows` sends each change to a formatter that
 * suits its key, and an active elixir can add a bonus to the row. Calls may overlap on the same
 * root, so `_shows` numbers them and an older call leaves the root to the newer.
 */
#include "run_ui/stats/stats_popup_view.h"

#include <algorithm>
#include <array>

#include "engine/async/wait.h"
#include "engine/rig/rig.h"
#include "engine/ui/tweens.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run_ui/stats/stat_view.h"
#include "run_ui/widgets/board_bubbles.h"
#include "shell/util/display_names.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "ui/kit/floating.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

using Core::DigitExtensions::FormatNumber;
using Game::ElixirParameters;
using Game::ElixirType;

// With no delay given, a show lasts about 0.3 + 0.4 + 0.3 = 1 second.
constexpr float IdleDelay = 0.4f, ScaleDuration = 0.3f;

std::string Gain(const std::string& label, float value) { return label + " +" + FormatNumber(value); }

// A change of a stat reads as the stat does.
void FillChange(StatView& row, float value, const char* term) {
  const std::string label = Localize(term);
  const float shown = Core::StatsHelper::Shown(value);
  row.Init(value > 0 ? Gain(label, shown) : label + " " + FormatNumber(shown), value > 0);
}

}  // namespace

Task<> StatsPopupView::ShowAndHideAsync(Stats stats, float delay) {
  const int show = ++_shows;
  const Ref<ui::CanvasGroup> root = _parts.root;
  // Tweens of an earlier show may still be running on the root, and would work against the reset
  // of alpha and scale below.
  tween::KillOf(root->GetNode());
  root->Alpha = 1;
  root->GetNode().SetLocalScale({1, 1});
  const bool isGood = FillRows(stats);
  SetActive(root, true);
  // Placed while active and at full height, before the flattening to zero from which the unfolding
  // starts.
  PlaceBubble();
  root->GetNode().SetLocalScale({1, 0});
  _soundManager->PlayJingle(isGood ? AudioClipType::Jingle_Major_1 : AudioClipType::Jingle_Minor_1);

  co_await tween::ScaleY(root, 1, ScaleDuration).SetEase(Ease::OutCirc);
  co_await Delay(delay > 0 ? delay : IdleDelay);
  // If a second call came during the wait, `_shows` is 2 while this call holds 1, so it must not
  // fold the bubble that the second has filled.
  if (show != _shows) co_return;
  tween::Fade(*root, 0, ScaleDuration).SetEase(Ease::Linear);
  co_await tween::ScaleY(root, 0, ScaleDuration).SetEase(Ease::InCirc);
  if (show == _shows) SetActive(root, false);
}

bool StatsPopupView::FillRows(const Stats& stats) {
  for (const auto& row : {_parts.attack, _parts.hp, _parts.defence, _parts.exp, _parts.coins}) {
    if (row) SetActive(row, false);
  }
  bool isGood = false;
  // Gives a value, and reveals its row, only when the row exists, the key is present and the
  // change is not about zero. One gain is enough for a good result: Damage -2 with Gold 5 gives
  // true.
  const auto change = [&](const char* key, const Ref<StatView>& row) -> std::optional<float> {
    const float* value = stats.Find(key);
    if (!row || !value || Approximately(*value, 0)) return std::nullopt;
    SetActive(row, true);
    isGood |= *value > 0;
    return *value;
  };
  if (const auto value = change("Damage", _parts.attack)) FillChange(*_parts.attack, *value, "ATK_text");
  if (const auto value = change("Hp", _parts.hp)) FillHeal(*_parts.hp, *value);
  // Shares its row with Hp and is filled later, so it has the last word when both have changed.
  if (const auto value = change("MaxHp", _parts.hp)) FillChange(*_parts.hp, *value, "MaxHP_text");
  if (const auto value = change("Protection", _parts.defence)) FillChange(*_parts.defence, *value, "DEF_text");
  if (const auto value = change("Exp", _parts.exp)) {
    FillEarning(*_parts.exp, *value, "Exp_text", ElixirType::IncreaseExp, &ElixirParameters::ExpCoef);
  }
  if (const auto value = change("Gold", _parts.coins)) {
    FillEarning(*_parts.coins, *value, "Gold_text", ElixirType::IncreaseGold, &ElixirParameters::GoldCoef);
  }
  return isGood;
}

void StatsPopupView::FillHeal(StatView& row, float value) const {
  if (value <= 0 || !IsActive(ElixirType::IncreaseHp)) return FillChange(row, value, "HP_text");
  row.Init(Gain("", value), true);
  row.SetElixirBonus(Localize("Heal_count", FormatNumber(value)));
}

// The value has the elixir in it already, so the two shares are worked out backwards.
void StatsPopupView::FillEarning(StatView& row, float value, const char* term, ElixirType elixir,
                                 float ElixirParameters::* coefficient) const {
  const std::string label = _parts.dontShowText ? "" : Localize(term);
  if (value <= 0) return row.Init(label + FormatNumber(value), false);
  if (!IsActive(elixir)) return row.Init(Gain(label, value), true);

  const ElixirParameters& parameters = *_elixirsController->ActiveElixirs().at(elixir).Parameters;
  // With a coefficient of 1.5, a value of 15 gives 10 and a bonus of 5, while 10 gives 7 and 3.
  // Taking the bonus as the remainder keeps the sum equal to the value despite the rounding.
  const auto baseShare = static_cast<float>(RoundToInt(value / parameters.*coefficient));
  row.Init(Gain(label, baseShare), baseShare > 0);
  row.SetElixirBonus(Gain(label, value - baseShare));
}

bool StatsPopupView::IsActive(ElixirType elixir) const {
  return _elixirsController && _elixirsController->IsActiveElixir(elixir);
}

void StatsPopupView::PlaceBubble() {
  if (!_parts.bubble) return;
  const Vec2 from = GetNode().Position();
  // A rectangle of no size: the point to aim at when there is no figure, or no room beside it.
  const Rect point{from.x, from.y, 0, 0};
  // Beside its figure, over the board, it keeps clear of the cells around the pin, each a control.
  const bool beside =
      Figure && StandBeside(_parts.bubble->GetNode(), Figure->Area(), kit::WorldTouchAreas(), kit::Reach::Near);
  if (!beside) _parts.bubble->PointAt(point, {.GoesByItself = true});
}

ui::Builder StatsPopup(ui::Builder parent, bool dontShowText) {
  // With no size of its own, the node is the very point that `PlaceBubble` falls back to.
  const auto popup = parent.Box("StatsPopup").Size(0).Around(ui::Center);
  const auto root = popup.Box("Speech").Group().Hidden();
  const auto bubble = kit::Tooltip(root, 0, {.gap = 4, .padding = {40, 26, 40, 32}}).Named("Bubble").Fit();
  popup.Add<StatsPopupView>(StatsPopupView::Parts{.root = root,
                                                  .bubble = bubble,
                                                  .attack = StatLine(bubble, "icon_sword"),
                                                  .hp = StatLine(bubble, "icon_heart", {.elixirReplaces = true}),
                                                  .defence = StatLine(bubble, "icon_shield"),
                                                  .exp = StatLine(bubble, "icon_exp"),
                                                  .coins = StatLine(bubble, "Gold"),
                                                  .dontShowText = dontShowText});
  return popup;
}

}  // namespace bw::UI
