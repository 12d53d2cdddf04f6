// Changes the player's equipment: equips, levels, raises caps and merges, and tells the rest of the game what the
// equipped items give. It takes no payment: whoever calls an upgrade has paid for it, and saves afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "home_ui/tabs/notifiable_controller.h"
#include "progression/equipment/equip_data.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {

class AchievementsController;
class DailyQuestsController;
class RewardController;

// Which button bought a level.
enum class EquipUpgradeType { Single = 1, UpToCap = 2 };

class EquipController : public Core::BaseController, public UI::INotifiableController {
 public:
  static constexpr int ItemsPerMerge = 3;
  static constexpr Rarity HighestMergeableRarity = Rarity::Rare;

  ~EquipController() override;
  void OnInit() override;

  // Logs an error and returns nothing for an id that the catalogue lacks.
  static Ptr<EquipModel> GetModel(const std::string& id);

  // Equips the item, or takes it off. It trades levels with a higher-level item that it replaces, so that trying
  // something new never costs what was invested in the slot.
  void EquipItem(Ptr<EquipData> item);
  void UpgradeItem(Ptr<EquipData> item, EquipUpgradeType upgradeType);
  void UpgradeItemLimit(Ptr<EquipData> item);
  bool CanUpgradeItem(const EquipData& item) const;

  // Three items of one kind and rarity become one of the next rarity, at the level of the highest; what was paid for
  // the other two is refunded. The result describes the new item, but is not the owned object.
  Ptr<EquipData> MergeItems(std::vector<Ptr<EquipData>> items, bool showWindow);
  bool CanMergeItem(const EquipData& item);  // marks all the items that would take part
  void UpdateMergeMarks();                   // of everything owned, afresh

  std::vector<StatValues> GetStats() const;
  std::vector<Ptr<EquipRarity>> GetBonuses() const;
  std::string GetCurrentSkin() const;
  float GetItemPower(const EquipData& item) const;

  UI::MetaTabs Tab() const override { return UI::MetaTabs::Equip; }
  bool NeedShowNotification() const override { return HasNotif(); }
  bool NeedShowAdditionalNotification() const override { return HasUpgradeItems(); }

  // The hero's power before the last change, kept for the window that shows the difference.
  float OldPower() const { return _oldPower; }
  void SetOldPower(float power) { _oldPower = power; }
  bool ShowPopup = false;  // a merge has changed an equipped item; the window shows that once

 private:
  struct Report {
    std::string Action;
    int Level = 0;
    int Button = -1;
    std::string Origin;  // the price paid, or what granted the item
    std::string Inputs;
  };

  bool HasNotif() const;
  bool HasUpgradeItems() const;
  void EquipAdded(EquipData& item, const std::string& additionalRewardSource);
  void EquipChanged();
  void Refund(const EquipData& item);
  void Send(const EquipData& item, const Report& report);
  std::vector<Ptr<EquipData>> EquippedItems() const;
  EquipsData& Inventory() const;
  const PowerModifiersModel& PowerModifiers() const;

  static inline Ptr<EquipsConfig> _equipsConfig;  // rewards build items without access to any service

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<RewardController> _rewardController;
  Inject<DailyQuestsController> _dailyQuestsController;
  Inject<AchievementsController> _achievementsController;
  float _oldPower = 0;
};

}  // namespace bw::Game
