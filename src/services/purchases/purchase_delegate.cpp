/*
 * Grants what a bought product is worth. A gem pack is looked up in the shop configuration by its
 * product id and paid out through the reward window, while the test product adds its gems straight
 * to the player's currencies. Both then share the same ending: the player record is saved and the
 * event is raised.
 */
#include "services/purchases/purchase_delegate.h"

#include <algorithm>

#include "economy/rewards/reward_controller.h"
#include "economy/shop/shop_records.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"

namespace bw::Core {
namespace {

constexpr std::string_view GemPacks[] = {"bank_1", "bank_2", "bank_3", "bank_4", "bank_5", "bank_6"};
constexpr std::string_view TestProduct = "TestId";
constexpr int TestProductGems = 10;

bool IsGemPack(std::string_view productId) { return std::ranges::count(GemPacks, productId) > 0; }

}  // namespace

// Gem packs and the test product need no listener.
bool PurchaseDelegate::CanGiveProduct(const std::string& productId) const {
  return IsGemPack(productId) || productId == TestProduct || OnGiveProduct.HasSubscribers();
}

void PurchaseDelegate::GiveProduct(const std::string& productId) {
  if (IsGemPack(productId)) GiveGemPack(productId);
  if (productId == TestProduct) {
    _userController->User().UserCurrencyData->Add(CurrencyData(CurrencyData::Types::Gems, TestProductGems), productId,
                                                  Game::RewardSource::SHOP);
  }
  _userController->SaveUserData(true, true);
  // Raised last, so that listeners find the delegate's own grant already in the player record.
  OnGiveProduct(productId);
}

void PurchaseDelegate::GiveGemPack(const std::string& productId) {
  const auto& offers = _configsController->SystemModel().ShopModel->GemShop.Offers;
  const auto offer = std::ranges::find(offers, productId, &Game::GemOfferData::ProductId);
  if (offer == offers.end())
    return _logger.LogWarn("Failed to find offer in GemShopoffers with product id {0}", productId);
  // A new reward is built from the offer's, so that naming the source does not touch the shared
  // configuration.
  const auto gems = Make<Game::GemReward>(offer->Reward);
  gems->AdditionalRewardSource = productId;
  _rewardController->ApplyRewardWithWindow(Game::RewardModel(gems), Game::RewardSource::SHOP);
}

// Returns a copy: changes to it count only once they are passed to the setter.
std::vector<std::string> PurchaseDelegate::ProcessedTransactionIds() const {
  return _userController->User().ProcessedTransactionIds;
}

// Replaces the whole list, so the caller must include the earlier ids it wants to keep.
void PurchaseDelegate::SetProcessedTransactionIds(std::vector<std::string> ids) {
  _userController->User().ProcessedTransactionIds = std::move(ids);
  _userController->SaveUserData(true, true);
}

Task<> PurchaseDelegate::Commit(std::function<void()> change) { return _userController->SaveAtomically(change); }

}  // namespace bw::Core
