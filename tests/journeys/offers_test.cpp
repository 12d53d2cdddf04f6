// Offers from their trigger to their grant, through the sandbox store.
#include <fstream>

#include "drive/board_steps.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/json/serialize.h"
#include "engine/platform/clock.h"
#include "home_ui/offers/offer_countdown.h"
#include "platform/local/sandbox_store.h"
#include "services/ads/advertising_controller.h"
#include "state/config/configurator.h"
#include "support/shop_test.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

class Offering : public ShopTest {
 protected:
  void BeginAfterFourLosses() {
    Begin({}, [](Core::UserData& user) {
      user.GameData->LoseInRow = 4;
      std::erase(user.OffersSave->ShownOffers, "second_wind");
    });
  }

  static std::set<std::string> LevelOffersOnSale() {
    std::set<std::string> ids;
    for (const auto& offer : Offers().ShopOffersModel.Offers()) {
      if (offer->OfferType == OfferType::LevelOffer) ids.insert(offer->Id);
    }
    return ids;
  }

  void Decline(const std::string& window) {
    game.Until(window);
    game.Tap(window + "/Close");
    game.UntilGone(window);
  }
};

TEST_F(Offering, NewOffersPopUpOnceEachAndStayOnSale) {
  Begin({}, [](Core::UserData& user) { user.OffersSave->ShownOffers.clear(); });
  Decline("MetaAdsFreeOfferWindow");
  for (const char* island : {"2", "4"}) {
    game.Until("MetaOfferWindow");
    EXPECT_EQ(game.TextOf("MetaOfferWindow/Description"), Format("A gift for relighting island {0}.", island));
    Decline("MetaOfferWindow");
  }
  game.Wait(10);
  EXPECT_FALSE(game.IsVisible("Showcase"));

  Restart();
  game.Wait(10);
  EXPECT_FALSE(game.IsVisible("Showcase"));

  OpenShop("Offers");
  PayAndCollect("island_2/Buy");
  EXPECT_EQ(Balance(Currency::Gems), 400);
  EXPECT_EQ(ItemCount(), 1);
  EXPECT_FALSE(game.IsVisible("island_2"));

  Restart();
  EXPECT_EQ(LevelOffersOnSale(), std::set<std::string>{"island_4"}) << "a bought level offer never returns";
}

// The trigger counts the islands relit. The win that relights an island brings the offer that names it, and no other
// island's; those of the islands relit before are on sale already, and a declined one is found in the shop.
TEST_F(Offering, RelightingAnIslandBringsItsOwnOfferAndNoOther) {
  std::map<int, std::string> offerOf;
  for (const OfferConfig& offer : FromJson<OffersConfig>(ReadTextAsset("offers")).Offers) {
    if (offer.Type == OfferType::LevelOffer) offerOf[offer.Level] = offer.Id;
  }
  const auto onSale = [&](int islands) {
    std::set<std::string> ids;
    for (const auto& [island, id] : offerOf) {
      if (island <= islands) ids.insert(id);
    }
    return ids;
  };

  // A player who has relit none is taken into the first island's run without coming home.
  for (int island = 2, islands = 2; island <= islands; ++island) {
    SCOPED_TRACE(island);
    drive::ReachHome(game, island - 1, [&](Core::UserData& user) {
      for (const auto& [later, id] : offerOf) {
        if (later >= island) std::erase(user.OffersSave->ShownOffers, id);
      }
    });
    islands = static_cast<int>(Resolve<Core::IConfigurator>().Content().Locations.size());
    EXPECT_FALSE(game.IsVisible("MetaOfferWindow"));
    EXPECT_EQ(LevelOffersOnSale(), onSale(island - 1));

    game.Tap("PlayButton/Start");
    drive::ReachDice(game);
    Resolve<UI::ViewManager>().Show(UI::Window::CoreCompletedWindow, std::pair(true, true));
    game.Tap("CoreCompletedWindow/Continue");
    drive::SettleAtHome(game);
    // What the island has opened is shown first, and after the last the end of the game.
    double quietSince = game.Seconds();
    game.Until(
        [&] {
          if (Resolve<UI::ViewManager>().IsShowingAnyWindow()) quietSince = game.Seconds();
          for (const char* close : {"OpenIconWindow/Continue", "MechanicInfoWindow/Close", "CompleteGameWindow/Close"})
            game.TryTap(close);
          return game.IsVisible("MetaOfferWindow") || game.Seconds() - quietSince > 3;
        },
        "the island's offer");
    EXPECT_EQ(game.IsVisible("MetaOfferWindow"), offerOf.contains(island));
    EXPECT_EQ(LevelOffersOnSale(), onSale(island));
    if (game.IsVisible("MetaOfferWindow")) {
      EXPECT_EQ(game.TextOf("MetaOfferWindow/Description"), Format("A gift for relighting island {0}.", island));
      // Declined, it waits in the shop.
      Decline("MetaOfferWindow");
      OpenShop("Offers");
      EXPECT_TRUE(game.IsVisible(offerOf.at(island)));
    }
  }
}

// Its trigger counts the islands relit, as an island offer's does: it comes with the third.
TEST_F(Offering, TheAdsFreeOfferComesWithTheThirdIslandRelit) {
  for (const int relit : {2, 3}) {
    SCOPED_TRACE(relit);
    drive::ReachHome(game, relit, [](Core::UserData& user) {
      std::erase(user.OffersSave->ShownOffers, AdsFreeOfferModel::AdsFreeOfferId);
    });
    game.Wait(5);
    EXPECT_EQ(game.IsVisible("MetaAdsFreeOfferWindow"), relit == 3);
  }
}

TEST_F(Offering, ATimedOfferKeepsItsIconUntilItRunsOut) {
  BeginAfterFourLosses();
  Decline("MetaOfferWindow");
  EXPECT_EQ(User().GameData->LoseInRow, 0);

  game.MoveClock(11 * Hour);
  Restart();
  EXPECT_TRUE(game.TextOf("second_wind/Timer").starts_with("00:59:"));
  game.Tap("MetaOffersPanel/second_wind");
  Decline("MetaOfferWindow");

  game.MoveClock(Hour);
  game.Step(2);
  EXPECT_FALSE(game.IsVisible("second_wind"));
}

TEST_F(Offering, ABoughtTimedOfferReturnsAfterItsCooldownAndThenOutlivesARestart) {
  BeginAfterFourLosses();
  game.Until("MetaOfferWindow");
  PayAndCollect("MetaOfferWindow/Buy");
  EXPECT_EQ(Balance(Currency::GoldKeys), 2);
  EXPECT_FALSE(game.IsVisible("MetaOfferWindow"));

  for (const bool isBack : {false, true}) {
    game.MoveClock(40 * Hour);
    Offers().TriggerOffers(TriggerType::PlayerLoseInRow, 4);
    Restart();
    EXPECT_EQ(game.IsVisible("second_wind"), isBack);
  }
}

// A clock far wrong may have left the end of a period years ahead. An offer's cooldown ends within its length from
// now; the paid period without ads reads as its length from now, and its end is kept for a clock that agrees.
TEST_F(Offering, APeriodSavedYearsAheadEndsWithinItsLength) {
  const DateTime lastSecondOf9999{253'402'300'799'000};
  Begin({}, [&](Core::UserData& user) {
    user.OffersSave->AdsFreeOfferDuration = lastSecondOf9999;
    user.OffersSave->ActiveOffers.push_back(AdsFreeOfferModel::AdsFreeOfferId);
    user.OffersSave->OfferCooldowns["second_wind"] = lastSecondOf9999;
  });
  EXPECT_TRUE(game.TextOf("ads_free_offer/Timer").starts_with("29d 23:5"));

  for (const bool isBack : {false, true}) {
    game.MoveClock(40 * Hour);
    Offers().TriggerOffers(TriggerType::PlayerLoseInRow, 4);
    Restart();
    EXPECT_EQ(game.IsVisible("second_wind"), isBack);
  }
  game.MoveClock(30 * 24 * Hour);
  Restart();
  EXPECT_TRUE(Resolve<Core::IAdvertisingController>().IsSkippingAds());
  EXPECT_TRUE(game.TextOf("ads_free_offer/Timer").starts_with("29d 23:5"));
  EXPECT_EQ(User().OffersSave->AdsFreeOfferDuration, lastSecondOf9999);
}

// One start with the clock wrong, back or ahead, costs the paid period without ads no day: once the clock is right
// again it ends where it did. Set back further than a clock is set by hand, it still runs, a length from now.
TEST_F(Offering, AStartOnAWrongClockKeepsThePaidEndOfThePeriodWithoutAds) {
  constexpr int Day = 24 * Hour;
  constexpr int64_t PeriodMilliseconds = 30LL * Day * 1000;
  Begin();
  game.Tap("MetaOffersPanel/ads_free_offer");
  PayAndCollect("MetaAdsFreeOfferWindow/Buy");
  const auto left = [] { return Offers().FindOffer(AdsFreeOfferModel::AdsFreeOfferId)->MillisecondsLeft(); };
  const auto end = [&] { return Resolve<IClock>().UnixMilliseconds() + left(); };
  const int64_t paidEnd = end();

  for (const int shift : {-Day, -3 * Day, -365 * Day, 365 * Day}) {
    SCOPED_TRACE(shift / Day);
    game.MoveClock(shift);
    Restart();
    EXPECT_EQ(Resolve<Core::IAdvertisingController>().IsSkippingAds(), shift < 0);
    if (shift < -Day) EXPECT_GT(left(), PeriodMilliseconds - Hour * 1000);

    game.MoveClock(-shift);
    Restart();
    EXPECT_EQ(end(), paidEnd);
    EXPECT_TRUE(Resolve<Core::IAdvertisingController>().IsSkippingAds());
  }
}

TEST_F(Offering, AdsFreeSkipsAdsForItsPeriod) {
  Begin();
  game.Tap("MetaOffersPanel/ads_free_offer");
  PayAndCollect("MetaAdsFreeOfferWindow/Buy");
  EXPECT_EQ(Balance(Currency::Gems), 500);

  Restart();
  EXPECT_TRUE(game.TextOf("ads_free_offer/Timer").starts_with("29d 23:5"));
  OpenShop("Currency");
  game.Tap("FreeGems/WatchAd");
  Collect();
  EXPECT_EQ(Balance(Currency::Gems), 520);

  game.Tap("ShopWindow/OffersTab");
  EXPECT_FALSE(game.IsVisible("AdsFreeOffer"));
  game.MoveClock(30 * 24 * Hour);
  game.Until("AdsFreeOffer", 1);

  Restart();
  EXPECT_FALSE(Resolve<Core::IAdvertisingController>().IsSkippingAds());
}

TEST_F(Offering, OnePurchaseRunsAtATimeAndAFailedOneFreesTheWay) {
  Begin();
  const auto offer = Offers().FindOffer("island_2");
  const Task<bool> first = Offers().BuyOffer(offer);
  EXPECT_FALSE(Offers().BuyOffer(offer).Result());
  game.Tap("StoreSheet/Cancel");
  game.Wait(1);
  EXPECT_FALSE(first.Result());

  const Task<bool> second = Offers().BuyOffer(offer);
  Resolve<SandboxStore>().Disconnect("unplugged");
  game.Step();
  EXPECT_FALSE(second.Result());

  const auto errors = game.TakeErrors();
  for (const char* ending : {"by reason: UserCancelled", "by reason: "})
    EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& line) { return line.ends_with(ending); })) << ending;
}

TEST_F(Offering, AnOfferDeliveredDuringStartUpIsGrantedOnce) {
  Begin();
  game.Restart([&] {
    std::ofstream(game.Folder() / "store_orders.json")
        << R"({"OrderCount": 1, "Unconfirmed": [{"TransactionId": "paid", "ProductId": "offer_island_2"}]})";
  });
  for (int start = 0; start < 2; ++start) {
    game.Wait(10);
    EXPECT_EQ(Balance(Currency::Gems), 400);
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_EQ(LevelOffersOnSale(), std::set<std::string>{"island_4"});
    game.Restart();
  }
}

TEST_F(Offering, ThePeriodLeftIsWrittenInItsLargestUnit) {
  Begin();
  const std::pair<double, const char*> cases[]{{60, "2 d"},  {84, "4 d"},     {13, "1 d"}, {11, "11 h"},
                                               {1.5, "2 h"}, {0.5, "30 min"}, {0, "1 min"}};
  for (const auto& [hours, text] : cases)
    EXPECT_EQ(UI::AdsFreeOffersTimeFormatter::Format(static_cast<int64_t>(hours * Hour * 1000)), text);
}

}  // namespace
}  // namespace bw::Game
