// The words about the collection's trees and cards: a locked tree's notice, a locked card's, and the tooltip of a card
// that another builds on. Wherever the player taps one, and wherever its list stands scrolled, the word stands beside
// it in the room that its grid opens, hides nothing of what the screen shows, and the grid closes again once it goes.
#include <gmock/gmock.h>

#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "gallery/floating_judge.h"
#include "home_ui/collection/collection_views.h"
#include "progression/collection/collection_records.h"
#include "run/cards/card_model.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "state/player/user_game_data.h"
#include "support/journey_test.h"

namespace bw {
namespace {

struct Shape {
  int Width, Height;
  std::string Language;
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.Width << " x " << shape.Height << " in " << shape.Language;
}

bool Holds(Rect outer, Rect inner) { return outer.Intersection(inner) == inner; }

// Where a list stands: at its top, halfway, and at its end.
constexpr float ScrolledTo[] = {1, 0.5f, 0};

class CollectionWords : public JourneyTest, public testing::WithParamInterface<Shape> {
 protected:
  CollectionWords()
      : JourneyTest({.Width = GetParam().Width, .Height = GetParam().Height, .Language = GetParam().Language}) {}

  // A player on the third island, with the collection open and the later trees locked, who has found two cards in
  // three, one in five of them with its reward waiting.
  void OpenCollection() {
    drive::ReachHome(game, 3);
    Game::UserCardsData& found = *Resolve<Core::IUserController>().User().GameData->CardsData;
    for (int index = 0; const auto& card : Resolve<Core::IConfigsController>().SystemModel().CardsModel->Cards) {
      if (++index % 3 == 0) continue;
      found.ChosenCards.push_back(card->Id);
      if (index % 5 == 0) found.RewardNotCollectedCards.push_back(card->Id);
    }
    drive::OpenByTap(game, "MetaBottomPanel/CollectionTab");
  }

  // Taps the thing and judges the word that comes of it, `word`, as the screen shows it: the judge of all that floats,
  // and the thing wholly in view within its list. False where the thing cannot be tapped as the screen stands.
  bool JudgeTheWordOn(const Node& thing, std::string_view word, const std::string& what) {
    if (!game.TryTap(thing)) return false;
    game.Until(word, 2);
    game.Wait(0.5);  // grown in
    SCOPED_TRACE(what);
    EXPECT_THAT(gallery::FloatingFaults(game.LastTapped()), testing::IsEmpty());
    if (const auto* list = thing.FindInParents<ui::ScrollView>()) {
      EXPECT_TRUE(Holds(*drive::ScreenArea(list->GetNode()), *drive::ScreenArea(thing))) << "it is partly out of view";
    }
    ++judged;
    return true;
  }

  // Each locked item of a grid in a list, its notice judged with the list at its top, halfway and at its end; each
  // must be met in one of them. The first notice is let go by itself, and the grid must stand as it did before.
  void JudgeTheNoticesOf(const std::vector<const Node*>& locked, const std::string& what) {
    if (locked.empty()) return;
    auto& list = *locked.front()->FindInParents<ui::ScrollView>();
    for (size_t item = 0; item < locked.size(); ++item) {
      bool met = false;
      for (const float position : ScrolledTo) {
        list.SetNormalizedPosition(position);
        game.Step();
        met |= JudgeTheWordOn(*locked[item], "TextPopup",
                              what + " " + std::to_string(item) + " scrolled to " + std::to_string(position));
      }
      EXPECT_TRUE(met) << what << " " << item << " can never be tapped";
    }
    auto& layout = *locked.front()->FindInParents<ui::GridLayout>();
    game.UntilGone("TextPopup", 4);
    const float atRest = layout.GetRect().Size().y;
    ASSERT_TRUE(game.TryTap(*locked.front()));
    game.Until("TextPopup", 2);
    EXPECT_GT(layout.GetRect().Size().y, atRest) << "no room opened for the notice";
    game.UntilGone("TextPopup", 4);
    game.Step();
    EXPECT_EQ(layout.GetRect().Size().y, atRest) << "the room stays open after the notice";
  }

  int judged = 0;
};

// Every locked tree, every locked card of every open tree, and every card that a found card builds on.
TEST_P(CollectionWords, EveryWordAboutATreeOrACardStandsBesideItAndHidesNothing) {
  OpenCollection();
  const auto& window = game.Find("CollectionWindow")->Get<UI::CollectionWindow>();
  std::vector<const Node*> lockedTrees;
  std::vector<Game::CardTreeType> openTrees;
  for (const auto& [tree, button] : window.Tabs) {
    if (button->Locked->ActiveSelf()) {
      lockedTrees.push_back(&*button->Locked);
    } else {
      openTrees.push_back(tree);
    }
  }
  ASSERT_FALSE(lockedTrees.empty());
  JudgeTheNoticesOf(lockedTrees, "locked tree");

  for (const Game::CardTreeType tree : openTrees) {
    SCOPED_TRACE(EnumName(tree));
    auto& list = *window.GetNode().FindInChildren<ui::ScrollView>();
    list.CenterOn(window.Tabs.at(tree)->GetNode().Get<ui::RectTransform>());
    ASSERT_TRUE(game.TryTap(window.Tabs.at(tree)->Click->GetNode()));
    game.Until("CollectionTabPanel");
    game.Wait(1);
    auto& panel = game.Find("CollectionTabPanel")->Get<UI::CollectionTabPanel>();
    std::vector<const Node*> lockedCards, foundCards;
    for (const auto* card : panel.CardsParent->FindAllInChildren<UI::CollectionSkillCard>()) {
      // A tap on a found card whose reward waits claims the reward.
      if (card->LockedLayout->ActiveSelf()) {
        lockedCards.push_back(&*card->LockedLayout);
      } else if (!card->RewardLayout->ActiveSelf()) {
        foundCards.push_back(&card->MainButton->GetNode());
      }
    }
    JudgeTheNoticesOf(lockedCards, "locked card");

    auto& cards = *panel.CardsParent->FindInParents<ui::ScrollView>();
    for (const Node* found : foundCards) {
      cards.CenterOn(found->Get<ui::RectTransform>());
      game.Step();
      ASSERT_TRUE(game.TryTap(*found));
      game.Until("CardPopup");
      game.Wait(0.5);
      const auto partners = panel.Popup->CombiningParent->FindAllInChildren<UI::CollectionSkillCard>();
      for (size_t partner = 0; partner < partners.size(); ++partner) {
        const UI::CollectionSkillCard& card = *partners[partner];
        const bool locked = card.LockedLayout->ActiveSelf();
        EXPECT_TRUE(JudgeTheWordOn(locked ? *card.LockedLayout : card.MainButton->GetNode(),
                                   locked ? "TextPopup" : "CollectionTabPanel/Tooltip",
                                   "what a card builds on, " + std::to_string(partner)));
      }
      game.Tap("CardPopup/Close");
      game.UntilGone("CardPopup");
    }
    game.Tap("CollectionTabPanel/Back");
    game.UntilGone("CollectionTabPanel");
  }
  EXPECT_GT(judged, 0);
}

INSTANTIATE_TEST_SUITE_P(Phones, CollectionWords,
                         testing::Values(Shape{480, 854, "Spanish"}, Shape{540, 960, "Japanese"},
                                         Shape{540, 1200, "English"}, Shape{1000, 1100, "Portuguese"}));

}  // namespace
}  // namespace bw
