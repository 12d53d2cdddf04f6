// Elixirs: brews that change a run's rewards and offers for a few moves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/json/drawn.h"
#include "engine/json/record.h"
#include "run/cells/cell_types.h"

namespace bw::Game {

BW_ENUM(ElixirType, IncreaseGold, IncreaseExp, IncreaseHp, SkillsUpdate, SkillsDouble, SkillsCount);

struct ElixirParameters {
  // Multipliers.
  float GoldCoef = 0;
  float ExpCoef = 0;
  // The share of the maximum health that a won fight heals.
  float HpCoef = 0;
  int ShowCardsCount = 0;

  BW_RECORD(GoldCoef, ExpCoef, HpCoef, ShowCardsCount);
};

struct ElixirModel {
  std::string Id;
  ElixirType Type{};
  // In moves.
  int Duration = 0;
  Ptr<ElixirParameters> Parameters;

  BW_RECORD(Id, Type, Duration, Parameters);
};

struct ElixirsModel {
  std::vector<Ptr<ElixirModel>> Elixirs;

  BW_RECORD(Elixirs);
};

// The two elixirs that a cell offers.
struct ElixirBundleModel : ICellProperty {
  static constexpr size_t Offers = 2;

  std::vector<std::string> List;

  BW_RECORD(Id, With<DrawnFrom<AtLeast<Offers>>>("List", List), TopViews);
};

struct ElixirBundleModels {
  std::vector<Ptr<ElixirBundleModel>> ElixirBundles;

  BW_RECORD(ElixirBundles);
};

// How a type of elixir is presented.
struct ElixirSettingsModel {
  ElixirType Type{};
  std::string TitleKey;
  std::string DescriptionKey;
  // A sprite of the group "core_icons".
  std::string IconPath;

  BW_RECORD(Type, TitleKey, DescriptionKey, IconPath);
};

struct ElixirSettingsModels {
  std::vector<Ptr<ElixirSettingsModel>> ElixirSettings;

  BW_RECORD(ElixirSettings);
};

}  // namespace bw::Game
