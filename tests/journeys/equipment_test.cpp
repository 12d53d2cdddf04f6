// The Equip tab, the item panel and merging, by taps.
#include <gmock/gmock.h>

#include "drive/sight.h"
#include "engine/ui/label.h"
#include "home_ui/equipment/equip_window.h"
#include "home_ui/settings/player_settings.h"
#include "support/home_test.h"

namespace bw {
namespace {

using drive::GiveItem;
using drive::SetBalance;
using Game::EquipSlot;
using Game::Rarity;
using testing::ElementsAre;

class Equipment : public HomeTest {
 protected:
  // The starting items are cleared before the change is applied, so the bag holds just what the
  // test gives, and the order of tiles can be checked exactly.
  void OpenWith(const std::function<void(Core::UserData&)>& change) {
    drive::ReachHome(game, 2, [&](Core::UserData& user) {
      user.GameData->EquipsData->Equips.clear();
      change(user);
    });
    Open("EquipTab");
  }

  // Looked up again at each call, so it gives the current player's items after RestartAtHome,
  // where a pointer kept from before need not.
  static Game::EquipsData& Inventory() { return *User().GameData->EquipsData; }

  // A tile's node is named after its item's id, so the names in tree order tell the order in which
  // the list shows its items.
  std::vector<std::string> Tiles(std::string_view list) {
    std::vector<std::string> names;
    for (const auto* tile : game.Find(list)->FindAllInChildren<UI::EquipItemView>()) {
      names.push_back(tile->GetNode().Name());
    }
    return names;
  }

  // The copies share one name, so the index tells them apart; at() throws when there are too few.
  // A failed ASSERT leaves this helper but not the test that called it.
  void TapMatch(size_t index) { ASSERT_TRUE(game.TryTap(*game.FindAll("Matches/kettle_helm").at(index))); }
};

TEST_F(Equipment, AnItemGoesFromTheBagToItsSlotAndTheOldOneToItsPlaceInTheBag) {
  OpenWith([](Core::UserData& user) {
    GiveItem(user, "wick_blade", Rarity::Uncommon).Active = true;
    GiveItem(user, "copper_washer", Rarity::Common);
    GiveItem(user, "snuffer_cap", Rarity::Rare, 20);
    GiveItem(user, "cog_hammer", Rarity::Epic, 9).New = true;
    GiveItem(user, "kettle_helm", Rarity::Epic, 3);
    GiveItem(user, "lamplighter_pole", Rarity::Common);
  });
  // Rarity sorts first: the Rare cap at level 20 stands after both Epics. Within a rarity neither
  // level nor order of arrival decides, as the helm at 3, given later, stands before the hammer at
  // 9.
  EXPECT_THAT(Tiles("Bag"),
              ElementsAre("kettle_helm", "cog_hammer", "snuffer_cap", "copper_washer", "lamplighter_pole"));
  EXPECT_TRUE(game.IsVisible("Bag/copper_washer/Badge")) << "its slot is empty";
  EXPECT_TRUE(game.IsVisible("Bag/cog_hammer/Badge")) << "it is stronger";
  EXPECT_FALSE(game.IsVisible("Bag/lamplighter_pole/Badge"));

  const std::string attack = game.TextOf("EquipWindow/Damage");
  Open("Bag/cog_hammer");
  Open("EquipItemPanel/Equip");
  // The Uncommon blade comes back between the Rare cap and the Common washer, where its rarity
  // puts it, and not into the place the hammer left.
  EXPECT_THAT(Tiles("Bag"),
              ElementsAre("kettle_helm", "snuffer_cap", "wick_blade", "copper_washer", "lamplighter_pole"));
  EXPECT_NE(game.TextOf("EquipWindow/Damage"), attack);
  EXPECT_TRUE(game.IsVisible("PowerUp"));

  Open("WeaponSlot");
  EXPECT_FALSE(game.CanTap("EquipItemPanel/Equip")) << "the hero is never left without a weapon";
  Open("EquipItemPanel/Close");
  // No ring is worn, so the slot has no item to open and answers with a notice instead of the
  // panel.
  Open("RingSlot");
  EXPECT_FALSE(game.IsVisible("EquipItemPanel"));
  EXPECT_EQ(game.TextOf("TextPopup"), "A ring goes here");

  // Starting again shows that the change was saved, not just held in memory.
  RestartAtHome();
  EXPECT_EQ(Inventory().GetEquipped(EquipSlot::Weapon)->Id, "cog_hammer");
}

// In every language, since the word decides how wide the tag is: the New tag of an item in the bag, and the Worn tag
// of a worn item among those that can merge.
TEST_F(Equipment, AnItemsTagsLeaveItsOtherMarksInSight) {
  OpenWith([](Core::UserData& user) {
    GiveItem(user, "wick_blade", Rarity::Common).Active = true;
    GiveItem(user, "cog_hammer", Rarity::Epic, 9).New = true;
    // Three alike make the helms candidates for merging, and the first is worn, so its tile
    // carries the Worn tag.
    for (int copy = 0; copy < 3; ++copy) GiveItem(user, "kettle_helm", Rarity::Rare).Active = copy == 0;
  });
  const auto check = [&](const std::string& tagPath) {
    SCOPED_TRACE(tagPath);
    const Node* tag = game.Find(tagPath);
    ASSERT_TRUE(tag);
    for (const char* language : {"en", "ja", "pt", "es-MX"}) {
      SCOPED_TRACE(language);
      Resolve<UI::PlayerSettings>().ChangeLanguage(language);
      // Gives the labels time to be laid out in the new language before they are measured.
      game.Wait(0.1);
      // The area of the glyphs themselves, not of the label's box, which may be wider than the
      // word.
      const auto word = drive::InkArea(tag->FindInChildren<ui::Label>()->GetNode());
      ASSERT_TRUE(word);
      for (const char* mark : {"Badge", "Slot"}) {
        const auto children = tag->Parent()->Children();
        const auto other = std::ranges::find(children, mark, &Node::Name);
        ASSERT_NE(other, children.end()) << mark;
        ASSERT_TRUE((*other)->ActiveInHierarchy()) << mark;
        EXPECT_FALSE(drive::Meet(*word, *drive::ScreenArea(**other))) << mark;
        // Later siblings are drawn over earlier ones, so the tag's ground may slip under a mark,
        // while its word must stay clear of it.
        EXPECT_GT((*other)->SiblingIndex(), tag->SiblingIndex()) << mark << " lies over the tag, not under it";
      }
    }
  };
  check("Bag/cog_hammer/New");
  Open("Merge");
  check("Candidates/kettle_helm/Worn");
}

TEST_F(Equipment, TheTabsDotGoesOnceTheNewItemHasBeenSeen) {
  OpenWith([](Core::UserData& user) {
    // The worn blade is far stronger, so being new is the one thing that sets the hammer apart.
    GiveItem(user, "wick_blade", Rarity::Epic, 9).Active = true;
    GiveItem(user, "cog_hammer", Rarity::Common).New = true;
  });
  EXPECT_TRUE(game.IsVisible("Bag/cog_hammer/New"));
  Open("HomeTab");
  EXPECT_FALSE(game.IsVisible("EquipTab/Badge"));
}

TEST_F(Equipment, LevelsAreBoughtUpToTheCapWhichScrollsRaise) {
  OpenWith([](Core::UserData& user) {
    GiveItem(user, "kettle_helm", Rarity::Rare, 6).Active = true;
    SetBalance(user, Currency::Runes, 100'000);
    SetBalance(user, Currency::Scrolls, 3);
  });
  const auto helm = Inventory().GetEquipped(EquipSlot::Helmet);
  // Read before the upgrade, as the price belongs to the next level and changes once that is
  // bought.
  const int64_t price = helm->GetNextLevelPrice()->Value();
  Open("HelmetSlot");
  Open("Upgrade");
  EXPECT_EQ(game.TextOf("EquipItemPanel/Level"), "7/10");
  EXPECT_EQ(Wallet().GetValue(Currency::Runes), 100'000 - price);

  Open("UpgradeToCap");
  EXPECT_EQ(game.TextOf("EquipItemPanel/Level"), "10/10");
  EXPECT_FALSE(game.IsVisible("UpgradeToCap"));
  // At the cap the same button spends the 3 scrolls instead of runes: the cap goes from 10 to 20
  // and the level stays at 10.
  Open("Upgrade");
  EXPECT_EQ(game.TextOf("EquipItemPanel/Level"), "10/20");
  EXPECT_EQ(Wallet().GetValue(Currency::Scrolls), 0);

  // Enough for one level with a single rune over, so buying up to the cap of 20 must stop at 11.
  SetBalance(User(), Currency::Runes, helm->GetNextLevelPrice()->Value() + 1);
  Open("UpgradeToCap");
  EXPECT_EQ(helm->Level, 11) << "it stops where the money does";

  RestartAtHome();
  EXPECT_EQ(Inventory().GetEquipped(EquipSlot::Helmet)->Level, 11);
  EXPECT_EQ(Inventory().GetEquipped(EquipSlot::Helmet)->GetCurrentLimit(), 20);
}

TEST_F(Equipment, WhatCannotBePaidForAsksForMoreAndTheLastLevelAsksForNothing) {
  OpenWith([](Core::UserData& user) {
    // Level 40 is the last for a Rare item, while the blade at 5 can still rise but there are no
    // runes for it.
    GiveItem(user, "kettle_helm", Rarity::Rare, 40).Active = true;
    GiveItem(user, "wick_blade", Rarity::Rare, 5).Active = true;
    SetBalance(user, Currency::Runes, 0);
  });
  Scope scope;
  int requests = 0;
  Wallet().NotEnoughMoney.Subscribe(scope, [&] { ++requests; });

  Open("HelmetSlot");
  EXPECT_EQ(game.TextOf("EquipItemPanel/Price"), "MAX");
  Open("Upgrade");
  Open("EquipItemPanel/Close");
  // At the last level the tap is neither a purchase nor a shortage, so no request is raised.
  EXPECT_EQ(requests, 0);

  Open("WeaponSlot");
  Open("Upgrade");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(Inventory().GetEquipped(EquipSlot::Weapon)->Level, 5);

  // Runes that arrive in the panel that offers them can be spent at once.
  Wallet().Add({Currency::Runes, 5000}, "", Game::RewardSource::NONE, "");
  Open("MetaNotEnoughResourcesPanel/Close");
  // The item panel is still open beneath and is not opened afresh, so its button must have taken
  // note of the new balance.
  Open("Upgrade");
  EXPECT_EQ(Inventory().GetEquipped(EquipSlot::Weapon)->Level, 6);
}

TEST_F(Equipment, ThreeLikeItemsMergeIntoARarerOneAndTheRestIsRefunded) {
  OpenWith([](Core::UserData& user) {
    GiveItem(user, "kettle_helm", Rarity::Uncommon, 5).Active = true;
    for (int copy = 0; copy < 3; ++copy) GiveItem(user, "kettle_helm", Rarity::Uncommon, 3);
    GiveItem(user, "kettle_helm", Rarity::Common);
    GiveItem(user, "cog_hammer", Rarity::Epic);
    SetBalance(user, Currency::Runes, 0);
  });
  Open("EquipWindow/Merge");
  // The hammer has no others like it, so it is not offered.
  EXPECT_THAT(Tiles("Candidates"), testing::Each("kettle_helm"));

  Open("Candidates/kettle_helm");
  // The worn helm and its three Uncommon copies; the Common one does not match, as rarity must be
  // the same.
  EXPECT_EQ(Tiles("Matches").size(), 4u);
  Open("Preview");
  EXPECT_EQ(game.TextOf("MetaRewardEquipItemPanel/Rarity"), "Rare");
  Open("MetaRewardEquipItemPanel/Close");
  TapMatch(1);
  // The first pick decides what matches, so without it the window goes back to the candidates.
  Open("Input1");
  EXPECT_TRUE(game.IsVisible("Candidates")) << "taking back the first pick starts over";

  Open("Candidates/kettle_helm");
  TapMatch(1);
  TapMatch(2);
  // A second tap on a match takes it back. That leaves the first pick and match 2, one short of
  // three, so Merge stays off until match 3 is tapped.
  TapMatch(1);
  EXPECT_FALSE(game.CanTap("EquipMergeWindow/Merge"));
  TapMatch(3);
  // Kept now, since the merge opens another window whose text must say the same.
  const std::string promised = game.TextOf("EquipMergeWindow/Bonus");
  Open("EquipMergeWindow/Merge");
  EXPECT_EQ(game.TextOf("EquipMergeResultWindow/Bonus"), promised);
  EXPECT_GT(Wallet().GetViewValue(Currency::Runes), 0) << "the refund shows";

  Open("EquipMergeResultWindow/Close");
  Open("EquipMergeWindow/Back");
  EXPECT_TRUE(game.IsVisible("PowerUp"));

  RestartAtHome();
  // Six items went in, three were used up and one came out: 6 - 3 + 1 = 4.
  EXPECT_EQ(Inventory().GetEquips().size(), 4u);
  EXPECT_EQ(Inventory().GetEquipped(EquipSlot::Helmet)->Rarity, Rarity::Rare);
  // The new helm is worn in place of the old and keeps the highest level of the three, 5; the
  // levels of the copies at 3 came back as runes.
  EXPECT_EQ(Inventory().GetEquipped(EquipSlot::Helmet)->Level, 5);
}

}  // namespace
}  // namespace bw
