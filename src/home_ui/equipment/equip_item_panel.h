// Everything about one item, with the buttons that equip it, level it and raise its cap. It pays for nothing and
// changes nothing itself: it asks the Equip tab's service.
#pragma once

#include <vector>

#include "abilities/characters/stat_name.h"
#include "economy/rewards/reward_enums.h"
#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "home_ui/equipment/equip_item_view.h"
#include "progression/equipment/equip_data.h"
#include "state/wallet/user_currency_data.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class IConfigsController;
class IUserController;
struct UserCurrencyData;
}  // namespace bw::Core

namespace bw::Game {
class EquipController;
struct EquipRarity;
}  // namespace bw::Game

namespace bw::UI {

class EquipWindowService;
class ISoundManager;
class ViewManager;

// A row with one stat of the item, and room for what an upgrade has added.
class EquipStatItem final : public Component {
 public:
  void Init(Game::StatName stat, float value);
  void UpdateItem(float value) { StatText->SetText(Written(value)); }
  // As a percentage, if the stat is one.
  std::string Written(float value) const;

  Ref<ui::Image> IconImage;
  Ref<ui::Label> NameText, StatText, NewValueText;

 private:
  Game::StatName _stat{};
};

// A row with the bonus that the item gives from some rarity on.
class EquipBonusItem final : public Component {
 public:
  void Init(Game::Rarity rarity, const Game::EquipRarity& bonus, bool reached);

  Ref<ui::Image> RarityImage;
  Ref<Node> Lock;
  Ref<ui::Label> BonusText;
};

class EquipItemPanel : public BaseUIControllerOf<Ptr<Game::EquipData>>, public Game::ITutorialWindowTarget {
 public:
  struct Parts {
    Ref<ui::Label> itemName, itemLvlText, itemRarityText, itemPowerText, itemNewPowerText, descriptionText;
    Ref<ui::Label> itemPriceText, upgradeButtonText, equipButtonText;
    Ref<ui::Button> priceButton, closeButton, equipButton, levelUpButton, maxButton;
    std::vector<Ref<Node>> levelupNotifs;
    Ref<ui::Image> rarityImage, currencyImage;
    Ref<EquipItemView> equipItemView;
    Ref<Node> statContainer, bonusContainer;
    Prefab statItem, bonusItem;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  Node* GetTutorialElement(const std::string& elementName) override;

 protected:
  void HandleArguments(Ptr<Game::EquipData> item) override;
  virtual void CloseHandler(bool equip);

  Inject<ViewManager> _viewManager;

 private:
  void PrepareLinks() override;

  void EquipHandler();
  void LevelUpHandler();
  void MaxHandler();
  // Short of money, this opens the panel that offers more.
  void PriceClickHandler();
  void RecheckPrice();

  void UpdateEquipButtonState();
  void UpdateValues();
  void ShowPrice();
  void CheckButtonsState();
  void ShowGains(const Game::EquipData& before);
  void ShowGain(ui::Label& text, const std::string& gain, float at);

  bool IsWornWeapon() const;
  Core::UserCurrencyData& Wallet() const;

  Inject<EquipWindowService> _window;
  Inject<Game::EquipController> _equipController;
  Inject<Core::IUserController> _userController;
  Inject<ISoundManager> _soundManager;
  Inject<SignalBus> _signalBus;

  Parts _parts;
  OrderedMap<Game::StatName, Ref<EquipStatItem>> _stats;
  Sequence _updateSeq;
};

// The same for an item that the player does not own: a reward, or what a merge would make.
class RewardEquipItemPanel final : public EquipItemPanel {
 private:
  void HandleArguments(Ptr<Game::EquipData> item) override;
  void CloseHandler(bool equip) override;

  Inject<Core::IConfigsController> _configsController;
};

void BuildEquipItemPanel(EquipItemPanel& view, ui::Builder& ui);
void BuildRewardEquipItemPanel(RewardEquipItemPanel& view, ui::Builder& ui);

}  // namespace bw::UI
