// The Equip tab: the hero among his six slots, his three main stats, and the bag. Its service fills it.
#pragma once

#include "abilities/characters/stat_name.h"
#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/rig/rig.h"
#include "engine/ui/builder.h"
#include "home_ui/equipment/equip_item_view.h"
#include "home_ui/equipment/equip_power_up_panel.h"
#include "home_ui/hero/meta_hero_component.h"
#include "progression/equipment/equip_config.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

// Declared and not included, because the service's header includes this one.
class EquipWindowService;

class EquipWindowController final : public BaseUIController, public Game::ITutorialWindowTarget {
 public:
  Task<> Show() override;
  Task<> Hide() override;
  Node* GetTutorialElement(const std::string& elementName) override;

  // BuildEquipWindow sets the references from here down, and the service dereferences them without
  // a check.
  Ref<ui::Button> MergeButton;
  Ref<Node> MergeNotification, EmptyBagText;
  // The service also reads the worn items back from these tiles when it compares them with the
  // bag.
  OrderedMap<Game::EquipSlot, Ref<EquipItemView>> Slots;
  Ref<EquipItemList> Bag;
  // UpdateStats walks this map, so a stat gets its text and animation by having an entry here.
  OrderedMap<Game::StatName, Ref<ui::Label>> StatTexts;
  // Shows the difference between the power stored by the equip controller and the present one.
  Ref<EquipPowerUpPanel> PowerUpPanel;
  Ref<UI::MetaHeroComponent> MetaHeroComponent;
  Ref<Rig> HeroWeaponVfx;

 private:
  Inject<EquipWindowService> _service;
};

void BuildEquipWindow(EquipWindowController& view, ui::Builder& ui);

}  // namespace bw::UI
