// One island in the list of star challenges: its challenges, the stars they have earned, and a button to replay it.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "engine/ui/builder.h"

namespace bw::Core {
class IConfigsController;
struct ConfLocation;
}  // namespace bw::Core

namespace bw::Game {
class IQuestsController;
struct QuestData;
}  // namespace bw::Game

namespace bw::UI {

class MetaQuestsItem final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> locationText, energyText;
    Ref<ui::Image> locationImage;
    Ref<ui::Button> startButton;
    Ref<Node> closeState, contentCard;
    // One of each for every challenge that there is room for.
    std::vector<Ref<Node>> fullStars, checkmarks;
    std::vector<Ref<ui::Label>> conditionTexts;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void Show(const Core::ConfLocation& location, const Sprite* island, bool isClosed);
  void UpdateEnoughEnergy(bool enough);

  Event<int> OnLocationSelected;

 private:
  void OnCreate() override;
  void ShowQuests();
  std::string GetQuestDescription(const Game::QuestData& quest) const;

  Inject<Game::IQuestsController> _questsController;
  Inject<Core::IConfigsController> _configsController;

  Parts _parts;
  int _locationIndex = 0;
};

void BuildMetaQuestsItem(MetaQuestsItem& view, ui::Builder& ui);

}  // namespace bw::UI
