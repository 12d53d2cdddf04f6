/*
 * Keeps components in a set with at most one of each kind and converts that set to and from JSON.
 * Reading looks up each key in a table of kinds, lets the entry found there read the component and
 * adds it to the set. Writing follows the order of the set and names each component by its kind.
 */
#include "abilities/model/ability_component.h"

#include "abilities/model/ability_components.h"
#include "engine/json/deep_copy.h"
#include "engine/json/serialize.h"

namespace bw::Game {
namespace {

template <class... Components>
KindTable<BaseAbilityComponent> TableOf() {
  KindTable<BaseAbilityComponent> table;
  (table.Add<Components>(Components::StaticKind), ...);
  return table;
}

}  // namespace

// Built on the first call and shared afterwards. A component type must be listed here to be
// readable from JSON.
const KindTable<BaseAbilityComponent>& BaseAbilityComponent::Kinds() {
  static const auto kinds =
      TableOf<HitVfxComponent, CastVfxComponent, IdleVfxComponent, ExitVfxComponent, ForeverVfxComponent,
              ChangeCharacterHitVfxComponent, PreloadVfxComponent, CharacterAnimationComponent,
              ChangeCustomAttackKeyComponent, DamagePercentComponent, StartDamageComponent, FinishDamageComponent,
              ElementalTypeComponent, DamageChanceComponent, DamageByMaxHpComponent, StartDamageByHpModifierComponent,
              DamageDelayComponent, DurationComponent, CustomAttackComponent, HealComponent, FinishHealComponent,
              ProjectileComponent, ProjectileCountComponent, FakeProjectileComponent, UseProjectileComponent,
              UseFakeProjectileComponent, AddBuffsComponent, DisableAddBuffComponent, BuffComponent,
              RoundsDurationComponent, RoundsIncreaseComponent, FinishEarlyByTriggersComponent,
              OverlayDamagePercentMultiplyComponent, OverlayStatMultiplyComponent, StartChangeStatComponent,
              StartAddPermStatComponent, StatChanceComponent, StatChangeEventComponent, AddStatusComponent,
              EnemyFreezeComponent, RoundConditionComponent, HitsConditionComponent, StatConditionComponent,
              ElementalTypeConditionComponent, BuffConditionComponent, EnemiesFilterComponent, UseCountComponent,
              TriggerDelayComponent>();
  return kinds;
}

void ComponentSet::Add(Ptr<BaseAbilityComponent> component) {
  // A replacement takes the old component's position, so the order of the set holds. The component
  // must not be null, as its kind is read first.
  const auto same = std::ranges::find(_components, component->Kind(), &BaseAbilityComponent::Kind);
  (same == _components.end() ? _components.emplace_back() : *same) = std::move(component);
}

// The typed Find casts this result unchecked, which relies on ComponentOf giving Kind() and
// StaticKind the same constant and on one type alone using each kind.
Ptr<BaseAbilityComponent> ComponentSet::Find(AbilityComponentType kind) const {
  const auto found = std::ranges::find(_components, kind, &BaseAbilityComponent::Kind);
  return found == _components.end() ? nullptr : *found;
}

}  // namespace bw::Game

namespace bw {

void JsonConverter<Game::ComponentSet>::Read(const JsonIn& in, Game::ComponentSet& set) {
  set = {};
  for (const JsonIn& member : in.Members()) {
    const auto* kind = Game::BaseAbilityComponent::Kinds().Find(member.Key());
    // Unlike other keys, a kind's name must be spelt exactly.
    if (!kind || (kind->Tag != member.Key() && !ParseNumber<int>(member.Key()))) {
      UnknownKeyWatch::Report(member);
    } else if (!member.IsNull()) {
      const auto component = kind->Read(member, "Type");
      // Checked before Add, which would silently replace the first one. Two different keys can
      // still clash, since a kind may be given by name or by number.
      if (set.Find(component->Kind())) member.Fail("the component is given twice");
      set.Add(component);
    }
  }
}

void JsonConverter<Game::ComponentSet>::Write(JsonWriter& out, const Game::ComponentSet& set) {
  out.BeginObject();
  for (const auto& component : set) {
    out.Key(EnumName(component->Kind()));
    WriteValue(out, component);
  }
  out.EndObject();
}

}  // namespace bw
