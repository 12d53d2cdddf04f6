/*
 * Applies changes to the player's items and reports them to analytics, quests and achievements.
 * Each change alters the owned item first or captures its old state for the event, then
 * recalculates what depends on it, such as power or whether an upgrade is affordable. Queries
 * about stats, bonuses and notifications are worked out from the inventory on demand. OnInit must
 * run before GetModel, which reads the shared catalogue.
 */
#include "progression/equipment/equip_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "services/analytics/statistic_data.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

// The price must not be null. A Hard price of 50 reads "Hard_50".
std::string PriceText(const Ptr<Core::CurrencyData>& price) {
  return Format("{0}_{1}", EnumName(price->type), price->Value());
}

}  // namespace

// The catalogue is static, so it would otherwise outlive the controller; GetModel must not be
// called after this.
EquipController::~EquipController() { _equipsConfig = nullptr; }

void EquipController::OnInit() {
  auto& user = _userController->User();
  _equipsConfig = _configsController->SystemModel().EquipsConfig;
  Inventory().EquipAdded.Subscribe(
      *this, [this](Ptr<EquipData> item, const std::string& origin) { EquipAdded(*item, origin); });
  user.UserCurrencyData->MoneyAmountChanged.Subscribe(*this, [this](Core::CurrencyData::Types type, auto&&...) {
    // Changes of the Hard currency are passed over, and only worn items are checked.
    if (type != Core::CurrencyData::Types::Hard && HasUpgradeItems()) {
      AdditionalNotificationStatusChanged(Tab(), true);
    }
  });
  // A summary that is already filled is kept until EquipItem next rewrites it.
  if (user.StatisticData->EquipString.empty()) EquipChanged();
}

Ptr<EquipModel> EquipController::GetModel(const std::string& id) {
  if (_equipsConfig->Configs.contains(id)) return _equipsConfig->Configs.at(id);
  Log::Error("No model for " + id);
  return nullptr;
}

void EquipController::EquipItem(Ptr<EquipData> item) {
  // Null when the item is being taken off or its slot is empty, and then no levels are traded.
  const auto replaced = item->Active ? nullptr : Inventory().GetEquipped(item->EquipModel->Slot);
  if (replaced) {
    replaced->Active = false;
    // A level 3 item replacing a level 10 one becomes level 10 and leaves the old one at 3. The
    // cap step moves with the level so that the two still match, and both powers are recalculated
    // because both levels changed.
    if (item->Level < replaced->Level) {
      std::swap(item->Level, replaced->Level);
      std::swap(item->LimitLevel, replaced->LimitLevel);
      item->CalcPower(PowerModifiers());
      replaced->CalcPower(PowerModifiers());
    }
  }
  // One toggle serves both directions. It must come after the lookup above, which reads the old
  // state.
  item->Active = !item->Active;

  Inventory().Equipped(item);
  EquipChanged();
  Send(*item, {.Action = item->Active ? "equip" : "unequip", .Level = item->Level});
  _userController->SaveUserData();
}

void EquipController::UpgradeItem(Ptr<EquipData> item, EquipUpgradeType upgradeType) {
  // Sent before the increase, so the event carries the level being left and the price of the next:
  // going from 4 to 5 reports 4.
  Send(*item, {.Action = "upgrade",
               .Level = item->Level,
               .Button = static_cast<int>(upgradeType),
               .Origin = PriceText(item->GetNextLevelPrice())});
  Increase(item->Level);
  // The next price depends on the new level, so this is worked out again after the increase.
  item->CanUpgrade = CanUpgradeItem(*item);
  item->CalcPower(PowerModifiers());

  if (item->Active) Inventory().EquippedUpgrade(item);
  _dailyQuestsController->Feed(TaskType::TodayUpgradeEquipment, 1);
  _achievementsController->Feed(TaskType::TotalUpgradeEquipment, 1);
}

void EquipController::UpgradeItemLimit(Ptr<EquipData> item) {
  // Below the cap nothing is raised and only the upgrade mark is refreshed. At the cap, the price
  // is read before the step advances, while the event carries the new step.
  if (item->Level == item->GetCurrentLimit()) {
    const std::string paid = PriceText(item->GetCurrentLimitPrice());
    Increase(item->LimitLevel);
    Send(*item, {.Action = "levelcap_upgrade", .Level = item->LimitLevel, .Origin = paid});
  }
  item->CanUpgrade = CanUpgradeItem(*item);
}

bool EquipController::CanUpgradeItem(const EquipData& item) const {
  // No price means that there is nothing further to buy, which counts as not upgradable.
  const auto price = item.GetNextUpgradePrice();
  return price && _userController->User().UserCurrencyData->EnoughMoney(*price, false);
}

std::vector<StatValues> EquipController::GetStats() const {
  std::vector<StatValues> stats;
  for (const auto& item : EquippedItems()) stats.push_back(item->GetCurrentLevelStats().value_or(StatValues{}));
  return stats;
}

std::vector<Ptr<EquipRarity>> EquipController::GetBonuses() const {
  std::vector<Ptr<EquipRarity>> bonuses;
  for (const auto& item : EquippedItems()) {
    for (const auto& [rarity, bonus] : item->EquipModel->EquipRarities) {
      // Bonuses add up: a Rare item gives those listed for Rare and for every lower rarity.
      if (rarity <= item->Rarity) bonuses.push_back(bonus);
    }
  }
  return bonuses;
}

std::string EquipController::GetCurrentSkin() const {
  const auto weapon = Inventory().GetEquipped(EquipSlot::Weapon);
  return weapon ? weapon->EquipModel->Skin : "";
}

float EquipController::GetItemPower(const EquipData& item) const {
  return static_cast<float>(PowerModifiers().PowerOf(item.GetCurrentLevelStats().value_or(StatValues{})));
}

// The tab's dot: something is new, fits an empty slot, or is stronger than what the hero wears.
bool EquipController::HasNotif() const {
  return std::ranges::any_of(Inventory().GetEquips(), [this](const auto& item) {
    if (item->New) return true;
    const auto worn = Inventory().GetEquipped(item->EquipModel->Slot);
    // A worn item is compared with itself here, and equal power does not light the dot.
    return !worn || item->Power > worn->Power;
  });
}

bool EquipController::HasUpgradeItems() const {
  return std::ranges::any_of(EquippedItems(), [this](const auto& item) { return CanUpgradeItem(*item); });
}

void EquipController::EquipAdded(EquipData& item, const std::string& additionalRewardSource) {
  // Power comes first, since HasNotif compares it with that of the worn item.
  item.CalcPower(PowerModifiers());
  if (item.Rarity >= Rarity::Epic) _achievementsController->Feed(TaskType::TotalGetEpicEquipment, 1);
  NotificationStatusChanged(Tab(), true);
  Send(item, {.Action = "get", .Level = item.Level, .Origin = additionalRewardSource});
}

// Rewrites the summary of worn items that analytics events carry.
void EquipController::EquipChanged() {
  std::vector<std::string> slots;
  for (EquipSlot slot : AllEquipSlots) {
    const auto item = Inventory().GetEquipped(slot);
    // An item with the id "sword" at level 5 gives "sword_5_Weapon", and an empty helmet slot
    // gives "none_Helmet". Empty slots are written too, so each slot keeps its position in the
    // joined string.
    slots.push_back(item ? Format("{0}_{1}_{2}", item->EquipModel->Id, item->Level, EnumName(slot))
                         : "none_" + EnumName(slot));
  }
  _userController->User().StatisticData->EquipString = Join(slots, "/");
}

// Fields that the caller leaves out go out with the defaults of Report, such as -1 for the button.
void EquipController::Send(const EquipData& item, const Report& report) {
  _statistics->SendActionsEvent({.name1 = "equipment",
                                 .action = report.Action,
                                 .int1 = report.Level,
                                 .int2 = report.Button,
                                 .str1 = item.Id,
                                 .str2 = EnumName(item.EquipModel->Slot),
                                 .str3 = EnumName(item.Rarity),
                                 .str4 = report.Origin,
                                 .str5 = report.Inputs});
}

std::vector<Ptr<EquipData>> EquipController::EquippedItems() const {
  // Filters a copy of the list, so the inventory keeps the items that are not worn.
  auto items = Inventory().GetEquips();
  std::erase_if(items, [](const auto& item) { return !item->Active; });
  return items;
}

EquipsData& EquipController::Inventory() const { return *_userController->User().GameData->EquipsData; }

const PowerModifiersModel& EquipController::PowerModifiers() const {
  return *_configsController->SystemModel().PowerModifiersModel;
}

}  // namespace bw::Game
