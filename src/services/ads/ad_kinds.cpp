// Which classes stand behind each placement type, in the configuration and in the save.
#include "economy/rewards/reward.h"
#include "engine/json/deep_copy.h"
#include "engine/json/kind_table.h"
#include "engine/json/serialize.h"
#include "services/ads/ad_state.h"

namespace bw::Core {
namespace {

// Fills two tables from one list of state classes. Each state names its model class and its tag,
// so a tag found in one table is in the other as well.
template <class... States>
struct PlacementKinds {
  PlacementKinds() {
    (Models.Add<typename States::ModelType>(States::PlacementType), ...);
    (SavedStates.Add<States>(States::PlacementType), ...);
  }

  KindTable<AdPlacementData> Models{"Type"};
  KindTable<ADPlacementState> SavedStates{"Type"};
};

const auto& AllKinds() {
  // Built on first use and then shared. A new placement needs its state class in this list to be
  // read or created.
  static const PlacementKinds<LoseRespawnAdState, WinExtraRewardAdState, SpeedUpPlacementState, ShopCommonChestAdState,
                              ShopRareChestAdState, ShopGoldAdState, ShopGemAdState, FreeEnergyAdState,
                              LoseExtraRewardAdState>
      kinds;
  return kinds;
}

template <class Base>
void ReadPlacements(const JsonIn& in, std::vector<Ptr<Base>>& placements) {
  // A null value leaves the list empty, whatever it held before.
  placements.clear();
  in.ExpectValue();
  if (in.IsNull()) return;
  for (const JsonIn& element : in.Elements())
    if (const auto* kind = Base::Kinds().Find(element.At("Type"))) placements.push_back(kind->Read(element, "Type"));
}

}  // namespace

const KindTable<AdPlacementData>& AdPlacementData::Kinds() { return AllKinds().Models; }
const KindTable<ADPlacementState>& ADPlacementState::Kinds() { return AllKinds().SavedStates; }

Ptr<ADPlacementState> AdPlacementData::CreateDefaultState() const {
  // The result of `Find` is used without a check because the tag comes from the twin table; the
  // model must be of a listed class.
  return ADPlacementState::Kinds().Find(Kinds().Of(*this).Tag)->Create();
}

void AdPlacementsModelsConverter::Read(const JsonIn& in, std::vector<Ptr<AdPlacementData>>& placements) {
  ReadPlacements(in, placements);
}

void AdPlacementsStatesConverter::Read(const JsonIn& in, std::vector<Ptr<ADPlacementState>>& placements) {
  ReadPlacements(in, placements);
}

}  // namespace bw::Core
