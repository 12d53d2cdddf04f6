// The rules that all runs share: the configuration files "core_model" and "core_progression".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ptr.h"
#include "engine/json/record.h"
#include "run/cards/card_enums.h"
#include "run/cells/cell_types.h"

namespace bw::Game {

// One setting of the speed button.
struct FightSpeedMultiplier {
  // Its position in the list.
  int Index = 0;
  float Multiplier = 0;
  std::string Text;
  // Offered only once an advertisement has been watched for it in this run.
  bool ForAd = false;

  // At 0 the fight's clock would stand still, as it does in a pause, and the fight would never end.
  using Speed = NotBelow<0.1f>;
  BW_RECORD(Index, With<Speed>("Multiplier", Multiplier), Text, ForAd);
};

// The tooltip of one kind of cell.
struct CellLocales {
  std::string TitleKey;
  std::string DescriptionKey;
  std::string Color;

  BW_RECORD(TitleKey, DescriptionKey, Color);
};

struct CoreModel {
  // A fight that lasts this long is lost.
  int RoundsLimit = 0;
  std::vector<Ptr<FightSpeedMultiplier>> FightSpeedMultipliers;
  OrderedMap<CellType, Game::CellLocales> CellLocales;
  // The level file of a player's very first run.
  std::string FirstLocConfig;

  BW_RECORD(RoundsLimit, FightSpeedMultipliers, CellLocales, FirstLocConfig);
};

struct CardProbability {
  float CommonProbability = 0;
  float EpicProbability = 0;
  float LegendaryProbability = 0;

  BW_RECORD(With<Chance>("CommonProbability", CommonProbability), With<Chance>("EpicProbability", EpicProbability),
            With<Chance>("LegendaryProbability", LegendaryProbability));
};

struct CoreProgressionLevelModel {
  int Level = 0;
  // From this level to the next.
  int64_t Exp = 0;
  // The entry of `CardProbabilities` that the level's offer of cards uses.
  CardRarity CardsRarity{};

  BW_RECORD(Level, Exp, CardsRarity);
};

// The hero's levels within a run, numbered from 1 without gaps.
struct CoreProgressionModel {
  Ptr<CoreProgressionLevelModel> GetLevelProgression(int level) const {
    const auto found = std::ranges::find(Levels, level, [](const auto& entry) { return entry->Level; });
    return found == Levels.end() ? nullptr : *found;
  }
  bool IsLastLevel(int level) const { return level == std::ssize(Levels); }

  OrderedMap<CardRarity, CardProbability> CardProbabilities;
  std::vector<Ptr<CoreProgressionLevelModel>> Levels;

  BW_RECORD(CardProbabilities, Levels);
};

}  // namespace bw::Game
