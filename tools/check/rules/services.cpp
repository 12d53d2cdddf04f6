// That every placement can show an ad, and that everything on sale is known to the store.
#include "check/content.h"
#include "economy/offers/offer_records.h"
#include "economy/shop/shop_records.h"
#include "engine/json/serialize.h"
#include "engine/platform/settings.h"
#include "services/ads/ad_state.h"
#include "services/purchases/iap_skus_model.h"

namespace bw::check {
namespace {

using namespace Core;

// Types declared before LoseRespawn may be absent from the config, and those from it onward must
// each have a placement. The order of the enum therefore decides what is demanded here: moving a
// value across LoseRespawn changes the rule for it.
void CheckPlacements(Content& content) {
  const auto& placements = content.Config.ADConfig->Placements;
  const auto types = content.ExpectUnique("advertising: Placements", placements, &AdPlacementData::Type);
  for (const AdPlacementType type : EnumValues<AdPlacementType>())
    if (type >= AdPlacementType::LoseRespawn) content.ExpectId("advertising: Placements", type, types, "placement");
  for (const auto& placement : placements) {
    // The cast gives null for other kinds of placement, so only an extra reward one is held to
    // having a reward.
    if (const auto extra = placement.As<ExtraRewardAdData>())
      content.Expect(extra->Reward && !extra->Reward->rewards.empty(), "advertising: " + extra->PlacementName,
                     "it has no reward");
  }
}

void CheckProducts(Content& content) {
  // The ids gathered here are what both the gem shop and the offers are held to.
  const auto& products = content.Config.IAPSkusModel->Products;
  const auto ids = content.ExpectUnique("iap_skus: Products", products, &ProductInfo::Id);
  for (const auto& pack : content.Config.ShopModel->GemShop.Offers)
    content.ExpectId("shop: GemShop.Offers", pack.ProductId, ids, "product");
  for (const auto& offer : content.Config.OffersConfig->Offers)
    content.ExpectId("offers: " + offer.Id, offer.StoreProductId, ids, "product");

  content.Read("sandbox_store", [&](const std::string& text) {
    const Json listings = Json::Parse(text, "sandbox_store");
    for (const ProductInfo& product : products) {
      // A product fails alike when it has no Google Play entry and when its Sku is no key of the
      // listings.
      const StoreSku* sku = product.StoreSkuMap.Find(AppStore::GooglePlay);
      content.Expect(sku && listings.Find(sku->Sku), "iap_skus: " + product.Id, "the store does not list it");
    }
    const JsonIn root(listings, "sandbox_store");
    for (const JsonIn& listing : root.Members()) {
      content.ExpectSprite(listing.Where() + ".Picture", listing.At("Picture").String());
      for (const char* words : {"TitleKey", "DescriptionKey"})
        content.ExpectTerm(listing.Where() + "." + words, listing.At(words).String());
    }
  });
}

void CheckSettings(Content& content) {
  // The Settings that come out are dropped, as the rule is only that the text can be turned into
  // them.
  content.Read("settings", [](const std::string& text) { FromJson<Settings>(text, "settings"); });
}

const Rows<Rule> ServiceRules{
    {"placements", CheckPlacements}, {"products", CheckProducts}, {"settings", CheckSettings}};

}  // namespace
}  // namespace bw::check
