/*
 * Draws the contents of chests: the shop's, where a guarantee chest comes round after a set
 * number, and those claimed as rewards. Shop chests all pass through Open, which picks a chest id
 * for each draw, generates its contents, reports it, and then stores the new count and feeds the
 * tasks. Open returns what was drawn without granting it, so its callers have to apply the result.
 * Claimed chests arrive through the ChestClaimed event and are granted here, leaving the shop
 * counters and the tasks alone.
 */
#include "economy/shop/gacha_controller.h"

#include <stdexcept>

#include "economy/rewards/reward_controller.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/util/random_choice.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/tutorial_controller.h"

namespace bw::Game {
namespace {

// How far a count stands into its guarantee cycle. A cycle of 0 never comes round; one of -1 always has.
int CyclePosition(int count, int cycle) { return cycle == 0 ? count : count % cycle; }

std::string MeansOfPayment(OpenChestType openChestType) {
  switch (openChestType) {
    case OpenChestType::Currency: return "";
    case OpenChestType::Free: return "Free";
    case OpenChestType::Ad: return "Ad";
  }
  throw std::out_of_range("openChestType");
}

// A new kind of shop chest needs a case here, because Open reaches this through FeedTasks and
// would throw.
TaskType AchievementFor(ShopChestType chestType) {
  switch (chestType) {
    case ShopChestType::Common: return TaskType::TotalOpenCommonChest;
    case ShopChestType::Rare: return TaskType::TotalOpenRareChest;
    case ShopChestType::Epic: return TaskType::TotalOpenEpicChest;
    default: throw std::out_of_range("ShopChestType");
  }
}

}  // namespace

void GachaController::OnInit() {
  Data().ChestClaimed.Subscribe(
      *this, [this](const std::string& chestId, RewardSource source) { ClaimChestFromRewards(chestId, source); });
}

std::optional<RewardModel> GachaController::TryBuyChestFromShop(ShopChestType chestType,
                                                                const Core::CurrencyData& price, int count) {
  Shop().Chest(chestType);  // a kind that is not for sale must fail before it is paid for
  auto& wallet = *_userController->User().UserCurrencyData;
  // A short wallet ends the purchase before anything is spent, counted or reported.
  if (!wallet.EnoughMoney(price, true)) return std::nullopt;

  // Filled in before the money is spent, since BalanceBefore has to be the balance without this
  // purchase.
  const Payment payment{.Means = EnumName(price.type),
                        .Price = static_cast<int>(price.Value()),
                        .BalanceBefore = static_cast<int>(wallet.GetValue(price.type))};
  wallet.SpendMoney(price, EnumName(chestType) + "_chest", 0, RewardSource::SHOP, false);
  return Open(chestType, count, payment);
}

RewardModel GachaController::OpenChest(ShopChestType chestType, int count, OpenChestType openChestType) {
  return Open(chestType, count, {.Means = MeansOfPayment(openChestType)});
}

RewardModel GachaController::Open(ShopChestType chestType, int count, const Payment& payment) {
  const ShopChestModel& chest = Shop().Chest(chestType);
  RewardModel drawn;
  int opened = OpenedCount(chestType);
  // opened is the count before the current draw and number the position of the draw itself. A
  // bundle of 10 that starts at 5 draws numbers 6 to 15, and so meets a guarantee of 10 once, on
  // its fifth draw.
  for (int draw = 0; draw < count; ++draw, Increase(opened)) {
    const int number = AddSaturated(opened, 1);
    const std::string chestId = ChooseChestId(chest, number);
    _logger.Log("Claimed chest amount for chest type {} is {}, chosen chestId is {}", EnumName(chestType), number,
                chestId);
    ReportDraw(chest, chestId, opened, payment);
    for (const auto& reward : GenerateRewardFromChest(chestId)) {
      // All draws end up in one model, so each reward is marked with the chest it came from.
      reward->AdditionalRewardSource = chestId;
      drawn.rewards.push_back(reward);
    }
  }

  // The count is stored once, after all draws; a draw that throws leaves the stored count as it
  // was.
  Data().ClaimedChestAmount[chestType] = opened;
  OnNumberChestsToGuaranteeChanged(chestType, opened);
  FeedTasks(chestType, count);
  _userController->SaveUserData();
  return drawn;
}

std::string GachaController::ChooseChestId(const ShopChestModel& chest, int runningCount) const {
  const auto& tutorial = TutorialController::CurrentTutorial();
  // The tutorial chest comes before the guarantee, and the guarantee before the weighted choice.
  // Open counts the draw whichever way it was chosen, so tutorial chests move the guarantee cycle
  // on as well.
  if (tutorial && EqualsIgnoreCase(tutorial->id, Shop().FirstChestTutorial)) return Shop().FirstChest;
  // With a guarantee of 10, draw 10 gives 10 % 10 = 0 and takes the guarantee chest; draw 11 gives
  // 1 and goes to the weights.
  if (CyclePosition(runningCount, chest.GuaranteeNumber) == 0) return chest.GuaranteeChest;
  return Core::EnumerableExtensions::GetWeightedRandom(chest.Chests).ChestId;
}

void GachaController::ReportDraw(const ShopChestModel& chest, const std::string& chestId, int openedBefore,
                                 const Payment& payment) {
  // Counted before the draw, so with a guarantee of 10 the guaranteed draw is reported at position
  // 9, not 0.
  const int position = CyclePosition(openedBefore, chest.GuaranteeNumber);
  _statistics->SendActionsEvent({.name1 = "chest",
                                 .action = "open",
                                 .int1 = payment.BalanceBefore,
                                 .int2 = payment.Price,
                                 .int3 = position,
                                 .int4 = chest.GuaranteeNumber,
                                 .str1 = chestId,
                                 .str2 = payment.Means});
  // Compares ids, so the second event is also sent when the weights or the tutorial happen to pick
  // the guarantee chest.
  if (chestId != chest.GuaranteeChest) return;
  _statistics->SendActionsEvent(
      {.name1 = "legendary_gift", .action = "get", .int1 = position, .int2 = chest.GuaranteeNumber, .str1 = chestId});
}

void GachaController::FeedTasks(ShopChestType chestType, int count) {
  // The daily quest counts chests of every kind together, while the achievement depends on the
  // kind.
  _dailyQuestsController->Feed(TaskType::TodayOpenChests, count);
  _achievementsController->Feed(AchievementFor(chestType), count);
}

int GachaController::GetNumberChestsToGuarantee(ShopChestType chestType) const {
  const int cycle = Shop().Chest(chestType).GuaranteeNumber;
  // With a cycle of 10 and 12 chests opened this gives 10 - 2 = 8. Right after the guaranteed
  // chest it gives the full 10, not 0.
  return cycle - CyclePosition(OpenedCount(chestType), cycle);
}

void GachaController::ClaimChestFromRewards(const std::string& chestId, RewardSource source) {
  RewardModel contents;
  contents.rewards = GenerateRewardFromChest(chestId);
  // Rewards from these two sources are shown in the reward window; from the others they are
  // applied without one.
  if (source == RewardSource::DAILY_QUEST || source == RewardSource::ACHIEVEMENTS) {
    _rewardController->ApplyRewardWithWindow(contents, source);
  } else {
    _rewardController->ApplyReward(contents, source);
  }
  // Raised after the grant, so listeners hear of contents that have already been applied.
  Data().ChestRewards(contents);
}

std::vector<Ptr<IReward>> GachaController::GenerateRewardFromChest(const std::string& chestId) const {
  const ChestRewardModel* chest = _configsController->SystemModel().ChestRewardsModel->Find(chestId);
  if (!chest) throw std::out_of_range("No chest has the id " + chestId);

  // One item is drawn by weight, and all the rewards in that item come together.
  auto rewards = Core::EnumerableExtensions::GetWeightedRandom(chest->Items).Reward.rewards;
  for (const auto& reward : rewards) {
    // Removes any item attached to the reward earlier, so it does not carry over into this draw.
    if (auto* equip = dynamic_cast<EquipReward*>(reward.get())) equip->Equip = nullptr;
  }
  return rewards;
}

int GachaController::OpenedCount(ShopChestType chestType) const {
  const auto& counters = Data().ClaimedChestAmount;
  // A kind that has not been opened yet counts as 0, and asking does not add an entry for it.
  return counters.contains(chestType) ? counters.at(chestType) : 0;
}

ChestRewardData& GachaController::Data() const { return *_userController->User().GameData->ChestRewardData; }

const ShopModel& GachaController::Shop() const { return *_configsController->SystemModel().ShopModel; }

}  // namespace bw::Game
