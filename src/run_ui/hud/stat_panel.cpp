/*
 * Mirrors the hero's attack, defence, health and experience on four bars. Changes of a stat or its
 * modifiers arrive through FollowHero's subscriptions and are counted up or down in a pulse, while
 * current health is written at once. Experience comes from outside through ExpChanged and can wait
 * for particles to reach the bar before ExpChangedInner draws it. What is on screen is stored
 * apart from the run's own values (Counter::shown, _shown, _currentLevel), so that an animation
 * can start from what the player sees.
 */
#include "run_ui/hud/stat_panel.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_data.h"
#include "battle/outcome/exp_controller.h"
#include "engine/ui/tweens.h"
#include "run_ui/current_run.h"
#include "run_ui/elixirs/elixirs_panel.h"
#include "run_ui/pause/core_pause_panel.h"
#include "shell/util/display_names.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

using Core::DigitExtensions::OfMaximum;
using Core::StatsHelper::StatText;
using Game::StatName;

constexpr float BattleDrop = 1567;
// A pulse fills its bar, swells, and counts as it shrinks again.
constexpr float FillSeconds = 0.15f, SwellSeconds = 0.3f, PeakTime = FillSeconds + SwellSeconds;
constexpr float StatSwell = 1.5f, LevelSwell = 1.2f;
constexpr float ExpSeconds = 0.3f;
// A living hero's bar never looks empty.
constexpr float SmallestHealthShare = 0.1f;
// From either end of the health bar to its text: the room that the widest percent (100%) takes, and a gap.
constexpr float HealthInset = 150;

// Gives only the swelling, from 0.15 to 0.45 seconds, and the shrinking, from 0.45 to 0.75. The
// callers add the filling at 0 and the change of number at the peak.
Sequence Pulse(Scope& owner, const Ref<ui::Slider>& bar, float swell) {
  Sequence pulse(owner);
  pulse.Insert(FillSeconds, tween::Scale(bar, swell, SwellSeconds).SetEase(Ease::OutCirc));
  return pulse.Insert(PeakTime, tween::Scale(bar, 1, SwellSeconds).SetEase(Ease::InCirc));
}

}  // namespace

void StatPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  GetNode().SetSiblingIndex(0);
  _core = CurrentRun();
  // Has to be read before SetBattleState moves the card, as that measures its drop from here.
  _fieldPosition = _parts.card->LocalPosition();
  // The counters start from the present values, so the first change counts from the right number
  // and not from zero.
  _attack.shown = Stat(StatName::Damage);
  _defence.shown = Stat(StatName::Protection);
  _maxHp.shown = Stat(StatName::MaxHealth);
  _parts.attack.text->SetText(StatText(StatName::Damage, _attack.shown));
  _parts.defence.text->SetText(StatText(StatName::Protection, _defence.shown));
  CurrentHealthChanged();

  const Game::LevelState& state = _core->LevelData().LevelState;
  _shown = {state.CurrentLevel, state.Exp};
  _parts.exp.slider->SetValue(ExpShare(state.Exp));
  WriteLevel(state.CurrentLevel);

  FollowHero();
  _parts.expAttractor->Attracted.Subscribe(*this, [this] {
    // Of several particles that arrive for one change, the first draws it; after that _shown
    // equals _requested and the rest do nothing.
    if (_shown != _requested) ExpChangedInner();
  });
}

void StatPanel::FollowHero() {
  Game::ICharacterData& hero = _core->LevelData().LevelState.Character->Data();
  hero.Stat(StatName::CurrentHealth).Subscribe(*this, &StatPanel::CurrentHealthChanged);
  hero.Stat(StatName::Damage).Subscribe(*this, &StatPanel::DamageChanged);
  hero.Stat(StatName::Protection).Subscribe(*this, &StatPanel::ProtectionChanged);
  hero.Stat(StatName::MaxHealth).Subscribe(*this, &StatPanel::MaxHealthChanged);
  hero.ModifierChanged.Subscribe(*this, &StatPanel::ModifierChanged);
}

// Measured from the saved position and not from the present one, so a second call does not drop
// the card further.
void StatPanel::SetBattleState() { _parts.card->SetLocalPosition(_fieldPosition - Vec2{0, BattleDrop}); }

void StatPanel::ModifierChanged(StatName stat) {
  if (stat == StatName::Damage) DamageChanged();
  if (stat == StatName::Protection) ProtectionChanged();
  // The argument only serves to see whether anything changed, and the target is read from the
  // hero. A 0 differs from any real maximum on display, so the pulse is not skipped.
  if (stat == StatName::MaxHealth) MaxHealthChanged(0);
  if (stat == StatName::CurrentHealth) CurrentHealthChanged();
}

void StatPanel::DamageChanged() { CountTo(StatName::Damage, _attack, _parts.attack); }
void StatPanel::ProtectionChanged() { CountTo(StatName::Protection, _defence, _parts.defence); }

void StatPanel::CountTo(StatName stat, Counter& counter, const Gauge& gauge) {
  const float target = Stat(stat);
  // A pulse that is still on its way to another value has to be turned round.
  if (Approximately(target, counter.shown) && !counter.pulse) return;
  // Notes each number as it is written, so a pulse that is cut off is continued from what is on
  // screen. Stopped at 14 on the way from 10 to 20, with 30 as the new target, it counts from 14
  // to 30.
  const auto show = [stat, &counter, text = gauge.text](float value) {
    counter.shown = value;
    text->SetText(StatText(stat, value));
  };
  counter.pulse.Kill();
  counter.pulse = Pulse(*this, gauge.slider, StatSwell);
  counter.pulse.Insert(0, tween::Fill(*gauge.slider, 1, FillSeconds));
  counter.pulse.Insert(PeakTime, tween::Number(*this, counter.shown, target, SwellSeconds, show));
}

void StatPanel::MaxHealthChanged(float value) {
  if (Approximately(_maxHp.shown, value) && !_maxHp.pulse) return;
  const auto show = [this](float maxHp) {
    _maxHp.shown = maxHp;
    // The bar follows the maximum as it is counted, so the share moves gradually and does not
    // jump.
    _parts.hp.slider->SetValue(OfMaximum(Stat(StatName::CurrentHealth), maxHp).Share());
  };
  _maxHp.pulse.Kill();
  _maxHp.pulse = Pulse(*this, _parts.hp.slider, StatSwell);
  _maxHp.pulse.Insert(PeakTime, tween::Number(*this, _maxHp.shown, Stat(StatName::MaxHealth), SwellSeconds, show));
  // The steps above set the bare share, so the least width of a living hero's bar is applied again
  // at the end.
  _maxHp.pulse.OnComplete([this] { CurrentHealthChanged(); });
  // The text has the new maximum at once, ahead of the bar.
  WriteHealth();
}

void StatPanel::CurrentHealthChanged() {
  const float share = Health().Share();
  // With 3 health of 100 the bar shows 0.1 and not 0.03, and only at 0 is it empty. The text is
  // still written from the real figures.
  _parts.hp.slider->SetValue(share > 0 ? std::max(share, SmallestHealthShare) : 0);
  WriteHealth();
}

void StatPanel::WriteHealth() {
  const OfMaximum health = Health();
  _parts.hp.text->SetText(health.Text(" / "));
  _parts.hpPercent->SetText(Format("{0}%", health.Percent()));
}

void StatPanel::ExpChanged(int level, int64_t xp, bool showParticles) {
  // Stored even when the drawing has to wait, since the attractor's handler takes the values from
  // here.
  _requested = {level, xp};
  if (_requested == _shown) return;
  showParticles ? _parts.expParticleSystem->Play() : ExpChangedInner();
}

void StatPanel::ExpChangedInner() {
  _shown = _requested;
  const float end = ExpShare(_shown.exp);
  ui::Slider& bar = *_parts.exp.slider;
  // Within the level on display the bar just moves to its new share. A level below it changes
  // nothing on screen.
  if (_shown.level == _currentLevel) tween::Fill(bar, end, ExpSeconds);
  if (_shown.level <= _currentLevel) return;

  Sequence levelUp = Pulse(*this, bar, LevelSwell);
  // A new level first fills the bar, then at the peak changes the number and fills again from
  // empty to the share reached.
  levelUp.Insert(0, tween::Fill(bar, 1, FillSeconds));
  // Reads _requested when it fires, so a level that was asked for during the swelling is the one
  // written.
  levelUp.InsertCallback(PeakTime, [this] { WriteLevel(_requested.level); });
  levelUp.Insert(PeakTime, tween::Fill(bar, end, FillSeconds).From(0, false));
}

void StatPanel::WriteLevel(int level) {
  // The level that is on screen, which lags behind _shown.level until the peak of a level-up.
  _currentLevel = level;
  _parts.exp.text->SetText(Format("{0} {1}", Localize("LVL_text"), level));
}

float StatPanel::ExpShare(int64_t exp) const {
  // Both sides are made floats, as whole numbers would give 0 for any unfinished level; 50 of 200
  // is 0.25. The divisor belongs to the controller's current level, whatever level is on display.
  return static_cast<float>(exp) / static_cast<float>(_core->ExpController().CurrentLevelProgression()->Exp);
}

OfMaximum StatPanel::Health() const { return {Stat(StatName::CurrentHealth), Stat(StatName::MaxHealth)}; }
float StatPanel::Stat(StatName stat) const { return _core->LevelData().LevelState.Character->GetStatValue(stat); }

void BuildStatPanel(StatPanel& view, ui::Builder& ui) {
  const auto card = ui.Box("Card").Background(kit::SpriteOf(kit::Surface::Plate));
  card.Size(1032, 236).At(ui::Bottom, {0, 28});
  // The icon rides on the bar's left end, and so swells with it.
  const auto gauge = [&](const char* name, const char* icon, Color color, Vec2 size, Vec2 position) {
    const auto bar = kit::Bar(card, color, size.y).Named(name).Width(size.x).Around(ui::Center, position);
    // Larger than the bar is high, so it stands out above and below: 98 on a bar of 72.
    bar.Image(icon).Size(size.y + 26).Around(ui::Left, {4, 0});
    // Attack and defence have no maximum to be measured against, so their bars stay full; health
    // and experience get their shares in PrepareLinks.
    bar.Get<ui::Slider>().SetValue(1);
    return StatPanel::Gauge{bar, bar.Find("Value")};
  };
  StatPanel::Parts parts{.card = card,
                         .hp = gauge("Health", "icon_heart", theme::Lime, {590, 72}, {-140, 46}),
                         .exp = gauge("Experience", "icon_exp", theme::Sky, {590, 58}, {-140, -38}),
                         .attack = gauge("Attack", "icon_sword", theme::Coral, {230, 66}, {354, 46}),
                         .defence = gauge("Defence", "icon_shield", theme::Brass, {230, 66}, {354, -38})};
  const ui::Builder health = parts.hp.slider->GetNode();
  parts.hpPercent = health.Label("", theme::SmallNumber.Aligned(ui::Right)).Named("Percent").Fill({0, 0, 24, 0});
  // The health stays in the middle of the bar, clear of the percent on the right by as much room on the left, and
  // shrinks on its one line rather than run into the percent: every digit of a five-figure maximum is wider than that.
  ui::Builder(parts.hp.text->GetNode()).Fill({HealthInset, -8});
  TextFormat oneLine = parts.hp.text->Format();
  oneLine.Wrap = false;
  parts.hp.text->SetFormat(oneLine);

  // Sits on the experience bar itself, so that is where the particles fly to. Its Attracted event
  // is what PrepareLinks listens to.
  parts.expAttractor = parts.exp.slider->GetNode().Add<ParticleAttractor>();
  parts.expParticleSystem = ui.Box("ExpParticles").Size(0).Around(ui::Center).Add<ParticleSystem>("fly_experience");
  parts.expAttractor->AddParticleSystem(*parts.expParticleSystem);

  // Given the panel's whole area, as the tips of the slots are placed in it too.
  ElixirSlots(ui).At(ui::BottomLeft, {theme::Gap, 280});

  // This panel is the one that stays up under every window of the run, so it carries the way out.
  kit::Knob(ui, "icon_pause").Named("Pause").At(ui::TopRight, {-24, -24}).Add<CoreSettingsButton>();
  // Moved away last, since the lines above still use the parts.
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
