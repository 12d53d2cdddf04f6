// The tabs of the home screen and the feature that each of them waits for.
#pragma once

#include <string>
#include <vector>

#include "progression/mechanics/mechanic_type.h"

namespace bw::UI {

BW_ENUM(MetaTabs, None, Shop, Upgrades, Home, Equip, Collection);

struct MetaTabInfo {
  MetaTabs MetaTab = MetaTabs::None;
  Game::MechanicType MechanicType = Game::MechanicType::None;
  std::string LocaleKey;
  std::string DescriptionKey;

  BW_RECORD(MetaTab, MechanicType, LocaleKey, DescriptionKey);
};

struct MetaTabsConfig {
  std::vector<MetaTabInfo> MetaTabInfos;

  BW_RECORD(MetaTabInfos);
};

}  // namespace bw::UI
