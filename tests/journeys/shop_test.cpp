// The shop's chests and packs, the panel for a short wallet and the bank, in the whole game.
#include "support/shop_test.h"

#include "drive/bot.h"
#include "economy/bank/bank_controller.h"
#include "economy/shop/shop_controller.h"
#include "engine/events/signal_bus.h"
#include "home_ui/shop/shop_window.h"
#include "platform/headless/stepped_transport.h"
#include "platform/local/sandbox_store.h"
#include "platform/posix/temp_folder.h"
#include "state/config/configs_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

// Holds the steps that the chest tests share. Begin has to come before FillChestsWithGear, which
// edits the running game's own configuration, and a chest's contents have to be set before it is
// opened.
class Shop : public ShopTest {
 protected:
  // Every chest then holds exactly one item, so that the items count the chests.
  static void FillChestsWithGear() {
    ShopModel& shop = *Resolve<Core::IConfigsController>().SystemModel().ShopModel;
    for (ShopChestModel* chest : {&shop.CommonChest, &shop.RareChest, &shop.EpicChest})
      chest->Chests = {{"gear_common", 1}};
  }

  void OpenChests(std::map<Currency, int64_t> wallet = {}) {
    Begin(std::move(wallet));
    FillChestsWithGear();
    OpenShop("Chests");
  }

  // The two seconds let the show run out, since the window ignores taps until then: a Close tapped
  // too early would leave UntilGone waiting for a window that stays.
  void CloseChest() {
    game.Until("ChestWindow");
    game.Wait(2);
    game.Tap("ChestWindow/Close");
    game.UntilGone("ChestWindow");
  }

  // The ad is closed only once its reward is earned. A Close before that pays nothing, which the
  // test of the ads checks by tapping the buttons itself.
  void WatchAd(std::string_view button) {
    game.Tap(button);
    game.Until("AdCard/RewardEarned");
    game.Tap("AdCard/Close");
  }

  // Names the card's visible buttons in the order of the list below, not in that of the screen,
  // with one space between them. An expected string has to keep that order, as in "OpenX1
  // WatchAd"; a card with none of them gives an empty string.
  std::string ButtonsOf(const std::string& card) {
    std::string shown;
    for (const char* button : {"FreeOpen", "OpenX1", "GemOpenX1", "OpenX10", "GemOpenX10", "WatchAd"}) {
      if (game.IsVisible(card + "/" + button)) shown += (shown.empty() ? "" : " ") + std::string(button);
    }
    return shown;
  }
};

TEST_F(Shop, TheCardsFollowTheKeys) {
  OpenChests();
  // The rare card goes by the silver keys and the epic one by the gold. With 9 keys the epic card
  // sells one chest for a key but ten for gems; with 10 both are for keys. The rare card never
  // turns to gems here.
  const std::tuple<int, const char*, const char*> cases[]{
      {0, "OpenX1 WatchAd", "GemOpenX1 GemOpenX10"},
      {9, "OpenX1 WatchAd", "OpenX1 GemOpenX10"},
      {10, "OpenX10 WatchAd", "OpenX1 OpenX10"},
  };
  for (const auto& [keys, rare, epic] : cases) {
    // Add takes a change and not a total, so the present balance is taken off first: going from 9
    // keys to 10 adds 1.
    for (const Currency kind : {Currency::SilverKeys, Currency::GoldKeys})
      User().UserCurrencyData->Add({kind, keys - Balance(kind)});
    game.Step();
    EXPECT_EQ(ButtonsOf("RareChest"), rare) << keys;
    EXPECT_EQ(ButtonsOf("EpicChest"), epic) << keys;
    // The price reads as keys held over keys needed: "0/1", "9/1", then "10/10" once ten chests
    // can be opened together.
    EXPECT_EQ(game.TextOf("RareChest/Price"), Format("{0}/{1}", keys, keys < 10 ? 1 : 10));
  }
}

TEST_F(Shop, ChestsOpenForKeysAndGemsAndAgainWhileTheWalletLasts) {
  // Silver for two openings of ten with 9 keys over, and gems for exactly one epic chest.
  OpenChests({{Currency::SilverKeys, 29}, {Currency::Gems, 250}});

  game.Tap("RareChest/OpenX10");
  game.Wait(1.5);
  game.Tap("ChestWindow/Again");
  game.Tap("ChestWindow/Close");
  EXPECT_EQ(ItemCount(), 10) << "the show takes no taps before its end";

  // Completes the two seconds of the show, of which 1.5 had passed when the two taps above were
  // ignored.
  game.Wait(0.5);
  game.Tap("ChestWindow/Again");
  game.Wait(2);
  EXPECT_EQ(game.FindAll("ChestWindow/Prize").size(), 10);
  // The second ten left 9 keys, one short of a third, so the window no longer offers it.
  EXPECT_FALSE(game.IsVisible("ChestWindow/Again"));
  EXPECT_EQ(Balance(Currency::SilverKeys), 9);
  CloseChest();

  game.Tap("EpicChest/GemOpenX1");
  CloseChest();
  EXPECT_EQ(Balance(Currency::Gems), 0);
  EXPECT_EQ(ItemCount(), 21);
  EXPECT_NE(game.TextOf("EpicChest/Guarantee").find('9'), std::string::npos);
}

TEST_F(Shop, TheFreeChestSignalsTheTutorialAndReturnsAtTheRefresh) {
  Begin();
  FillChestsWithGear();
  game.Tap("ShopTab");
  game.Until("ShopWindow");

  Scope listening;
  std::vector<std::string> heard;
  // One generic listener serves both signal types, so that a single list keeps the order in which
  // they came.
  const auto note = [&](const auto& signal) { heard.push_back(signal.EventName); };
  Resolve<SignalBus>().Subscribe<TutorialSignal>(listening, note);
  Resolve<SignalBus>().Subscribe<TutorialStartSignal>(listening, note);

  // The buttons are taken from the window by their tutorial names rather than by path, so a
  // renamed or covered element fails here.
  const auto window = Resolve<UI::ViewManager>().Get<UI::ShopWindow>(UI::Window::ShopWindow);
  for (const char* element : {"chest_shop", "common_chest"}) {
    game.Wait(1);
    ASSERT_TRUE(game.TryTap(*window->GetTutorialElement(element))) << element;
  }
  CloseChest();
  EXPECT_EQ(heard, (std::vector<std::string>{"tabClicked", "itemClicked", "open_equip"}));
  EXPECT_EQ(ItemCount(), 1);

  // Stops a minute short of the refresh. After 30 seconds about half a minute is left, so the
  // timer shows no hours or minutes; the further 32 pass the refresh by two seconds.
  game.MoveClock(static_cast<double>(Resolve<ShopController>().SecondsToRefresh() - 60));
  game.Wait(30);
  EXPECT_EQ(ButtonsOf("CommonChest"), "GemOpenX1 WatchAd");
  EXPECT_TRUE(game.TextOf("FreeTimer").starts_with("Free in 00:00:")) << game.TextOf("FreeTimer");
  game.Wait(32);
  EXPECT_EQ(ButtonsOf("CommonChest"), "FreeOpen WatchAd");
}

TEST_F(Shop, AdsPayForChestsAndPacksUpToTheDaysLimit) {
  OpenChests();
  WatchAd("RareChest/WatchAd");
  CloseChest();
  EXPECT_EQ(ItemCount(), 1);
  EXPECT_EQ(ButtonsOf("RareChest"), "OpenX1");

  game.Tap("ShopWindow/CurrencyTab");
  // WatchAd is not used here, because this ad has to be closed before its reward is earned. The
  // three seconds give a reward paid by mistake the time to arrive.
  game.Tap("FreeGems/WatchAd");
  game.Tap("AdCard/Close");
  game.Wait(3);
  EXPECT_EQ(Balance(Currency::Gems), 0) << "closed early";

  // The ad closed early has not used up the offer: the same button still plays one, and this one
  // pays.
  WatchAd("FreeGems/WatchAd");
  Collect();
  EXPECT_EQ(Balance(Currency::Gems), 20);
}

TEST_F(Shop, AGameKilledDuringTheShowHasTheChestsContents) {
  OpenChests({{Currency::GoldKeys, 1}});
  game.Tap("EpicChest/OpenX1");
  game.Wait(0.2);
  // Makes sure that the kill falls within the show, before the prize is seen.
  ASSERT_FALSE(game.IsVisible("ChestWindow/Prize"));

  // The folder is copied while the game still runs. Whatever the game writes later, even on its
  // way out, is thrown away when the copy is put back.
  const TempFolder atTheKill;
  std::filesystem::copy(game.Folder(), atTheKill.Path(), std::filesystem::copy_options::recursive);
  game.Restart([&] {
    // The old folder goes first: copying without an overwrite option fails on files that exist,
    // and later files would otherwise survive among the copied ones.
    std::filesystem::remove_all(game.Folder());
    std::filesystem::copy(atTheKill.Path(), game.Folder(), std::filesystem::copy_options::recursive);
  });
  drive::SettleAtHome(game);
  EXPECT_EQ(Balance(Currency::GoldKeys), 0);
  EXPECT_EQ(ItemCount(), 1);
}

TEST_F(Shop, MoneyBuysGemsAndGemsBuyGold) {
  Begin();
  OpenShop("Currency");
  EXPECT_EQ(game.TextOf("Gems1/Price"), "$0.99");
  PayAndCollect("Gems1/Buy");
  EXPECT_EQ(Balance(Currency::Gems), 100);

  game.Tap("MetaValuePanel/Pill");
  game.Tap("Gold1/Buy");
  // Gold1 costs 80 of the 100 gems. The 20 left cannot pay for a second, so the next tap opens the
  // panel and leaves the gold at 2000.
  EXPECT_EQ(Balance(Currency::Gems), 20);
  EXPECT_EQ(Balance(Currency::Hard), 2000);

  game.Tap("Gold1/Buy");
  game.Until("MetaNotEnoughResourcesPanel");
  EXPECT_EQ(game.TextOf("CurrentAmount"), "You have: 20");
  EXPECT_EQ(Balance(Currency::Hard), 2000);
}

TEST_F(Shop, OfflineAndWithoutAStoreItOpensAndSellsNothing) {
  Begin();
  game.Restart();
  // Set before the game settles at home, so that the prices are already missing when the shop
  // first opens.
  Resolve<SandboxStore>().Faults.CannotFetchProducts = true;
  drive::SettleAtHome(game);
  Resolve<SteppedTransport>().SetOffline(true);
  game.Wait(12);
  game.TakeErrors();

  Scope listening;
  bool shown = false;
  // Subscribed before the shop opens, or its showing would be missed. The flag only ever turns
  // true, so windows shown later do not clear it.
  Resolve<UI::ViewManager>().WindowShown.Subscribe(
      listening, [&](UI::Window window) { shown |= window == UI::Window::ShopWindow; });
  OpenShop("Currency");
  EXPECT_TRUE(shown);

  const std::pair<const char*, const char*> refused[]{{"CurrencyTab", "Gems2/Buy"},
                                                      {"CurrencyTab", "FreeGems/WatchAd"},
                                                      {"ChestsTab", "CommonChest/WatchAd"},
                                                      {"OffersTab", "island_2/Buy"}};
  for (const auto& [tab, button] : refused) {
    game.Tap(tab);
    game.Tap(button);
    // The tap also proves the refusal, as it needs the panel to be there. Waiting for the panel to
    // go keeps it from catching the next tap.
    game.Tap("MetaLostConnectionPanel/Close");
    game.UntilGone("MetaLostConnectionPanel");
  }
  EXPECT_EQ(game.TextOf("island_2/Price"), "N/A");

  // Prices that come after the window has gone find nobody waiting.
  game.Tap("HomeTab");
  game.UntilGone("ShopWindow");
  Resolve<SandboxStore>().Faults.CannotFetchProducts = false;
  Resolve<SandboxStore>().FetchProducts({{.Id = "bank_1"}});
  game.Wait(1);
}

TEST_F(Shop, AShortWalletIsShownItsWays) {
  Begin();
  const std::tuple<Currency, const char*, const char*> ways[]{
      {Currency::Runes, "GoToChests", "ChestsBlock"},
      {Currency::Gems, "GoToShop", "CurrencyBlock"},
      {Currency::Hard, "GoToBattle", "PlayButton"},
      {Currency::GoldKeys, "GoToAchievements", "GameTasksWindow"},
  };
  // Starts away from the first destination. Each later row sets out from the place where the row
  // before it ended.
  game.Tap("EquipTab");
  for (const auto& [currency, button, destination] : ways) {
    game.Wait(1);
    // Asks for 5 of a currency that the empty wallet lacks; the flag has the shortage shown to the
    // player. Energy, below, is asked for in the same way but brings up no panel.
    User().UserCurrencyData->EnoughMoney({currency, 5}, true);
    game.Tap(button);
    game.Until(destination, 3);
    game.UntilGone("MetaNotEnoughResourcesPanel", 3);
  }

  User().UserCurrencyData->EnoughMoney({Currency::Energy, 500}, true);
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("MetaNotEnoughResourcesPanel"));
}

TEST_F(Shop, TheGemsInTheTopBarLeadToThePacksAlsoFromAnotherTab) {
  // The shop is left on its chests, so the pill has to bring back the window and change its tab as
  // well.
  OpenChests({});
  game.Tap("UpgradesTab");
  game.Until("UpgradesWindow");
  game.Tap("MetaGemsPanel/Pill");
  game.Until("CurrencyBlock", 3);
}

TEST_F(Shop, AChainOfResourceOffersEndsByRepeatingItsLast) {
  Begin();
  // The first offer gives 6000 and the second 30000; the third gives 30000 again, which shows that
  // the last one repeats.
  for (const int total : {6000, 36000, 66000}) {
    User().UserCurrencyData->InvokeNeedResourcesWindow(Currency::Hard);
    PayAndCollect("MetaNotEnoughResourcesPanel/Buy");
    EXPECT_EQ(Balance(Currency::Hard), total);
    EXPECT_FALSE(game.IsVisible("MetaNotEnoughResourcesPanel"));
  }
}

TEST_F(Shop, TheBotOpensWhatItCanAffordAndBuysNothing) {
  Begin({{Currency::SilverKeys, 11}, {Currency::GoldKeys, 1}, {Currency::Gems, 250}},
        [](Core::UserData& user) { user.OffersSave->ShownOffers.clear(); });
  drive::Bot bot(game);
  // Plays until the dice of a run appear, or for 300 seconds of the game's time at most, so a bot
  // that gets stuck ends in the checks below.
  while (!game.IsVisible("DicePanel") && game.Seconds() < 300) {
    bot.MakeMove();
    game.Wait(0.25);
  }

  // The common chest is the free one. The 11 silver keys make at least 11 rare chests, and the
  // gold key and 250 gems at least two epic ones; more may come from what the bot earns on the
  // way.
  const auto& opened = User().GameData->ChestRewardData->ClaimedChestAmount;
  EXPECT_EQ(opened.at(ShopChestType::Common), 1);
  EXPECT_GE(opened.at(ShopChestType::Rare), 11);
  EXPECT_GE(opened.at(ShopChestType::Epic), 2);
  EXPECT_TRUE(User().ProcessedTransactionIds.empty());
}

TEST_F(Shop, TheBankKeepsADaysSelectionAndSellsForGold) {
  Begin({{Currency::Hard, 700}});
  auto& bank = Resolve<BankController>();
  BankModel& catalogue = *Resolve<Core::IConfigsController>().SystemModel().BankModel;
  EXPECT_EQ(bank.GetItems(), catalogue.FirstItems);
  EXPECT_TRUE(bank.TryPurchaseVirtualItem(*catalogue.FirstItems.at(0)));
  EXPECT_FALSE(bank.TryPurchaseVirtualItem(*catalogue.FirstItems.at(0)));
  EXPECT_EQ(Balance(Currency::Hard), 200);

  // The offset moves the bank's clock, in milliseconds. Moving it by all the time left ends the
  // first day, whose items are the fixed FirstItems.
  bank.CheatOffset = bank.ShopTimeLeft();
  EXPECT_FALSE(bank.CheckShopTime());
  for (int day = 0; day < 40; ++day) {
    bank.CheatOffset += 24 * Hour * 1000;
    const auto items = bank.GetItems();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items.back()->Items.at(0)->Type(), Core::InventoryItemType::Keys);
    // An item may fill several of the six places, but no more than its lots. Asking again on the
    // same day, below, has to give the same selection and not a new draw.
    for (const auto& item : items) EXPECT_LE(std::ranges::count(items, item), item->MaxLots);
    EXPECT_EQ(bank.GetItems(), items);
  }

  catalogue.Items.resize(2);
  bank.CheatOffset += 24 * Hour * 1000;
  EXPECT_THROW(bank.GetItems(), std::runtime_error);
  // A draw that fails leaves the stored selection at its six items, not emptied or half filled.
  EXPECT_EQ(User().BankData->Items.size(), 6);
}

// The reader takes a catalogue only if every day's selection can be drawn from it, however the picks fall: an item
// that holds recipes and keys may be drawn for its recipes, and items alike in name, price and lots share their lots.
TEST_F(Shop, TheBankTakesACatalogueOnlyIfEveryDayCanBeDrawnFromIt) {
  Begin();
  auto& bank = Resolve<BankController>();
  BankModel& catalogue = *Resolve<Core::IConfigsController>().SystemModel().BankModel;
  // Both are copied out now, since the loop below replaces the catalogue's items.
  const auto recipe = catalogue.Items.at(0)->Items.at(0), key = catalogue.Items.back()->Items.at(0);
  ASSERT_EQ(recipe->Type(), Core::InventoryItemType::Recipes);
  ASSERT_EQ(key->Type(), Core::InventoryItemType::Keys);
  const auto lots = [](const char* name, std::vector<Ptr<Core::IInventoryItem>> held, int maxLots) {
    auto item = Make<BankItemModel>();
    item->NameKey = name;
    item->Items = std::move(held);
    item->Price = 100;
    item->MaxLots = maxLots;
    return item;
  };
  // Six places are to be filled. The second catalogue has only 3 + 1 lots. The third seems to have
  // six, but its alike items share three. In the last, "key" keeps two lots even if all four of
  // "both" are drawn for their recipes.
  const struct {
    const char* Name;
    std::vector<Ptr<BankItemModel>> Items;
    bool Fills;
  } catalogues[] = {
      {"shipped", catalogue.Items, true},
      {"recipes and keys in one item", {lots("both", {recipe, key}, 3), lots("key", {key}, 1)}, false},
      {"alike items share their lots", {lots("same", {recipe}, 3), lots("same", {key}, 3)}, false},
      {"keys left over from the item of both",
       {lots("recipe", {recipe}, 3), lots("both", {recipe, key}, 4), lots("key", {key}, 2)},
       true},
  };
  // Takes the fixed first selection out of the way, so that each day in the loop is drawn from the
  // catalogue under test.
  bank.GetItems();
  for (const auto& [name, items, fills] : catalogues) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FillsADaysSelection::Lacks(items).empty(), fills);
    catalogue.Items = items;
    // The check and the bank have to agree on every one of the days: one lucky draw from a
    // catalogue that does not fill would fail the test, as would one unlucky draw from a catalogue
    // that does.
    for (int day = 0; day < 20; ++day) {
      bank.CheatOffset += 24 * Hour * 1000;
      if (fills) {
        EXPECT_EQ(bank.GetItems().size(), 6);
      } else {
        EXPECT_THROW(bank.GetItems(), std::runtime_error);
      }
    }
  }
}

}  // namespace
}  // namespace bw::Game
