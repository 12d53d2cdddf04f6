/*
 * Builds the shop's chest and currency cards and holds the small components that change them
 * afterwards. Each builder makes the nodes, adds a component to the card and stores references to
 * the parts in it; the functions return the builder, from which callers take that component. Texts
 * and visibility that depend on the player start blank or hidden and are set later through the
 * component's methods and fields. ChestLooks is the one table from which a chest's skin, name and
 * colour are taken.
 */
#include "home_ui/shop/shop_cards.h"

#include "economy/shop/chest_window_service.h"
#include "engine/rig/rig.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "ui/rewards/reward_tile.h"

namespace bw::UI {
namespace {

using Game::ShopChestType;

const std::map<ShopChestType, ChestLook> ChestLooks{
    {ShopChestType::Common, {"simple", "chest_type_iron", theme::Lime}},
    {ShopChestType::Rare, {"rare", "chest_type_silver", theme::Sky}},
    {ShopChestType::Epic, {"gold", "chest_type_gold", theme::Gold}},
    {ShopChestType::Rune, {"rune", "chest_type_rune", theme::Violet}},
};

constexpr float ChestButtonHeight = 160;

// Adds the ShopCurrencyOffer to the card, so it has to run before anything that gets that
// component, such as AddFreeButton or the rest of PackCard. The glow is 1.25 times the picture,
// 287.5 for a size of 230, and is made first so that it lies behind. Any currency but "Gems" glows
// gold.
ui::Builder Pack(ui::Builder card, ui::Builder frame, std::string_view picture, std::string_view currency, float size) {
  kit::Glow(frame, size * 1.25f, (currency == "Gems" ? theme::Violet : theme::Gold).WithAlpha(0.75f));
  frame.Image(picture).Size(size);
  card.Add<ShopCurrencyOffer>().Amount = kit::Amount(card, currency).Named("Contents").Find("Amount");
  return card;
}

ui::Builder TallPack(ui::Builder parent, kit::Surface surface, std::string_view picture, std::string_view currency) {
  const auto card = kit::Panel(parent, surface);
  return Pack(card, card.Box("Picture").Height(190), picture, currency, 230);
}

ui::Builder AddFreeButton(ui::Builder card) {
  auto& view = card.Get<ShopCurrencyOffer>();
  const auto button = kit::AdButton(card, "shop_free").Named("WatchAd").MinSize(0, 0).Width(280);
  view.BuyButton = button;
  view.NotificationCount = kit::Badge(button).Find("Count");

  // Looks like a button but only tells that the free pack is used up, so it takes no taps. ShowAds
  // swaps it with the real button.
  const auto usedUp = kit::Button(card, "shop_tomorrow", kit::Disabled).Named("Bought").MinSize(0, 0).Width(280);
  usedUp.Hidden().Get<ui::Button>().SetInteractable(false);
  view.Bought = usedUp;
  return card;
}

}  // namespace

// The reference points into a constant table and may be kept. A type without an entry makes at()
// throw.
const ChestLook& ChestLook::Of(ShopChestType chestType) { return ChestLooks.at(chestType); }

// The caption is the button's own label, while the icon and price are children found by name, so
// the button must come from a builder that names them "Icon" and "Price".
ChestPriceButton::ChestPriceButton(ui::Builder button)
    : _button(button), _icon(button.Find("Icon")), _caption(button), _price(button.Find("Price")) {}

// Gems show the price alone, and the balance is ignored. Other currencies show what is held
// against what is needed: 3 keys with a price of 10 give "3/10". ShortensPrice therefore affects
// gem prices only.
void ChestPriceButton::SetPrice(const Core::CurrencyData& price, std::int64_t balance) {
  const bool inGems = price.type == Core::CurrencyData::Types::Gems;
  _icon->SetSprite(CurrencyIcon(price.type));
  const std::string amount = ShortensPrice ? Core::DigitExtensions::FormatNumber(price.Value()) : ToText(price.Value());
  _price->SetText(inGems ? amount : Format("{0}/{1}", balance, price.Value()));
  kit::SetStyle(*_button, inGems ? kit::Gold : kit::Blue);
}

void ChestPriceButton::SetCount(int count) { _caption->SetText(Localize("chests_open", count)); }

ui::Builder ChestButton(ui::Builder parent, int count) {
  // The raw "x" is a filler that skips localization; SetCount replaces it straight away.
  const auto button = kit::PriceButton(parent, "Gems", kit::Raw("x")).Height(ChestButtonHeight);
  button.Add<ChestPriceButton>(button).SetCount(count);
  return button;
}

void ShopChestElement::ShowAds(bool available, int viewsLeft) {
  SetActive(WatchAd, available);
  WatchAdChestNumber->SetText(ToText(viewsLeft));
}

// Lays out the chest on its stand to the left, with the name, contents, guarantee and a row of
// buttons to the right. The look supplies the rays, the skin and the name's colour, so the chest
// matches its opening show.
ui::Builder ChestCard(ui::Builder parent, ShopChestType chestType) {
  const ChestLook& look = ChestLook::Of(chestType);
  const auto card = kit::PanelRow(parent, kit::Surface::Plate).Named(EnumName(chestType) + "Chest").Height(570);
  auto& view = card.Add<ShopChestElement>();

  const auto stand = card.Box("Stand").Width(330).GrowAcross();
  kit::Rays(stand, 480, look.Light.WithAlpha(0.55f)).Around(ui::Center, {0, 20});
  stand.Box("Chest").Around(ui::Center, {0, -110}).Scale(0.94f).Add<Rig>("chest").SetSkin(look.Skin);
  view.FreeTimer = stand.Label("", theme::SmallNumber.Sized(34)).Named("FreeTimer").Dock(ui::Bottom, 50).Hidden();
  view.InfoButton = kit::InfoButton(stand).At(ui::TopLeft);

  const auto details = card.Column({.gap = 6}).Grow().GrowAcross();
  kit::Text(details, look.NameTerm, theme::Title.Sized(66).Colored(look.Light));
  view.Description = details.Label("", theme::LightCaption.Sized(38)).Named("Contents").Grow();
  view.GuaranteeText = details.Label("", theme::Outlined).Named("Guarantee").Height(84);

  const auto buttons = details.Row({.gap = theme::SmallGap});
  // With no minimum size and the right to grow, whichever buttons are later shown share the row's
  // width between them; the hidden ones are there only to be switched on.
  const auto place = [](ui::Builder button, const char* name) {
    return button.Named(name).MinSize(0, 0).Height(ChestButtonHeight).Grow().Hidden();
  };
  constexpr int Bundle = Game::ChestWindowService::Bundle;
  view.FreeOpen = place(kit::Button(buttons, "shop_free"), "FreeOpen");
  view.OpenX1 = place(ChestButton(buttons, 1), "OpenX1");
  view.GemOpenX1 = place(ChestButton(buttons, 1), "GemOpenX1");
  view.OpenX10 = place(ChestButton(buttons, Bundle), "OpenX10");
  view.GemOpenX10 = place(ChestButton(buttons, Bundle), "GemOpenX10");
  // Follows the assignments above because it writes through both references. Only the Epic chest's
  // gem buttons shorten their prices.
  view.GemOpenX1->ShortensPrice = view.GemOpenX10->ShortensPrice = chestType == ShopChestType::Epic;
  const auto ad = place(kit::AdButton(buttons, "shop_free"), "WatchAd");
  view.WatchAd = ad;
  view.WatchAdChestNumber = kit::Badge(ad).Find("Count");
  view.Notification = kit::Badge(card).Around(ui::TopRight, {-24, -24});
  return card;
}

// The button and the "Bought" notice are never shown together. Both it and the count exist only
// after AddFreeButton, so a paid card must not get this call.
void ShopCurrencyOffer::ShowAds(bool available, int viewsLeft) {
  SetActive(BuyButton, available);
  SetActive(Bought, !available);
  NotificationCount->SetText(ToText(viewsLeft));
}

ui::Builder PackCard(ui::Builder parent, std::string_view picture, std::string_view currency,
                     std::string_view priceIcon) {
  const auto card = TallPack(parent, kit::Surface::Card, picture, currency);
  const auto button = kit::PriceButton(card, priceIcon, {}, priceIcon.empty() ? kit::Go : kit::Gold);
  auto& view = card.Get<ShopCurrencyOffer>();
  view.BuyButton = button.Named("Buy").MinSize(0, 0).Width(280);
  view.Price = button.Find("Price");
  // Stands in until the real price is written through Price.
  view.Price->SetText("...");
  return card;
}

ui::Builder FreePackCard(ui::Builder parent, std::string_view picture, std::string_view currency) {
  return AddFreeButton(TallPack(parent, kit::Surface::GoldCard, picture, currency));
}

ui::Builder FreePackStrip(ui::Builder parent, std::string_view picture, std::string_view currency) {
  const auto strip = kit::PanelRow(parent, kit::Surface::GoldCard);
  // The strip reserves a lower frame than the tall card, 130 against 190, and draws the picture at
  // 180 in place of 230.
  Pack(strip, strip.Box("Picture").Size(170, 130), picture, currency, 180);
  kit::Heading(strip, "shop_daily_gift").Grow();
  return AddFreeButton(strip);
}

}  // namespace bw::UI
