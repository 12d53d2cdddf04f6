/*
 * Builds a card's text from its localized description, replacing each component name in braces by
 * the value of the matching component.
 */
#include "run/cards/card_texts.h"

#include "abilities/model/ability.h"
#include "engine/core/strings.h"
#include "run/cards/card_model.h"
#include "state/locale/localization.h"

namespace bw::Game {

std::string DescribeCard(const CardModel& card, const BaseAbility* ability) {
  std::string text = Core::Localize(card.DescriptionLocale);
  const auto fillFrom = [&text](const ComponentSet& components) {
    for (const auto& component : components)
      text = ReplaceAll(text, "{" + EnumName(component->Kind()) + "}", component->GetLocaleValue());
  };
  if (card.Type == CardType::SkillUpgrade) {
    // Runs before the ability's components, so where both have a kind, the upgrade's value has
    // already taken the place.
    for (const TagComponents& upgrade : card.TagComponents) fillFrom(upgrade.Components);
  }
  if (card.Type != CardType::Stat && ability) fillFrom(ability->Components);
  return text;
}

}  // namespace bw::Game
