#include "drive/home_steps.h"

#include "drive/saved_games.h"
#include "economy/offers/offer_models.h"
#include "engine/assets/assets.h"
#include "engine/json/serialize.h"
#include "engine/platform/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "progression/home/meta_scene_behaviour.h"
#include "progression/mechanics/mechanic_records.h"
#include "shell/scenes/scene_flow.h"
#include "ui/kit/floating.h"

namespace bw::drive {
namespace {

void AdvanceTo(Core::UserData& user, int locationIndex) {
  Core::UserGameData& progress = *user.GameData;
  user.MaxCompletedLevel = progress.CurrentLocationIndex = locationIndex;
  progress.MaxCompletedLocationIndex = locationIndex - 1;
  progress.ShowedForLocationIndexes = {locationIndex};
  progress.LocationsData.clear();
  for (int index = 0; index <= locationIndex; ++index)
    progress.LocationsData.push_back(Make<Core::LocationData>(index));

  Game::OpenMechanicsData& open = *user.OpenMechanicsData;
  for (const auto& feature : FromJson<Game::MechanicConfig>(ReadTextAsset("mechanics")).Configs) {
    if (feature.IsReached(locationIndex, 0) && !open.Contains(feature.Type)) open.Mechanics.push_back(feature.Type);
  }
}

// So that none pops up.
void MarkOffersAsSeen(Core::UserData& user) {
  user.OffersSave = Make<Game::OffersSaveData>();
  user.OffersSave->ShownOffers = {Game::AdsFreeOfferModel::AdsFreeOfferId};
  for (const auto& offer : FromJson<Game::OffersConfig>(ReadTextAsset("offers")).Offers)
    user.OffersSave->ShownOffers.push_back(offer.Id);
}

}  // namespace

void ReachHome(Driver& game, int locationIndex, const std::function<void(Core::UserData&)>& change) {
  game.Restart([&] {
    SaveReturningPlayer(game.Folder(), [&](Core::UserData& user) {
      AdvanceTo(user, locationIndex);
      MarkOffersAsSeen(user);
      if (change) change(user);
    });
  });
  SettleAtHome(game);
}

void SettleAtHome(Driver& game) {
  game.Until("MetaBottomPanel");
  const auto& scenes = Resolve<Core::ISceneFlowManager>();
  const auto home = scenes.GetSceneController<Game::MetaSceneBehaviour>();
  game.Until([&] { return !scenes.IsLoading() && !home->AnimationIsPlaying(); }, "the home screen");
  game.Wait(0.6);
}

void SetBalance(Core::UserData& user, Core::CurrencyData::Types currency, int64_t amount) {
  user.UserCurrencyData->GetCurrencyDataByType(currency).SetValue(amount);
}

Game::EquipData& GiveItem(Core::UserData& user, const std::string& id, Game::Rarity rarity, int level) {
  constexpr int LevelsPerCap = 10;
  const Game::EquipData item{.Id = id, .Level = level, .LimitLevel = (level - 1) / LevelsPerCap, .Rarity = rarity};
  return *user.GameData->EquipsData->Equips.emplace_back(Make<Game::EquipData>(item));
}

void GiveItems(Core::UserData& user, int count) {
  constexpr std::array Rarities{Game::Rarity::Common, Game::Rarity::Rare, Game::Rarity::Uncommon, Game::Rarity::Epic,
                                Game::Rarity::Common};
  const auto kinds = FromJson<Game::EquipsConfig>(ReadTextAsset("equip")).Configs;
  for (int index = 0; index < count; ++index) {
    const auto kind = std::next(kinds.begin(), index % static_cast<int>(kinds.size()));
    GiveItem(user, kind->first, Rarities[index % Rarities.size()], 1 + index % 9);
  }
}

void OpenByTap(Driver& game, std::string_view name) {
  game.Tap(name);
  game.Wait(0.8);
}

void SwipeMap(Driver& game, int direction) {
  const Vec2 size = Screen::Size();
  const Vec2 from{size.x * 0.3f, size.y * 0.45f};
  game.Drag(from, from + Vec2{0, static_cast<float>(direction) * size.x * 0.35f});
  game.Wait(2);
}

void TapAwayVeils(Driver& game) {
  for (const kit::Floating* thing : Stage::Root().FindAllInChildren<kit::Floating>(Node::Search::ActiveOnly)) {
    const Node* veil = thing->Veil();
    if (!veil) continue;
    // Screen points from the bottom left, as the hit test has them; the driver's from the top left.
    const Vec2 size = Screen::Size();
    for (const Vec2 point : {Vec2{2, size.y / 2}, Vec2{size.x - 2, size.y / 2}, Vec2{size.x / 2, 2}}) {
      const Node* touched = ui::Canvas::HitTest(point);
      if (touched && touched->IsWithin(*veil)) {
        game.TapAt({point.x, size.y - point.y});
        break;
      }
    }
  }
  game.Wait(0.1);
}

}  // namespace bw::drive
