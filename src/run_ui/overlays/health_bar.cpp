/*
 * Builds and drives one fighter's bar: Bind takes the parts and parks the bar, Init wakes and
 * colours it, ChangeValue redraws numbers and gauges, and Reset parks it again. Buff icons are
 * separate objects in a row above, made from their own template and found by key in a map. Map and
 * row have to change together, or the map would keep entries for destroyed icons.
 */
#include "run_ui/overlays/health_bar.h"

#include "abilities/model/active_buff.h"
#include "engine/ui/builder.h"
#include "engine/ui/tweens.h"
#include "shell/util/numbers.h"
#include "state/resources/resource_manager.h"

namespace bw::UI {
namespace {

constexpr Color HeroColor = Color::Hex(0x6fcf57), EnemyColor = Color::Hex(0xe85a44), ShieldColor = Color::Hex(0x7cc8f5);
constexpr Color HeroRageColor = Color::Hex(0xffc933), EnemyRageColor = Color::Hex(0xff8a2e);
constexpr ui::TextStyle Number{.Font = "title", .Size = 44, .Material = "outline", .Wrap = false};

// Whoever still stands shows at least a tenth of a bar.
float VisibleShare(float share) { return share > 0 ? std::max(share, 0.1f) : 0; }

ui::Builder Gauge(const ui::Builder& trough, std::string name, float inset, Color tint = White) {
  const auto gauge = trough.Box(std::move(name)).Fill(inset);
  gauge.Add<ui::Slider>(gauge.Box("Fill").Background("fighter_bar_fill", tint).GetRect());
  return gauge;
}

void BuildBuff(HealthBarBuff& view, ui::Builder& ui) {
  ui.Size(64).Background("fighter_bar_frame");
  view.Bind(ui.Image("").Fill(7), ui.Label("", Number.Sized(32)).Around(ui::BottomRight, {-10, 10}).Size(56, 44));
}

void BuildHealthBar(EnemyHealthBar& view, ui::Builder& ui) {
  ui.Size(272, 62);
  const auto rageMeter = ui.Box("Rage").At(ui::Top, {0, -48}).Size(232, 38);
  const auto rageFull =
      rageMeter.Image("kit_glow").Named("RageFull").Stretched().Size(340, 110).Tint(HeroRageColor).Additive();
  // The pulse loops for as long as the bar exists; ChangeValue only switches the glow on and off.
  tween::Fade(rageFull.Get<ui::Image>(), 0.35f, 0.35f).SetLoops(Forever, LoopType::Yoyo);
  const auto rage = Gauge(rageMeter.Box("Frame").Background("fighter_bar_frame"), "Charge", 10);

  const auto frame = ui.Box("Frame").Background("fighter_bar_frame");
  // The shield is made after the health and so is drawn over it. Its number sits inside its gauge
  // and vanishes with it, in a box whose -10 undoes the gauge's inset of 10, so that both numbers
  // centre on the same frame.
  const auto health = Gauge(frame, "Health", 10), shield = Gauge(frame, "Shield", 10, ShieldColor);
  view.Bind({.slider = health,
             .shieldSlider = shield,
             .rageSlider = rage,
             .sliderImage = health,
             .rageSliderImage = rage,
             .hpText = frame.Label("", Number).Named("HealthText"),
             .shieldText = shield.Box("Text").Fill(-10).Label("", Number).Named("ShieldText"),
             .rageMeter = rageMeter,
             .rageFull = rageFull,
             .buffRow = ui.Row({.gap = 6}).Named("Buffs").At(ui::Top, {0, -92}),
             .buff = ui::Template("Buff", BuildBuff)});
}

}  // namespace

void HealthBarBuff::Bind(Ref<ui::Image> icon, Ref<ui::Label> countText) {
  _icon = std::move(icon);
  _countText = std::move(countText);
}

void HealthBarBuff::Init(int duration, const Sprite* icon) {
  _icon->Picture = icon;
  UpdateDuration(duration);
}

void HealthBarBuff::UpdateDuration(int duration) {
  constexpr int LongestCounted = 30;
  // A count of 30 is still written, 31 is not; 0 leaves the label blank as well.
  _countText->SetText(duration == 0 || duration > LongestCounted ? "" : ToText(duration));
}

void EnemyHealthBar::Bind(Parts parts) {
  _parts = std::move(parts);
  // Has to follow the assignment, as Reset works on the bound buff row.
  Reset();
}

// Undoes the parking done by Reset. It sets only colours and the rage meter, so gauges and numbers
// keep their old state until ChangeValue is called.
void EnemyHealthBar::Init(bool isEnemy, bool hasRage) {
  GetNode().SetActive(true);
  _parts.sliderImage->Tint = isEnemy ? EnemyColor : HeroColor;
  _parts.rageSliderImage->Tint = isEnemy ? EnemyRageColor : HeroRageColor;
  SetActive(_parts.rageMeter, hasRage);
}

void EnemyHealthBar::ChangeValue(const Values& values) {
  const Core::DigitExtensions::OfMaximum health(values.Health, values.MaxHealth);
  _parts.hpText->SetText(health.ValueText());
  _parts.slider->SetValue(VisibleShare(health.Share()));
  // Rage runs from 0 to 1 and goes in as it is, without the least share that health and shield
  // get: 0.04 is drawn as 0.04 here, but as 0.1 for health.
  _parts.rageSlider->SetValue(values.Rage);
  SetActive(_parts.rageFull, Approximately(values.Rage, 1));

  const bool isShielded = values.Shield > 0;
  SetActive(_parts.hpText, !isShielded);
  SetActive(_parts.shieldSlider, isShielded);
  _parts.shieldText->SetText(ToText(values.Shield));
  _parts.shieldSlider->SetValue(VisibleShare(values.ShieldShare));
}

void EnemyHealthBar::AddBuff(const std::string& key, const Game::ActiveBuff& buff) {
  if (buff.Icon.empty()) return;
  // Adding a key again replaces its icon; otherwise the old one would stay in the row with nothing
  // in the map to remove it by.
  RemoveBuff(key);
  auto& icon = _parts.buff.Instantiate<HealthBarBuff>(*_parts.buffRow);
  icon.Init(buff.RoundsDuration.Value(),
            _resourceManager->GetSpriteByName(buff.Icon, Core::ResourceGroup::skills_icons));
  _buffs[key] = icon;
}

// Looks the icon up by the buff's Id, so it finds only those that were added with that Id as their
// key. For any other buff, such as one without an icon, it does nothing.
void EnemyHealthBar::UpdateBuff(int round, const Game::ActiveBuff& buff) {
  if (const auto icon = _buffs.find(buff.Id); icon != _buffs.end()) icon->second->UpdateDuration(round);
}

void EnemyHealthBar::RemoveBuff(const std::string& key) {
  // An unknown key yields an empty handle, and nothing happens.
  if (const auto icon = _buffs.extract(key)) icon.mapped()->GetNode().Destroy();
}

void EnemyHealthBar::Reset() {
  _parts.buffRow->DestroyChildren();
  _buffs.clear();
  GetNode().SetActive(false);
}

HealthBarCanvas::HealthBarCanvas()
    : OverlayCanvas(ui::Template("HealthBar", BuildHealthBar), OverlayOrder::HealthBars) {}

}  // namespace bw::UI
