// The cards and the abilities: everything that they name exists, and none of them can set itself off without end.
#include "check/rules/cards.h"

#include "abilities/model/ability.h"
#include "run/cards/card_model.h"
#include "run/level/core_model.h"

namespace bw::check {
namespace {

using namespace Game;
using Ids = std::set<std::string>;

// An ability's side is read from the start of its id alone, with case counted: "FoeBite" is the
// enemies', "Bite" and "foeBite" are the hero's.
constexpr std::string_view EnemyPrefix = "Foe";

// Both the cards and the levels of core_progression are held to this, so a rarity added to
// CardRarity fails in both until it is named here.
bool IsOffered(CardRarity rarity) {
  return rarity == CardRarity::Common || rarity == CardRarity::Epic || rarity == CardRarity::Legendary;
}

// Null when no ability has the id, so callers test the result before they use it. Of two with the
// same id the first is found; CheckAbilities reports the second.
Ptr<BaseAbility> FindAbility(const Content& content, const std::string& id) {
  const auto& abilities = content.Config.AbilitiesModel->Abilities;
  const auto found = std::ranges::find(abilities, id, &BaseAbility::Id);
  return found == abilities.end() ? nullptr : *found;
}

// Running buffs are kept by id alone, so a buff that both sides used would land on the wrong one.
void CheckNames(Content& content, const std::string& where, const ComponentSet& components, bool ofEnemy) {
  for (const auto& component : components) {
    // The component decides what its ids must be: one that is an IUseComponent names projectiles,
    // any other names buffs. An ability that exists but has the other type is therefore reported
    // as missing.
    const AbilityType type = component.As<IUseComponent>() ? AbilityType::Projectile : AbilityType::Buff;
    for (const std::string& id : AbilitiesNamedBy(*component)) {
      const auto named = FindAbility(content, id);
      content.Expect(named && named->Type == type, where, Format("there is no {0} ability \"{1}\"", type, id));
      // Comparing the two flags catches both directions, a hero's ability that names a "Foe" id
      // and an enemy's that names one without the prefix.
      content.Expect(id.starts_with(EnemyPrefix) == ofEnemy, where, Format("\"{0}\" belongs to the other side", id));
    }
  }
}

// Whether the start of the buff `from` comes to add `wanted`. A buff that cannot overlap ends every such chain.
bool LeadsTo(const Content& content, const std::string& from, const std::string& wanted, Ids& visited) {
  const auto buff = FindAbility(content, from);
  // `visited` ends a search that runs into a loop beside the wanted id. If A adds B, B adds C and
  // C adds B, the search for A stops at the second B and answers no; that loop is found when B
  // itself is checked.
  if (!buff || !visited.insert(from).second) return false;
  const auto rule = buff->GetComponent<BuffComponent>();
  const auto added = buff->GetComponent<AddBuffsComponent>();
  return rule && rule->CanOverlap && added && std::ranges::any_of(added->Buffs, [&](const auto& next) {
           return next->Id == wanted || LeadsTo(content, next->Id, wanted, visited);
         });
}

bool HitsOnItsOwnHit(const BaseAbility& ability) {
  return ability.Type == AbilityType::Attack &&
         std::ranges::count(ability.Triggers, AbilityTrigger::OnEnemyDamageTaken) > 0 &&
         (ability.ContainsComponent<DamagePercentComponent>() || ability.ContainsComponent<DamageChanceComponent>());
}

void CheckAbilities(Content& content) {
  const auto& abilities = content.Config.AbilitiesModel->Abilities;
  content.ExpectUnique("abilities", abilities, &BaseAbility::Id);
  for (const auto& ability : abilities) {
    const std::string where = "abilities: " + ability->Id;
    // Made anew for each ability, since ids left over from an earlier search would cut this one
    // short and hide a loop.
    Ids visited;
    CheckNames(content, where, ability->Components, ability->Id.starts_with(EnemyPrefix));
    content.Expect(!HitsOnItsOwnHit(*ability), where, "its own damage would trigger it without end");
    content.Expect(!LeadsTo(content, ability->Id, ability->Id, visited), where, "it would add itself without end");
    // An ability may go without an icon, while a card may not (CheckCards).
    if (!ability->Icon.empty()) content.ExpectSprite(where, ability->Icon, "skills_icons");
  }
}

void CheckUpgrade(Content& content, const std::string& where, const TagComponents& upgrade) {
  const auto& abilities = content.Config.AbilitiesModel->Abilities;
  // Upgrades come from cards, which are the hero's, so they may not name an ability of the
  // enemies.
  CheckNames(content, where, upgrade.Components, false);
  for (const std::string& tag : upgrade.SkillTags) {
    content.Expect(std::ranges::count(abilities, tag, &BaseAbility::Tag) > 0, where,
                   Format("no ability has the tag \"{0}\"", tag));
  }
}

void CheckCards(Content& content) {
  // A copy, so that the placeholders can be added without changing the loaded configuration. They
  // are held to the same rules as the other cards, and share one set of ids with them.
  auto cards = content.Config.CardsModel->Cards;
  std::ranges::copy(content.Config.CardsModel->PlaceholderCards, std::back_inserter(cards));
  const Ids ids = content.ExpectUnique("cards", cards, &CardModel::Id);
  for (const auto& card : cards) {
    const std::string where = "cards: " + card->Id;
    content.Expect(IsOffered(card->Rarity), where, "no offer holds its rarity");
    content.ExpectTerm(where, card->NameLocale);
    content.ExpectTerm(where, card->DescriptionLocale);
    content.ExpectSprite(where, card->IconKey, "skills_icons");
    // A card without ConditionCards counts as one with an empty list.
    for (const std::string& id : card->ConditionCards.value_or(std::vector<std::string>()))
      content.ExpectId(where, id, ids, "card");
    for (const TagComponents& upgrade : card->TagComponents) CheckUpgrade(content, where, upgrade);
    if (card->Type == CardType::Skill) {
      // Finding the ability is not enough, as FindAbility knows those of both sides.
      content.Expect(FindAbility(content, card->SkillId) && !card->SkillId.starts_with(EnemyPrefix), where,
                     "SkillId is no ability of the hero's");
    }
  }
  for (const auto& level : content.Config.CoreProgressionModel->Levels) {
    content.Expect(IsOffered(level->CardsRarity), Format("core_progression: level {0}", level->Level),
                   "its CardsRarity offers nothing");
  }
}

const Rows<Rule> CardRules{{"abilities", CheckAbilities}, {"cards", CheckCards}};

}  // namespace

// Lies outside the unnamed namespace because the rules of other files call it. A missing id and an
// id of the hero's give the same message.
void ExpectEnemyAbility(Content& content, const std::string& where, const std::string& id) {
  content.Expect(FindAbility(content, id) && id.starts_with(EnemyPrefix), where,
                 Format("there is no enemy ability \"{0}\"", id));
}

}  // namespace bw::check
