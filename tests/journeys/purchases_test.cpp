// A paid order is granted exactly once, whatever happens to the game meanwhile.
#include <thread>

#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "home_ui/settings/player_settings.h"
#include "platform/local/sandbox_store.h"
#include "platform/posix/temp_folder.h"
#include "services/consent/gdpr_controller.h"
#include "services/purchases/purchase_delegate.h"
#include "services/purchases/purchase_service.h"
#include "state/player/user_controller.h"
#include "support/full_disk.h"
#include "support/journey_test.h"

namespace bw::Core {
namespace {

namespace fs = std::filesystem;

constexpr int GemsInPack = 100;

// These look the service up at each call and keep nothing, so a test can use them on both sides of
// a Restart.
IPurchaseService& Purchases() { return Resolve<IPurchaseService>(); }
UserData& User() { return Resolve<IUserController>().User(); }
std::int64_t Gems() { return User().UserCurrencyData->GetValue(CurrencyData::Types::Gems); }

// Needed after each start, a restart included: the consent answer is written first, then the store
// has to report itself ready. The two seconds more give what the start has set going time to
// settle before a balance is read.
void FinishStarting(drive::Driver& game) {
  Resolve<IPreferences>().SetString(AcceptPolicyKey, "Accept");
  game.Until([] { return Purchases().IsInitialized(); }, "the store");
  game.Wait(2);
}

class Buying : public JourneyTest {
 protected:
  // The balance is read once the start has settled, so the tests compare against it and not
  // against a fixed sum.
  Buying() {
    FinishStarting(game);
    gemsBefore = Gems();
  }
  // BuyOne leaves its task open while the sheet is up. The tap on the given button answers it, and
  // the result is read a second later, so this suits only purchases that end within that second.
  PurchaseResult Buy(const std::string& productId, std::string_view button) {
    const Task<PurchaseResult> result = Purchases().BuyOne(productId);
    game.Tap(button);
    game.Wait(1);
    return result.Result();
  }

  std::int64_t gemsBefore = 0;
};

TEST_F(Buying, ACancelledOrDeclinedPurchaseGrantsNothing) {
  EXPECT_EQ(Buy("bank_1", "StoreSheet/Cancel").Failed->FailureReason, PurchaseFailureReason::UserCancelled);
  // Set after the cancelled purchase, so that only the next one meets it: Buy is pressed, and the
  // payment itself is refused.
  Resolve<SandboxStore>().Faults.Payment = PurchaseFailureReason::PaymentDeclined;
  EXPECT_EQ(Buy("bank_1", "StoreSheet/Buy").State, PurchaseState::Failed);
  EXPECT_FALSE(game.IsVisible("StoreSheet"));
  EXPECT_EQ(Gems(), gemsBefore);
}

TEST_F(Buying, TheSheetShowsWhatIsOnSale) {
  for (const auto& [product, picture] : {std::pair{"bank_2", "pack_gems_2"}, {"offer_ads_free", "offer_ads_free"}}) {
    const Task<PurchaseResult> result = Purchases().BuyOne(product);
    game.Until("StoreSheet");
    const Node* shown = game.Find("StoreSheet/Picture");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Get<ui::Image>().Picture, GetSprite(picture)) << product;
    // Closes this product's sheet, or the next turn's wait would find it still up.
    game.Tap("StoreSheet/Cancel");
    game.Wait(1);
  }
}

// A store lists its goods in the player's language; the sandbox's spoke English to every player.
TEST_F(Buying, TheSheetListsTheGoodsInThePlayersLanguage) {
  const std::tuple<const char*, const char*, const char*> languages[]{
      {"en", "Parcel of Gems", "A small delivery of gems"},
      {"es-MX", "Paquete de gemas", "Una pequeña entrega de gemas"},
      {"pt", "Pacote de Gemas", "Uma pequena entrega de gemas"},
      {"ja", "ジェムの小包", "ジェムを少しお届け"},
  };
  for (const auto& [language, name, description] : languages) {
    // The language changes before the purchase begins, so the sheet opens with it already in
    // force.
    Resolve<UI::PlayerSettings>().ChangeLanguage(language);
    game.Wait(0.1);
    const Task<PurchaseResult> result = Purchases().BuyOne("offer_gems_small");
    game.Until("StoreSheet");
    // The text on show may carry marks for line breaking that the expected words lack, so they are
    // taken out before comparing.
    EXPECT_EQ(WithoutBreakMarks(game.TextOf("StoreSheet/Name")), name) << language;
    EXPECT_EQ(WithoutBreakMarks(game.TextOf("StoreSheet/Description")), description) << language;
    game.Tap("StoreSheet/Cancel");
    game.Wait(1);
  }
}

TEST_F(Buying, AnOrderThatTheStoreCannotKeepFailsAndLeavesNobodyWaiting) {
  // Stays full until the test ends, so it covers the whole purchase.
  const FullDisk full;
  EXPECT_EQ(Buy("bank_1", "StoreSheet/Buy").State, PurchaseState::Failed);
  EXPECT_EQ(Gems(), gemsBefore);
}

TEST_F(Buying, ADisconnectionFailsWhatWaits) {
  // Nobody answers the sheet, so this purchase is still open when the store goes. The one begun
  // afterwards fails without a frame being run.
  const Task<PurchaseResult> waiting = Purchases().BuyOne("bank_1");
  Resolve<SandboxStore>().Disconnect("gone");
  EXPECT_EQ(waiting.Result().State, PurchaseState::Failed);
  EXPECT_EQ(Purchases().BuyOne("bank_2").Result().State, PurchaseState::Failed);
  EXPECT_FALSE(Purchases().Restore());
}

TEST_F(Buying, AnOrderIsGrantedWhenItIsPaidAndNotAgain) {
  // Calling the store's own signal hands over an order directly, with no sheet and no tap.
  const auto& deliver = Resolve<SandboxStore>().PurchasePending;
  // No receipt yet, so the first delivery ends the wait as Pending and grants nothing.
  Order order{.TransactionId = "late", .Cart = {{.Definition = {.Id = "TestId"}}}};
  const Task<PurchaseResult> waiting = Resolve<IPurchaseModel>().AddWaitingPurchaseOne("TestId");
  deliver(order);
  EXPECT_EQ(waiting.Result().State, PurchaseState::Pending);
  EXPECT_EQ(Gems(), gemsBefore);

  // A long history of granted orders, "0" to "999", for the new one to join.
  for (int i = 0; i < 1000; ++i) User().ProcessedTransactionIds.push_back(ToText(i));
  order.Receipt = "paid";
  deliver(order);
  // The same transaction id again: the balance rises by 10 once, not by 20.
  deliver(order);
  EXPECT_EQ(Gems(), gemsBefore + 10);

  game.Restart();
  FinishStarting(game);
  // The 1000 ids and "late" make 1001. The oldest hundred, "0" to "99", are dropped, which leaves
  // 901 beginning at "100", and the newest is kept.
  EXPECT_EQ(User().ProcessedTransactionIds.size(), 901);
  EXPECT_EQ(User().ProcessedTransactionIds.front(), "100");
  EXPECT_EQ(User().ProcessedTransactionIds.back(), "late");
}

// A copy of the game's folder is what a process that was killed in that frame would have left.
TEST(Interrupted, AnOrderIsGrantedOnceWhereverTheGameIsKilled) {
  constexpr int frames = 12;
  // One folder for each frame, declared out here so that the copies outlive the game they are
  // taken from.
  const std::array<TempFolder, frames> remains;
  std::int64_t gemsBefore = 0;
  {
    drive::Driver game;
    FinishStarting(game);
    gemsBefore = Gems();
    Purchases().BuyOne("bank_1");
    game.Tap("StoreSheet/Buy");
    Scope scope;
    bool isConfirmed = false;
    Resolve<SandboxStore>().PurchaseConfirmed.Subscribe(scope, [&] { isConfirmed = true; });
    for (const TempFolder& copy : remains) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // lets a save that has begun reach the disk
      fs::create_directory(copy.Path() / "files");
      // Both are taken at the same frame, since the next start works from the pair: the player's
      // saved state and the orders the store still holds.
      for (const char* part : {"files/state.json", "store_orders.json"})
        fs::copy(game.Folder() / part, copy.Path() / part);
      game.Step();
    }
    // The frames must reach past the confirmation, or the copies would cover only the earlier part
    // of the purchase.
    EXPECT_TRUE(isConfirmed);
  }
  for (const TempFolder& copy : remains) {
    drive::Driver game({.Data = copy.Path()});
    FinishStarting(game);
    // A second start on the same folder would show an order granted again, as well as one never
    // granted.
    game.Restart();
    FinishStarting(game);
    // Even the first copy, taken straight after the tap, must lead to the full 100 gems. The
    // pointer difference gives the copy's index, which is its frame.
    EXPECT_EQ(Gems(), gemsBefore + GemsInPack) << "killed in frame " << &copy - remains.data();
    game.FailOnLoggedErrors();
  }
}

}  // namespace
}  // namespace bw::Core
