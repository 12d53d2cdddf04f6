// The passive views of the card collection. The collection's service decides all that they show.
#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/ui/builder.h"
#include "run/cards/card_enums.h"
#include "ui/views/base_ui_controller.h"

namespace bw::kit {
class TileView;
}
namespace bw::Game {
class CollectionWindowService;
struct CardModel;
}  // namespace bw::Game

namespace bw::UI {

class ClickableText;

// A skill tree on the collection's first page.
struct CollectionSkillTabButton final : Component {
  void SetLocked(bool locked);
  void SetProgress(int collected, int total);

  Ref<ui::Image> Icon;
  Ref<ui::Slider> Progress;
  Ref<ui::Label> Name, LockedChapterName, ProgressText;
  Ref<Node> Locked, Notification, FullProgress;
  Ref<ui::Button> Click, LockedClick;
};

// A card's picture in the frame of its rarity, with a star for each level above the first.
struct CollectionCardFace final : Component {
  void Show(const Game::CardModel& card);

  Ref<kit::TileView> Tile;
  std::vector<Ref<Node>> Stars;
};

struct CollectionSkillCard final : Component {
  // A reward that waits to be claimed covers the picture.
  void SetRewardWaiting(bool waiting);

  Ref<CollectionCardFace> Face;
  Ref<Node> RewardLayout, LockedLayout;
  Ref<ui::Button> MainButton, RewardButton, LockedButton;
};

// All about one card, and the cards that it combines with.
struct CollectionSkillPopup final : Component {
  CollectionSkillCard& InstantiateCombiningElement() const;

  Ref<CollectionCardFace> Face;
  Ref<ui::Label> Name, Rarity, Type;
  Ref<ClickableText> Description;
  OrderedMap<Game::CardRarity, Ref<Node>> HeaderBgs;
  Ref<Node> CombiningLayout, CombiningParent, NoCombiningText;
  Ref<ui::Button> CloseButton;
  Prefab CombiningCard;
};

// A word on a combining card, beside it.
struct CollectionTooltip final : Component {
  void ShowAt(Node& card);

  Ref<ui::Image> TreeIcon;
  Ref<ui::Label> Title, Description;
  Ref<ui::Button> ShowFullInfo;
};

// The cards of one tree.
class CollectionTabPanel final : public BaseUIController {
 public:
  struct Visuals {
    Color BgColor;
    int IconAtlasId = 0;  // the tree's icon among the text's sprites
  };

  CollectionSkillCard& InstantiateCard() const;
  void SetVisualsByType(Game::CardTreeType tree);

  Ref<ui::Image> Bg;
  Ref<ui::Label> TabTitle;
  Ref<Node> CardsParent;
  Ref<ui::Button> CloseButton;
  Ref<CollectionSkillPopup> Popup;
  Ref<CollectionTooltip> EffectTooltip;
  Prefab Card;
  OrderedMap<Game::CardTreeType, Visuals> VisualsByType;
};

class CollectionWindow final : public BaseUIController {
 public:
  Task<> Show() override;
  Task<> Hide() override;

  OrderedMap<Game::CardTreeType, Ref<CollectionSkillTabButton>> Tabs;
  Ref<ui::Label> SkillsCount;
  Ref<ui::Slider> SkillsCountProgress;
  Ref<ui::Button> InfoButton;

 private:
  Inject<Game::CollectionWindowService> _service;
};

}  // namespace bw::UI
