#include "run_ui/overlays/damage_panel.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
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

// A number rises this far, easing out, while it is seen; a rage hit takes twice as long over it all.
constexpr float Rise = 100, RiseSeconds = 0.6f, FadeFrom = 0.4f, FadeSeconds = 0.2f;
constexpr Ease RiseEase = Ease::OutQuad;
// How far from its own place a number may be put, and how closely its flight is followed in looking for room.
constexpr float ReachAside = 480, ReachBelow = 320, ReachAbove = 160;
constexpr float PlaceStep = 20, CheckStep = 1.f / 30, Margin = 20;
// The stage is as wide as the canvas.
constexpr float StageHalfWidth = ui::Canvas::Width / 2;

// The area of both, grown by `margin` on every side.
Rect Around(Rect a, Rect b, float margin) {
  return Rect::FromCorners({std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin},
                           {std::max(a.Max().x, b.Max().x) + margin, std::max(a.Max().y, b.Max().y) + margin});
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
  _letters = _text->Ink().value_or(Rect{});
}

void EnemyDamage::PlayAppearAnimation(Vec2 from) {
  _animation.Kill();
  _from = from;
  _risen = 0;
  _shownAt = Time::Now();
  Place();
  const auto rise = [this](float risen) {
    _risen = risen;
    Place();
  };
  _animation = Sequence(*this);
  _animation.Insert(0, tween::Fade(*_group, 1, 0.1f))
      .Insert(0, tween::Number(*this, 0, Rise, RiseSeconds * Linger(), rise).SetEase(RiseEase))
      .Insert(FadeFrom * Linger(), tween::Fade(*_group, 0, FadeSeconds));
}

void EnemyDamage::Shift(Vec2 by) {
  _from += by;
  Place();
}

// At once, so that a number put where it stood never meets it.
void EnemyDamage::Leave() {
  _animation.Kill();
  Hide();
  _shownAt = -std::numeric_limits<double>::infinity();
}

void EnemyDamage::Place() { GetNode().SetLocalPosition(_from + Vec2{0, _risen}); }

float EnemyDamage::Age() const { return static_cast<float>(Time::Now() - _shownAt); }

float EnemyDamage::Life() const { return FadeFrom * Linger() + FadeSeconds; }

Rect EnemyDamage::AreaAt(float age, Vec2 from) const {
  const Vec2 at = from + Vec2{0, Rise * Evaluate(RiseEase, age / (RiseSeconds * Linger()))};
  return {_letters.x + at.x, _letters.y + at.y, _letters.width, _letters.height};
}

std::optional<Rect> EnemyDamage::AreaIn(const Node& space) const {
  if (Age() >= Life() || _letters.Empty()) return std::nullopt;
  return (space.WorldTransform().Inverse() * GetNode().WorldTransform()).Bounds(_letters);
}

// A number already up stays where it was shown, over the place of the hit; those still to come follow the fighter.
void DamagePanel::MoveTo(Vec2 position) {
  const Vec2 before = GetNode().LocalPosition();
  GetNode().SetPosition(position);
  const Vec2 moved = GetNode().LocalPosition() - before;
  for (const auto& number : _damageItems) {
    if (number) number->Shift(-moved);
  }
}

void DamagePanel::Present(const Game::DamageInfo& hit) {
  const Ref<EnemyDamage> item = _damageItems.at(_damageIndex++ % _damageItems.size());
  if (!item) return Log::Warning("No free Damage Item available!");
  const Look look = LookOf(hit);
  item->Init(hit, look.Tint, look.FontSize);
  item->PlayAppearAnimation(ClearPlaceFor(*item));
}

// The number's own place if that is clear, else the clear place nearest to it, for the size of the number. A place is
// clear when, for the whole of the number's life, its letters stay on the stage and meet none of those still seen,
// over this fighter or any other. Where there is no such place, it takes the nearest that keeps clear of the most of
// the youngest, and the older ones it would meet leave at once; every other number keeps its time.
Vec2 DamagePanel::ClearPlaceFor(const EnemyDamage& number) {
  struct Seen {
    EnemyDamage* number;
    // Where it rose from, in this panel.
    Vec2 from;
    std::vector<Rect> path = {};
    // All of the path at once, so that one far off is passed over at a glance.
    Rect reach = {};
  };
  std::vector<Seen> seen;
  const Node& self = GetNode();
  const auto look = [&](const DamagePanel& panel) {
    // The panels lie side by side on one canvas, at their fighters.
    const Vec2 apart = panel.GetNode().LocalPosition() - self.LocalPosition();
    for (const auto& other : panel._damageItems) {
      if (other && other.Get() != &number && other->Age() < other->Life())
        seen.push_back({other.Get(), other->From() + apart});
    }
  };
  if (const Node* canvas = self.Parent()) {
    for (const DamagePanel* panel : canvas->FindAllInChildren<DamagePanel>()) look(*panel);
  } else {
    look(*this);
  }
  const Vec2 home = number.OriginalPosition();

  const Rect letters = number.AreaAt(0, {});
  if (letters.Empty()) return home;

  // Where each is, step by step, over the whole of the number's life: those seen once, the number at each place.
  const size_t steps = static_cast<size_t>(std::ceil(number.Life() / CheckStep)) + 1;
  for (auto& [other, from, path, reach] : seen) {
    for (float age = 0; path.size() < steps; age += CheckStep) {
      const float theirs = other->Age() + age;
      if (theirs >= other->Life()) break;
      path.push_back(Around(other->AreaAt(theirs, from), other->AreaAt(theirs + CheckStep, from), 0));
      reach = path.size() == 1 ? path.back() : Around(reach, path.back(), 0);
    }
  }
  std::vector<Rect> mine;
  Rect mineReach;
  const float stageX = GetNode().LocalPosition().x;
  // Whether its letters stay on the stage, risen from there.
  const auto trace = [&](Vec2 from) {
    mine.clear();
    for (float age = 0; age < number.Life(); age += CheckStep) {
      mine.push_back(Around(number.AreaAt(age, from), number.AreaAt(age + CheckStep, from), Margin));
      mineReach = mine.size() == 1 ? mine.back() : Around(mineReach, mine.back(), 0);
      if (stageX + mine.back().x < -StageHalfWidth || stageX + mine.back().Max().x > StageHalfWidth) return false;
    }
    return true;
  };
  // Whether the number last traced meets it.
  const auto meets = [&](const Seen& other) {
    if (mineReach.Intersection(other.reach).Empty()) return false;
    const size_t both = std::min(mine.size(), other.path.size());
    for (size_t step = 0; step < both; ++step) {
      if (!mine[step].Intersection(other.path[step]).Empty()) return true;
    }
    return false;
  };
  // How many of those seen, in their order, it stays clear of before the first it meets.
  const auto clearOf = [&] {
    size_t clear = 0;
    while (clear < seen.size() && !meets(seen[clear])) ++clear;
    return clear;
  };
  if (trace(home) && clearOf() == seen.size()) return home;

  // Nearest first, measured in the number's own width and height.
  static const std::vector<Vec2> reach = [] {
    std::vector<Vec2> all;
    for (float x = -ReachAside; x <= ReachAside; x += PlaceStep) {
      for (float y = -ReachBelow; y <= ReachAbove; y += PlaceStep) all.push_back({x, y});
    }
    return all;
  }();
  _shifts.clear();
  for (const Vec2 shift : reach) {
    const Vec2 share{shift.x / letters.width, shift.y / letters.height};
    _shifts.emplace_back(Dot(share, share), shift);
  }
  std::ranges::stable_sort(_shifts, {}, &std::pair<float, Vec2>::first);
  // The youngest first, so that those that make way are the oldest.
  std::ranges::stable_sort(seen, {}, [](const Seen& other) { return other.number->Age(); });
  std::optional<Vec2> best;
  size_t kept = 0;
  for (const auto& [cost, shift] : _shifts) {
    if (!trace(home + shift)) continue;
    const size_t clear = clearOf();
    if (clear == seen.size()) return home + shift;
    if (!best || clear > kept) best = home + shift, kept = clear;
  }
  if (!best) return home;
  trace(*best);
  for (const Seen& other : std::span(seen).subspan(kept)) {
    if (meets(other)) other.number->Leave();
  }
  return *best;
}

DamageCanvas::DamageCanvas() : OverlayCanvas(ui::Template("DamagePanel", BuildDamagePanel), OverlayOrder::Damage) {}

}  // namespace bw::UI
