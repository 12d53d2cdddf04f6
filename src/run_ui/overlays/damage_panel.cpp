#include "run_ui/overlays/damage_panel.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/builder.h"
#include "engine/ui/tweens.h"
#include "shell/util/numbers.h"

namespace bw::UI {
namespace {

using Game::ElementalType;

struct Look {
  Color Tint;
  float FontSize;
};

Look LookOf(const Game::DamageInfo& hit) {
  static const OrderedMap<DamageType, Look> byType{
      {DamageType::Normal, {Color::Hex(0xfff6e0), 68}},
      {DamageType::Crit, {Color::Hex(0xffc933), 96}},
      {DamageType::Rage, {Color::Hex(0xff6a3d), 108}},
  };
  static const OrderedMap<ElementalType, Color> byElement{
      {ElementalType::Fire, Color::Hex(0xff9a2e)},    {ElementalType::Water, Color::Hex(0x55b4f5)},
      {ElementalType::Ice, Color::Hex(0x9fe4ff)},     {ElementalType::Electric, Color::Hex(0xfff36b)},
      {ElementalType::Poison, Color::Hex(0x9bdc3c)},  {ElementalType::Curse, Color::Hex(0xc58af7)},
      {ElementalType::Warrior, Color::Hex(0xff7a6a)},
  };
  Look look = byType.at(hit.IsCrit                      ? DamageType::Crit
                        : hit.IsRage || hit.InstantKill ? DamageType::Rage
                                                        : DamageType::Normal);
  if (const Color* tint = byElement.Find(hit.ElementType)) look.Tint = *tint;
  return look;
}

std::string TextOf(const Game::DamageInfo& hit) {
  if (hit.InstantKill) return "-99999";
  return hit.IsMiss || hit.IsHeal ? "" : "-" + Core::DigitExtensions::FormatNumber(hit.Damage);
}

// Each number starts a little to one side of the last, so that a flurry stays readable. Six outlast the longest rise.
void BuildDamagePanel(DamagePanel& view, ui::Builder& ui) {
  constexpr ui::TextStyle Number{.Font = "title", .Material = "outline", .Wrap = false};
  std::vector<Ref<EnemyDamage>> items;
  for (const float x : {0.f, 50.f, -45.f, 20.f, -20.f, 55.f}) {
    const auto item = ui.Label("", Number).Named("Damage").Around(ui::Center, {x, -110}).Size(480, 150).Group(0);
    items.push_back(item.Add<EnemyDamage>(item, item));
  }
  view.Bind(items);
}

}  // namespace

void EnemyDamage::Init(const Game::DamageInfo& hit, Color color, float fontSize) {
  Hide();
  _text->SetText(TextOf(hit));
  _text->SetFontSize(fontSize);
  _text->Tint = color;
  _isRage = hit.IsRage;
}

void EnemyDamage::PlayAppearAnimation() {
  constexpr float Rise = 100;
  const float linger = _isRage ? 2 : 1;
  _animation.Kill();
  GetNode().SetLocalPosition(_originalPosition);
  _animation = Sequence(*this);
  _animation.Insert(0, tween::Fade(*_group, 1, 0.1f))
      .Insert(0, tween::LocalMoveY(*this, _originalPosition.y + Rise, 0.6f * linger))
      .Insert(0.4f * linger, tween::Fade(*_group, 0, 0.2f));
}

void DamagePanel::Present(const Game::DamageInfo& hit) {
  const Ref<EnemyDamage> item = _damageItems.at(_damageIndex++ % _damageItems.size());
  if (!item) return Log::Warning("No free Damage Item available!");
  const Look look = LookOf(hit);
  item->Init(hit, look.Tint, look.FontSize);
  item->PlayAppearAnimation();
}

DamageCanvas::DamageCanvas() : OverlayCanvas(ui::Template("DamagePanel", BuildDamagePanel), OverlayOrder::Damage) {}

}  // namespace bw::UI
