// The shop's three tabs, the chest show, the offers and the panel for a short wallet.
#include "drive/home_steps.h"
#include "economy/offers/offers_controller.h"
#include "gallery/scene.h"
#include "state/player/user_controller.h"

namespace bw::gallery {
namespace {

using namespace drive;
using Currency = Core::CurrencyData::Types;

// The keys are added through ReachHome's callback, before the shop opens, so the chest scenes have
// some to spend. The tab's name becomes part of a path: "Chests" taps "ShopWindow/ChestsTab".
void OpenTab(Driver& game, const std::string& tab) {
  ReachHome(game, 5, [](Core::UserData& user) {
    user.UserCurrencyData->Add({Currency::SilverKeys, 23});
    user.UserCurrencyData->Add({Currency::GoldKeys, 2});
  });
  game.Tap("ShopTab");
  game.Tap("ShopWindow/" + tab + "Tab");
  game.Wait(0.3);
}

auto Tab(std::string tab) {
  return [tab](Driver& game) { OpenTab(game, tab); };
}

// The button is looked up on the Chests tab, so that tab is opened first, whichever chest is
// meant.
auto ChestButton(std::string button) {
  return [button](Driver& game) {
    OpenTab(game, "Chests");
    game.Tap(button);
    game.Wait(2);
  };
}

// ChestButton only returns a set-up, which the second pair of brackets runs at once; closing the
// chest window then leaves the tab with the free chest already taken.
void ShowTakenChest(Driver& game) {
  ChestButton("CommonChest/FreeOpen")(game);
  game.Tap("ChestWindow/Close");
  game.Wait(0.5);
}

// The offer is looked up by id and forced, so its usual conditions need not be met; the scene then
// waits for its showcase.
auto PopUp(std::string id) {
  return [id](Driver& game) {
    ReachHome(game, 5);
    auto& offers = Resolve<Game::OffersController>();
    offers.ForceOffer(offers.FindOffer(id));
    game.Until("Showcase");
    game.Wait(1);
  };
}

// Just after the win that relights island 2, whose offer waits here.
void ShowShopOfSecondIsland(Driver& game) {
  ReachHome(game, 2);
  game.Tap("ShopTab");
  game.Wait(0.5);
  // A tap that finds nothing to press does not stop the scene here.
  game.TryTap("ShopWindow/OffersTab");
  game.Wait(0.3);
}

void ShowOfferIcons(Driver& game) {
  ReachHome(game, 5, [](Core::UserData& user) { user.GameData->WinsInRow = 3; });
}

// The panel is called up directly for hard currency, without trying a purchase.
void ShowShortWallet(Driver& game) {
  ReachHome(game, 5);
  Resolve<Core::IUserController>().User().UserCurrencyData->InvokeNeedResourcesWindow(Currency::Hard);
  game.Wait(1);
}

const Rows<Scene> ShopScenes{
    {"shop_offers", Tab("Offers")},
    {"shop_chests", ShowTakenChest},
    {"shop_currency", Tab("Currency")},
    {"shop_second_island", ShowShopOfSecondIsland},
    {"shop_chest_odds", ChestButton("RareChest/Info")},
    {"shop_chest_one", ChestButton("CommonChest/FreeOpen")},
    {"shop_chest_ten", ChestButton("RareChest/OpenX10")},
    {"shop_level_offer", PopUp("island_4")},
    {"shop_timed_offer", PopUp("second_wind")},
    {"shop_ads_free", PopUp("ads_free_offer")},
    {"shop_offer_icons", ShowOfferIcons},
    {"shop_short_wallet", ShowShortWallet},
};

}  // namespace
}  // namespace bw::gallery
