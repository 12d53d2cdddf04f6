// One typed piece of an ability's data, and the set of them that an ability or an upgrade card carries.
#pragma once

#include <string>
#include <vector>

#include "abilities/model/ability_enums.h"
#include "abilities/model/modifier.h"
#include "engine/json/record.h"

namespace bw::Game {

struct BaseAbilityComponent {
  virtual ~BaseAbilityComponent() = default;
  virtual AbilityComponentType Kind() const = 0;
  static const KindTable<BaseAbilityComponent>& Kinds();

  // Merges the modifier's component into this one, when the two are of one kind and the kind takes modifiers.
  virtual void ApplyModifier(const IModifier&) {}
  virtual void RevertModifier(const IModifier&) {}
  // What a card's description shows for this component.
  virtual std::string GetLocaleValue() const { return {}; }
};

template <AbilityComponentType kind>
struct ComponentOf : BaseAbilityComponent {
  static constexpr AbilityComponentType StaticKind = kind;
  AbilityComponentType Kind() const final { return kind; }
};

// A kind that upgrade cards can raise. `Self::Merge(source, sign)` adds the source's values, or with -1 takes them
// away.
template <class Self, AbilityComponentType kind>
struct UpgradableComponent : ComponentOf<kind> {
  void ApplyModifier(const IModifier& modifier) final { MergeFrom(modifier, +1); }
  void RevertModifier(const IModifier& modifier) final { MergeFrom(modifier, -1); }

 private:
  void MergeFrom(const IModifier& modifier, int sign) {
    if (const auto source = modifier.TargetComponent.As<Self>()) static_cast<Self*>(this)->Merge(*source, sign);
  }
};

// At most one component of each kind, in the order they were added. In JSON it is an object whose keys name the kinds;
// keys that name none are skipped.
class ComponentSet {
 public:
  auto begin() const { return _components.begin(); }
  auto end() const { return _components.end(); }
  size_t size() const { return _components.size(); }

  // Replaces a component of the same kind.
  void Add(Ptr<BaseAbilityComponent> component);
  // Both are null when the set has no such component.
  Ptr<BaseAbilityComponent> Find(AbilityComponentType kind) const;
  template <class T>
  Ptr<T> Find() const {
    return std::static_pointer_cast<T>(Find(T::StaticKind));
  }

  BW_RECORD(Unsaved(_components));

 private:
  std::vector<Ptr<BaseAbilityComponent>> _components;
};

}  // namespace bw::Game

template <>
struct bw::JsonConverter<bw::Game::ComponentSet> {
  static void Read(const JsonIn& in, Game::ComponentSet& set);
  static void Write(JsonWriter& out, const Game::ComponentSet& set);
};
