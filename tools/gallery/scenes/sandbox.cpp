/*
 * Stages the sandbox's ad and purchase screens by calling their services directly, with start-up
 * as the background and no trip through the shop.
 */
#include "engine/core/inject.h"
#include "gallery/scene.h"
#include "platform/local/sandbox_screens.h"
#include "services/purchases/purchase_service.h"

namespace bw::gallery {
namespace {

void ShowAdFor(Driver& game, double seconds) {
  game.Until("AcceptPolicy");
  Resolve<ISandboxScreens>().ShowAd();
  game.Wait(seconds);
}

void OfferGems(Driver& game) {
  auto& purchases = Resolve<Core::IPurchaseService>();
  // BuyOne is called without a shop button in between, so the store must report itself ready
  // first.
  game.Until([&] { return purchases.IsInitialized(); }, "the store");
  game.Tap("Accept");
  game.Wait(3);
  purchases.BuyOne("bank_2");
  game.Wait(1);
}

const Rows<Scene> SandboxScenes{
    {"sandbox_ad", [](Driver& game) { ShowAdFor(game, 1.2); }},
    {"sandbox_ad_watched", [](Driver& game) { ShowAdFor(game, 4); }},
    {"sandbox_store", OfferGems},
};

}  // namespace
}  // namespace bw::gallery
