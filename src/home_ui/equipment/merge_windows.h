// The window in which three like items are picked to become one, and the panel that presents what they became.
#pragma once

#include <vector>

#include "engine/core/inject.h"
#include "engine/rig/rig.h"
#include "engine/ui/builder.h"
#include "home_ui/equipment/equip_item_view.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_data.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class EquipMergeResultService;
class EquipMergeWindowService;

// Names a bonus that a new rarity unlocks.
struct UnlockedBonusView {
  void Show(const Ptr<Game::EquipRarity>& bonus) const;

  Ref<Node> Root;
  Ref<ui::Image> StatImage;
  Ref<ui::Label> StatText;
};

class EquipMergeController final : public BaseUIController {
 public:
  Task<> Show() override;

  Ref<ui::Button> MergeButton, BackButton;
  std::vector<Ref<EquipItemView>> Inputs;
  Ref<EquipItemView> FinalItem;
  // All that can be merged, and then the matches of the first pick. One shows at a time, with its caption.
  Ref<EquipItemList> FirstScroll, SecondScroll;
  Ref<Node> PreviewText, MergeText;
  Ref<ui::Label> ItemName;
  UnlockedBonusView Bonus;

 private:
  Inject<EquipMergeWindowService> _service;
};

class EquipMergeResultWindow final : public BaseUIControllerOf<Ptr<Game::EquipData>> {
 public:
  Task<> Show() override;

  Ref<ui::Button> CloseButton;
  Ref<EquipItemView> ItemView;
  Ref<ui::Label> NameText, RareText;
  UnlockedBonusView Bonus;
  Ref<Rig> GlowAnimation;

 private:
  Inject<EquipMergeResultService> _service;
};

void BuildEquipMergeWindow(EquipMergeController& view, ui::Builder& ui);
void BuildEquipMergeResultWindow(EquipMergeResultWindow& view, ui::Builder& ui);

}  // namespace bw::UI
