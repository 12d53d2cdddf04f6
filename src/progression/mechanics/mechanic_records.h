// Where each feature opens, how its opening is presented, and the pages that explain features.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ptr.h"
#include "home_ui/tabs/meta_tabs.h"
#include "progression/mechanics/mechanic_type.h"
#include "run/cards/card_enums.h"

namespace bw::Game {

// Where an opened feature appears on the home screen.
BW_ENUM(OpenMechanicType, BottomTabs, Icons, Another, Skills, PlayButton);

// One rule for opening a feature. IsReached compares the player's place with the location and tile
// given here; the other fields say how the opening is sorted and presented.
struct MechanicUnlockModel {
  // As CompletedTileIndex it lifts the tile condition, so being at the location is enough.
  static constexpr int AnyTile = -1;

  MechanicType Type = MechanicType::None;
  OpenMechanicType OpenType = OpenMechanicType::BottomTabs;
  UI::MetaTabs MetaTab = UI::MetaTabs::None;
  CardTreeType TreeType = CardTreeType::None;
  int CompletedLocationIndex = 0;
  int CompletedTileIndex = 0;  // the cell of that location that must be passed
  int SortIndex = 0;
  std::string Icon;
  std::string LocaleKey;
  bool ShowUnlock = false;
  std::string DescriptionKey;

  // The location decides first, and tiles count only on a tie. With location 2 and tile 5, a
  // player at location 1 fails and one at location 3 passes whatever the tiles, while at location
  // 2 the comparison is strict: 5 tiles passed are too few and 6 are enough.
  bool IsReached(int locationIndex, int tilesPassed) const {
    if (locationIndex != CompletedLocationIndex) return locationIndex > CompletedLocationIndex;
    return CompletedTileIndex == AnyTile || tilesPassed > CompletedTileIndex;
  }

  BW_RECORD(Type, OpenType, MetaTab, TreeType, CompletedLocationIndex,
            With<OrNone>("CompletedTileIndex", CompletedTileIndex), SortIndex, Icon, LocaleKey, ShowUnlock,
            DescriptionKey);
};

struct MechanicConfig {
  std::vector<MechanicUnlockModel> Configs;

  BW_RECORD(Configs);
};

struct MechanicInfoStepModel {
  std::string IconKey;
  std::string TextKey;

  BW_RECORD(IconKey, TextKey);
};

struct MechanicInfoModel {
  // The type needs its Game:: qualifier because the member takes the same name.
  Game::MechanicType MechanicType = Game::MechanicType::None;
  std::string IconKey;
  std::string TitleKey;
  std::vector<MechanicInfoStepModel> Steps;

  BW_RECORD(MechanicType, IconKey, TitleKey, Steps);
};

struct MechanicInfoConfig {
  std::vector<Ptr<MechanicInfoModel>> Configs;

  // Returns the first page of that type in configured order, so a later page for the same type is
  // not found. Null means that there is no page.
  Ptr<MechanicInfoModel> GetMechanicInfo(MechanicType type) const {
    for (const auto& page : Configs) {
      if (page->MechanicType == type) return page;
    }
    return nullptr;
  }

  BW_RECORD(Configs);
};

// One feature for the unlock window to present.
struct OpenIconItem {
  UI::MetaTabs MetaTab = UI::MetaTabs::None;
  Game::MechanicType MechanicType = Game::MechanicType::None;
  Game::OpenMechanicType OpenMechanicType = Game::OpenMechanicType::BottomTabs;
  std::string Locale;
  std::string Icon;
};

}  // namespace bw::Game
