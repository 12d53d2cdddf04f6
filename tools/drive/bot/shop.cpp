// Opens the chests that cost neither money nor an ad, and declines every offer.
#include "drive/bot.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_records.h"
#include "engine/platform/screen.h"
#include "progression/mechanics/mechanic_type.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"

namespace bw::drive {
namespace {

using Currency = Core::CurrencyData::Types;

// The button of the next chest to open, if there is one. Gems are saved up for the gold chest.
std::optional<std::string> NextChest() {
  const Core::UserData& user = Resolve<Core::IUserController>().User();
  const auto& open = *user.OpenMechanicsData;
  if (!open.Contains(Game::MechanicType::Shop) || !open.Contains(Game::MechanicType::Equip)) return std::nullopt;

  const auto held = [&](Currency currency) { return user.UserCurrencyData->GetValue(currency); };
  const int goldChestPrice = Resolve<Core::IConfigsController>().SystemModel().ShopModel->EpicChest.GemX1Price;

  if (Resolve<Game::ShopController>().CalculateFreeCommonChest()) return "CommonChest/FreeOpen";
  if (held(Currency::SilverKeys) >= 10) return "RareChest/OpenX10";
  if (held(Currency::SilverKeys) > 0) return "RareChest/OpenX1";
  if (held(Currency::GoldKeys) > 0) return "EpicChest/OpenX1";
  if (held(Currency::Gems) >= goldChestPrice) return "EpicChest/GemOpenX1";
  return std::nullopt;
}

// A patient player opens a few chests between two runs, however many more he could pay for.
constexpr int ChestsBetweenRuns = 20;
int& OpenedSinceTheLastRun(const Bot& bot) {
  static const Bot* counted = nullptr;
  static int runs = 0, opened = 0;
  if (counted != &bot || runs != bot.Score.Runs) {
    counted = &bot;
    runs = bot.Score.Runs;
    opened = 0;
  }
  return opened;
}

bool GoShopping(Bot& bot) {
  if (!NextChest() || OpenedSinceTheLastRun(bot) >= ChestsBetweenRuns || bot.Game.IsVisible("ShopWindow") ||
      !bot.Game.TryTap("MetaBottomPanel/ShopTab"))
    return false;
  bot.Game.Wait(1);
  return true;
}

bool OpenChest(Bot& bot) {
  const auto chest = NextChest();
  if (!chest || OpenedSinceTheLastRun(bot) >= ChestsBetweenRuns || bot.Game.IsVisible("ChestWindow")) return false;
  if (!bot.Game.IsVisible("ChestsBlock")) return bot.Game.TryTap("ShopWindow/ChestsTab");
  if (bot.Game.TryTap(*chest)) {
    ++OpenedSinceTheLastRun(bot);
    return true;
  }

  // On a short screen the last card's buttons lie below the fold.
  const Vec2 middle = Screen::Size() / 2;
  bot.Game.Drag(middle, middle - Vec2{0, middle.y / 4});
  return true;
}

const Rows<Behaviour> ShopBehaviours{
    {"MetaNotEnoughResourcesPanel", Urgency::Overlay, TapFirstOf({"MetaNotEnoughResourcesPanel/Close"})},
    {"MetaChestInfoPanel", Urgency::Window, TapFirstOf({"MetaChestInfoPanel/Close"})},
    {"MetaOfferWindow", Urgency::Window, TapFirstOf({"MetaOfferWindow/Close"})},
    {"MetaAdsFreeOfferWindow", Urgency::Window, TapFirstOf({"MetaAdsFreeOfferWindow/Close"})},
    {"ChestWindow", Urgency::Window, TapFirstOf({"ChestWindow/Close"})},
    {"ShopWindow", Urgency::Window, OpenChest},
    {"MetaBottomPanel", Urgency::Errand, GoShopping},
};

}  // namespace
}  // namespace bw::drive
