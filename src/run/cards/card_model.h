// The skill cards of the configuration files "cards" and "cards_location_weight".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "abilities/characters/stat_name.h"
#include "abilities/model/ability_components.h"
#include "engine/json/drawn.h"
#include "run/cards/card_enums.h"

namespace bw::Game {

// What an upgrade card adds to the abilities that carry one of the tags.
struct TagComponents {
  std::vector<std::string> SkillTags;
  ComponentSet Components;

  BW_RECORD(SkillTags, Components);
};

struct CardModel {
  std::string Id;
  // The designer's name for it.
  std::string Name;
  CardRarity Rarity{};
  CardUseType UseType{};
  CardType Type{};
  CardTreeType TreeType{};
  OrderedMap<StatName, float> Stats;
  std::string NameLocale;
  std::string DescriptionLocale;
  // A sprite of the group "skills_icons".
  std::string IconKey;
  // Stays in the deck when it is taken.
  bool Infinity = false;
  bool IsPlaceholder = false;
  // The offers of a run, counted from 0, for which the card is a scripted candidate, and the locations that force it.
  std::vector<int> ForFirstShow;
  std::vector<int> ForcedLocations;
  // When present, even empty: the hero must hold one of these cards, and the player have reached one of these
  // locations.
  std::optional<std::vector<std::string>> ConditionCards;
  std::optional<std::vector<int>> ConditionLocations;
  int Weight = 0;
  int Level = 0;
  // The ability that the card grants or upgrades.
  std::string SkillId;
  int Power = 0;
  // Both mark an offered card that the player has never taken; `New` only while the collection is open.
  bool New = false;
  bool NewForStata = false;
  std::vector<Game::TagComponents> TagComponents;

  // A card may lower a stat, by at most all of it.
  BW_RECORD(Id, Name, Rarity, UseType, Type, TreeType, With<NotBelow<-1>>("Stats", Stats), NameLocale,
            DescriptionLocale, IconKey, Infinity, IsPlaceholder, ForFirstShow, ForcedLocations, ConditionCards,
            ConditionLocations, Weight, Level, SkillId, Power, New, NewForStata, TagComponents);
};

// The rarities that offers, the wheel and the pedlar draw.
inline constexpr std::array OfferedRarities{CardRarity::Common, CardRarity::Epic, CardRarity::Legendary};
// The plain stat cards that an offer of that rarity falls back on, by id, once the deck has none of it left.
const std::vector<std::string>& PlaceholderIds(CardRarity rarity);

// An offer is of one rarity, any of those offered, and the wheel and the pedlar ask for each.
struct OfEveryOfferedRarity {
  static std::string Lacks(const std::vector<Ptr<CardModel>>& cards);
};
// Every stand-in that an offer names, of its rarity; the wheel and the pedlar fill up with them.
struct HoldsEveryPlaceholder {
  static std::string Lacks(const std::vector<Ptr<CardModel>>& cards);
};

struct CardsModel {
  std::vector<Ptr<CardModel>> Cards;
  // Plain stat cards, offered once the deck has run out.
  std::vector<Ptr<CardModel>> PlaceholderCards;

  BW_RECORD(With<DrawnFrom<OfEveryOfferedRarity>>("Cards", Cards),
            With<DrawnFrom<HoldsEveryPlaceholder>>("PlaceholderCards", PlaceholderCards));
};

struct SkillWeight {
  CardTreeType Type{};
  float Weight = 0;

  BW_RECORD(Type, Weight);
};

struct LocationSkillConfig {
  int LocationIndex = 0;
  std::vector<SkillWeight> SkillWeights;

  BW_RECORD(LocationIndex, SkillWeights);
};

struct CardsLocationWeight {
  // By location index.
  OrderedMap<int, LocationSkillConfig> Configs;

  BW_RECORD(Configs);
};

}  // namespace bw::Game
