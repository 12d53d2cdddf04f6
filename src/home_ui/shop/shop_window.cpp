/*
 * Builds the shop's three tabs and moves between and within them. BuildShopWindow makes a block
 * per tab and stores the cards in the window's public fields, which must be filled before the
 * window is shown, since Show hands the window to three services; Hide disposes of them in the
 * same order. ShowTab switches the page and resets the scroll, so centring on a card has to come
 * after it.
 */
#include "home_ui/shop/shop_window.h"

#include "economy/shop/currency_shop_service.h"
#include "economy/shop/shop_chests_service.h"
#include "economy/shop/shop_window_service.h"
#include "home_ui/offers/offer_cards.h"

namespace bw::UI {
namespace {

using Game::ShopChestType;
using Game::ShopWindowTab;

constexpr int GemPacks = 6, GoldPacks = 2;
// Three columns give the six gem packs two full rows, and the free gold pack fills one row with
// the two paid ones.
constexpr ui::GridOptions PackGrid{.cell = {328, 470}, .gap = {16, 16}, .columns = 3};

void BuildOffers(ShopWindow& view, ui::Builder block) {
  view.AdsFreeOffer = AdsFreeCard(block);
  view.ShopOfferBlock = block.Column({.gap = theme::Gap}).Named("LevelOffers");

  const auto empty = block.Column({.gap = theme::Gap, .padding = {120, 200}}).Named("NoOffers");
  empty.Image("offer_supplies").Size(380);
  kit::Text(empty, "shop_no_offers", theme::LightBody);
  view.EmptyOfferBlock = empty;
}

void BuildChests(ShopWindow& view, ui::Builder block) {
  // The Rune chest has a look but no card, so Chests has no entry for it and at() would throw.
  for (const ShopChestType chestType : {ShopChestType::Common, ShopChestType::Rare, ShopChestType::Epic}) {
    view.Chests[chestType] = ChestCard(block, chestType);
  }
}

void BuildCurrency(ShopWindow& view, ui::Builder block) {
  kit::Divider(block, "resourceWindow_gems");
  view.GemFreeOffer = FreePackStrip(block, "pack_gems_1", "Gems").Named("FreeGems");
  const auto gems = block.Grid(PackGrid);
  for (int size = 1; size <= GemPacks; ++size) {
    // Packs are numbered from 1 but stored from 0: "pack_gems_1" is GemOffers[0].
    view.GemOffers.push_back(PackCard(gems, Format("pack_gems_{0}", size), "Gems", {}).Named(Format("Gems{0}", size)));
  }

  kit::Divider(block, "resourceWindow_gold");
  const auto gold = block.Grid(PackGrid);
  view.GoldFreeOffer = FreePackCard(gold, "pack_gold_0", "Gold").Named("FreeGold");
  for (int size = 1; size <= GoldPacks; ++size) {
    view.GoldOffers.push_back(
        PackCard(gold, Format("pack_gold_{0}", size), "Gold", "Gems").Named(Format("Gold{0}", size)));
  }
}

}  // namespace

// Runes and scrolls lead to the chests. Keys and energy give NoOffset, and a currency without a
// case throws, so a new one has to be added here.
ShopWindow::Offset ShopWindow::OffsetOf(Core::CurrencyData::Types currency) {
  switch (currency) {
    using enum Core::CurrencyData::Types;
    case Hard: return Offset::Gold;
    case Gems: return Offset::Gems;
    case Runes:
    case Scrolls: return Offset::CommonChest;
    case SilverKeys:
    case GoldKeys:
    case Energy: return Offset::NoOffset;
    default: throw std::out_of_range("Types");
  }
}

// The window is filled first, so that it never appears blank, and does not wait for the store's prices.
Task<> ShopWindow::Show() {
  _service->Init(*this);
  _chestsService->Init(*this);
  _currencyService->Init(*this);
  return BaseUIController::Show();
}

Task<> ShopWindow::Hide() {
  _service->Dispose();
  _chestsService->Dispose();
  _currencyService->Dispose();
  return BaseUIController::Hide();
}

void ShopWindow::SnapToOffset(Offset offset) {
  // Stored first because the service's call takes no argument, which leaves this field as the way
  // to pass the offset on. Gold sits below the gems on the same tab, so it gets a further scroll,
  // last of all.
  OffsetOnOpen = offset;
  _service->SnapToOffset();
  if (offset == Offset::Gold) SnapTo(*GoldFreeOffer);
}

void ShopWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  std::vector<Ref<Node>> blocks;
  for (const auto& [tab, block] : TabBlocks) blocks.push_back(block);
  SetPages(std::move(blocks));
}

// The enum's value doubles as the tab's index, so its order must match the names given to
// kit::Tabs. Layouts are rebuilt before the scroll is set, so that the position applies to the new
// page's height.
void ShopWindow::ShowTab(ShopWindowTab tab) {
  Tabs->Select(static_cast<int>(tab));
  ShowPage(TabBlocks.at(tab));
  ui::RectTransform::RebuildLayouts();
  ScrollRect->SetNormalizedPosition(1);
}

// A hidden element is passed over and the scroll stays where it is.
void ShopWindow::SnapTo(const Component& element) {
  if (element.IsActiveAndEnabled()) ScrollRect->CenterOn(element.GetNode().Get<ui::RectTransform>());
}

// Unknown names give null. The free chest's button is returned even while hidden; then nothing
// scrolls.
Node* ShopWindow::GetTutorialElement(const std::string& elementName) {
  if (elementName == "chest_shop") return &TabButton(ShopWindowTab::Chests);
  if (elementName != "common_chest") return nullptr;

  const ui::Button& freeOpen = *Chests.at(ShopChestType::Common)->FreeOpen;
  SnapTo(freeOpen);
  return &freeOpen.GetNode();
}

void BuildShopWindow(ShopWindow& view, ui::Builder& ui) {
  const auto page = kit::Page(ui);
  view.Tabs = kit::Tabs(page, {"shop_tab_offers", "shop_tab_chests", "shop_tab_currency"});

  const auto scroll = page.Scroll({.padding = {0, theme::SmallGap, 0, theme::LargeGap}});
  view.ScrollRect = scroll;

  // The first pair spells out the type for the rest, so the three builders must share one
  // signature. The tabs must exist by now, as TabButton looks them up.
  for (const auto& [tab, build] : {std::pair{ShopWindowTab::Offers, &BuildOffers},
                                   {ShopWindowTab::Chests, &BuildChests},
                                   {ShopWindowTab::Currency, &BuildCurrency}}) {
    const auto button = ui::Builder(view.TabButton(tab)).Named(EnumName(tab) + "Tab");
    view.TabNotifications[tab] = kit::Badge(button).Hidden();

    const auto block = scroll.Content().Column({.gap = theme::Gap}).Named(EnumName(tab) + "Block");
    view.TabBlocks[tab] = block;
    build(view, block);
  }
}

}  // namespace bw::UI
