// The configuration file "iap_skus": every product that the game can sell, with its id in each store.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/json/record.h"
#include "engine/sdk/store_sdk.h"

namespace bw::Core {

struct StoreSku {
  std::string Sku;
  bool Enabled = false;

  BW_RECORD(Sku, Enabled);
};

struct ProductInfo {
  std::string Id;
  OrderedMap<AppStore, StoreSku> StoreSkuMap;
  bw::ProductType ProductType = bw::ProductType::Consumable;

  BW_RECORD(Id, StoreSkuMap, ProductType);
};

struct IAPSkusModel {
  std::vector<ProductInfo> Products;

  BW_RECORD(Products);
};

}  // namespace bw::Core
