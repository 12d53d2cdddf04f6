// Offers from their trigger to their grant, through the sandbox store.
#include <fstream>

#include "home_ui/offers/offer_countdown.h"
#include "platform/local/sandbox_store.h"
#include "services/ads/advertising_controller.h"
#include "support/shop_test.h"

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

  void Decline(const std::string& window) {
    game.Until(window);
    game.Tap(window + "/Close");
    game.UntilGone(window);
  }
};

TEST_F(Offering, NewOffersPopUpOnceEachAndStayOnSale) {
  Begin({}, [](Core::UserData& user) { user.OffersSave->ShownOffers.clear(); });
  Decline("MetaAdsFreeOfferWindow");
  Decline("MetaOfferWindow");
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
  EXPECT_TRUE(Offers().ShopOffersModel.Offers().empty()) << "a bought level offer never returns";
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

// A clock far wrong may have left the end of a period years ahead: it ends within the period's length from now.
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
  EXPECT_FALSE(Resolve<Core::IAdvertisingController>().IsSkippingAds());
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
    EXPECT_TRUE(Offers().ShopOffersModel.Offers().empty());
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
