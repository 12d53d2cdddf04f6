// The Shop tab of the home screen: offers, chests and currency packs. Three services fill it and answer its buttons.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "home_ui/shop/shop_cards.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class CurrencyShopService;
class ShopChestsService;
class ShopWindowService;
}  // namespace bw::Game

namespace bw::UI {

class AdsFreeOfferView;

class ShopWindow final : public BaseUIController, public Game::ITutorialWindowTarget {
 public:
  // Where another feature wants the shop to open.
  enum class Offset { NoOffset, Gems, Gold, CommonChest };
  // Where a currency is to be had.
  static Offset OffsetOf(Core::CurrencyData::Types currency);

  Task<> Show() override;
  Task<> Hide() override;

  void SnapToOffset(Offset offset);
  void ShowTab(Game::ShopWindowTab tab);
  Node& TabButton(Game::ShopWindowTab tab) const { return Tabs->Tab(static_cast<int>(tab)).GetNode(); }
  void ShowTabNotification(Game::ShopWindowTab tab, bool shown) { SetActive(TabNotifications.at(tab), shown); }

  // "chest_shop" is the Chests tab, and "common_chest" the free chest's button, scrolled into view.
  Node* GetTutorialElement(const std::string& elementName) override;

  Offset OffsetOnOpen = Offset::NoOffset;

  Ref<kit::TabsView> Tabs;
  Ref<ui::ScrollView> ScrollRect;
  std::map<Game::ShopWindowTab, Ref<Node>> TabBlocks, TabNotifications;

  Ref<AdsFreeOfferView> AdsFreeOffer;
  Ref<Node> ShopOfferBlock, EmptyOfferBlock;
  std::map<Game::ShopChestType, Ref<ShopChestElement>> Chests;
  Ref<ShopCurrencyOffer> GemFreeOffer, GoldFreeOffer;
  std::vector<Ref<ShopCurrencyOffer>> GemOffers, GoldOffers;

 private:
  void PrepareLinks() override;
  void SnapTo(const Component& element);

  Inject<Game::ShopWindowService> _service;
  Inject<Game::ShopChestsService> _chestsService;
  Inject<Game::CurrencyShopService> _currencyService;
};

void BuildShopWindow(ShopWindow& view, ui::Builder& ui);

}  // namespace bw::UI
