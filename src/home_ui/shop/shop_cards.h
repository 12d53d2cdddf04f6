// The cards that the shop window is made of. They are passive: the shop's services fill them and answer their buttons.
#pragma once

#include <string_view>

#include "economy/shop/shop_records.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/wallet/currency_data.h"
#include "ui/kit/kit.h"

namespace bw::UI {

// How each kind of chest looks, wherever it is shown.
struct ChestLook {
  static const ChestLook& Of(Game::ShopChestType chestType);

  const char* Skin;
  const char* NameTerm;
  Color Light;
};

// Buys chests: for a price in gems, or for "keys held/keys needed".
class ChestPriceButton final : public Component {
 public:
  explicit ChestPriceButton(ui::Builder button);

  void SetPrice(const Core::CurrencyData& price, std::int64_t balance);
  void SetCount(int count);
  Event<>& Clicked() const { return _button->Clicked; }

  // A price in gems is written "2.2K" in place of "2200".
  bool ShortensPrice = false;

 private:
  Ref<ui::Button> _button;
  Ref<ui::Image> _icon;
  Ref<ui::Label> _caption, _price;
};

// Converts to a `ChestPriceButton`.
ui::Builder ChestButton(ui::Builder parent, int count);

// Every card has every button, hidden until the service shows those that its chest uses.
class ShopChestElement final : public Component {
 public:
  void ShowAds(bool available, int viewsLeft);

  Ref<ChestPriceButton> OpenX1, OpenX10, GemOpenX1, GemOpenX10;
  Ref<ui::Button> FreeOpen, WatchAd, InfoButton;
  Ref<ui::Label> FreeTimer, WatchAdChestNumber, GuaranteeText, Description;
  Ref<Node> Notification;
};

ui::Builder ChestCard(ui::Builder parent, Game::ShopChestType chestType);

class ShopCurrencyOffer final : public Component {
 public:
  // For a free pack.
  void ShowAds(bool available, int viewsLeft);

  Ref<ui::Button> BuyButton;
  Ref<ui::Label> Amount;
  Ref<ui::Label> Price;  // only on a paid pack, and the next two only on a free one
  Ref<ui::Label> NotificationCount;
  Ref<Node> Bought;
};

// These convert to a `ShopCurrencyOffer`. A pack without a `priceIcon` costs money.
ui::Builder PackCard(ui::Builder parent, std::string_view picture, std::string_view currency,
                     std::string_view priceIcon);
ui::Builder FreePackCard(ui::Builder parent, std::string_view picture, std::string_view currency);
// The same as a strip across the page.
ui::Builder FreePackStrip(ui::Builder parent, std::string_view picture, std::string_view currency);

}  // namespace bw::UI
