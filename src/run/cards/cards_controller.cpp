/*
 * Keeps one run's deck and draws from it. Offers go slot by slot through `SelectCardByRarity`,
 * which tries a scripted card, then the deck, then the placeholders; the wheel draws through
 * `SelectMultipleCardsSafe`, which leaves the controller as it was. `TakeCard` and `RemoveCard`
 * shrink the deck and pass the card to the level's `CardsManager`. `_seenCards` and
 * `_firstShowCount` carry over from one offer to the next, so the result depends on the order of
 * calls.
 */
#include "run/cards/cards_controller.h"

#include "abilities/characters/character_controller.h"
#include "abilities/runtime/abilities_system.h"
#include "engine/json/deep_copy.h"
#include "progression/collection/collection_records.h"
#include "run/cards/card_model.h"
#include "run/cards/card_texts.h"
#include "run/level/level_data.h"
#include "shell/util/random_choice.h"
#include "state/config/system_model.h"
#include "state/player/user_data.h"
#include "state/player/user_game_data.h"

namespace bw::Game {
namespace {

using Cards = CardsController::Cards;
using Core::EnumerableExtensions::GetRandom;

template <class T>
bool Lists(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

// The list comes in by value, so filtering never touches the deck. Entries must not be null.
template <class Predicate>
Cards Where(Cards cards, Predicate keep) {
  std::erase_if(cards, [&](const Ptr<CardModel>& card) { return !keep(*card); });
  return cards;
}

Ptr<CardModel> FindCard(const Cards& cards, const std::string& id) {
  const auto found = std::ranges::find(cards, id, &CardModel::Id);
  return found == cards.end() ? nullptr : *found;
}

// By the cards' own weights, as every weighted choice of the game is made; any card alike where none weighs anything.
// Null for no cards.
Ptr<CardModel> WeightRandom(Cards cards) {
  if (cards.empty()) return nullptr;
  Core::ListExtensions::Shuffle(cards);
  // Negative weights count as 0. If nothing weighs more, the front of the shuffled list is already
  // an even pick.
  const auto weight = [](const Ptr<CardModel>& card) { return std::max(card->Weight, 0); };
  if (std::ranges::none_of(cards, weight)) return cards.front();
  return Core::EnumerableExtensions::GetWeightedRandom(cards, weight);
}

// In the order in which the rarities first occur, each group shuffled.
OrderedMap<CardRarity, Cards> ShuffledByRarity(const Cards& cards) {
  OrderedMap<CardRarity, Cards> groups;
  for (const auto& card : cards) groups[card->Rarity].push_back(card);
  for (auto& [rarity, group] : groups) Core::ListExtensions::Shuffle(group);
  return groups;
}

// On a wheel the last card lies beside the first.
void MendSeam(Cards& wheel) {
  if (wheel.size() < 3 || wheel.front()->Rarity != wheel.back()->Rarity) return;
  // Searches backwards between the two ends: Common, Epic, Legendary, Common finds the Legendary
  // and becomes Common, Epic, Common, Legendary. If the whole middle shares the rarity, nothing
  // moves.
  const auto other = std::find_if(wheel.rbegin() + 1, wheel.rend() - 1,
                                  [&](const auto& card) { return card->Rarity != wheel.back()->Rarity; });
  if (other != wheel.rend() - 1) std::swap(*other, wheel.back());
}

}  // namespace

// The decks are deep copies because a run erases cards and sets flags on them, which must not
// reach the configuration.
CardsController::CardsController(LevelData& levelData, const Core::SystemModel& systemModel,
                                 const AbilitiesSystem& abilitiesSystem, Core::UserData& userData, int firstShowMax)
    : _levelData(levelData),
      _systemModel(systemModel),
      _abilitiesSystem(abilitiesSystem),
      _userData(userData),
      _deck(DeepCopy(systemModel.CardsModel->Cards)),
      _placeholderDeck(DeepCopy(systemModel.CardsModel->PlaceholderCards)),
      _firstShowMax(firstShowMax) {}

Cards CardsController::SelectMultipleCards(int count, float commonProbability, float epicProbability, float) {
  const float roll = Random::Value();
  // With chances of 0.6 and 0.3, a roll of 0.5 is Common, 0.75 Epic and 0.95 Legendary. The test
  // for 1 keeps a certain Common certain even if the roll is 1 itself.
  const CardRarity rarity = roll < commonProbability || commonProbability >= 1 ? CardRarity::Common
                            : roll < commonProbability + epicProbability       ? CardRarity::Epic
                                                                               : CardRarity::Legendary;
  const bool collectionIsOpen = _userData.OpenMechanicsData->Contains(MechanicType::Collection);

  Cards offer;
  Ids offered;
  for (int slot = 0; slot < count; ++slot) {
    const auto card = SelectCardByRarity(rarity, offered);
    // An empty slot is not retried. A rarity has three placeholder ids, so without other cards an
    // offer stops at three.
    if (!card) continue;
    offered.insert(card->Id);
    offer.push_back(card);
    if (IsCardChosen(card->Id)) continue;
    card->NewForStata = true;
    card->New |= collectionIsOpen;
  }
  // Counted after the loop, so every slot of an offer sees the same number.
  ++_firstShowCount;
  return offer;
}

Ptr<CardModel> CardsController::SelectCardByRarity(CardRarity rarity, const Ids& excludedCardIds) {
  // The scripted pick does not look at `rarity`, so it wins over the one rolled.
  Ptr<CardModel> card = _firstShowCount < _firstShowMax ? SelectCardForFirstShow(excludedCardIds) : nullptr;
  if (!card) {
    const Cards available =
        Where(GetAvailableCards(rarity), [&](const CardModel& each) { return !excludedCardIds.contains(each.Id); });
    // Returns at once, so a placeholder is not entered in `_seenCards`.
    if (available.empty()) return TakePlaceholderCard(rarity, excludedCardIds);
    const Cards unseen = Where(available, [this](const CardModel& each) { return !_seenCards.contains(each.Id); });
    // With A, B and C available and A seen, the draw is between B and C; once all are seen, all
    // three may come again.
    const Cards& candidates = unseen.empty() ? available : unseen;
    // The location's tree weights replace the cards' own `Weight`; the two are not combined.
    card = TreeWeights() ? PickByTree(candidates) : WeightRandom(candidates);
  }
  _seenCards.insert(card->Id);
  return card;
}

Ptr<CardModel> CardsController::SelectCardForFirstShow(const Ids& excludedCardIds) const {
  const Cards scripted = Where(_deck, [&](const CardModel& card) {
    return Lists(card.ForFirstShow, _firstShowCount) && !IsHeld(card.Id) && !excludedCardIds.contains(card.Id) &&
           IsUnlocked(card);
  });
  // Forced cards crowd out the other scripted ones until shown. The slot that draws one marks it
  // as seen, so later slots pass it over.
  const Cards forced = Where(scripted, [this](const CardModel& card) {
    return !_seenCards.contains(card.Id) && Lists(card.ForcedLocations, _userData.GameData->CurrentLocationIndex);
  });
  return PickByTree(forced.empty() ? scripted : forced);
}

Ptr<CardModel> CardsController::TakePlaceholderCard(CardRarity rarity, const Ids& excludedCardIds) const {
  std::vector<std::string> ids = PlaceholderIds(rarity);
  std::erase_if(ids, [&](const std::string& id) { return excludedCardIds.contains(id); });
  return ids.empty() ? nullptr : FindCard(_placeholderDeck, GetRandom(ids));
}

Cards CardsController::SelectMultipleCardsSafe(int commonAmount, int epicAmount, int legendaryAmount) const {
  Cards picks;
  const auto draw = [&](CardRarity rarity, int amount) {
    Cards pool = GetAvailableCards(rarity);
    const Cards fillers = Where(_placeholderDeck, [=](const CardModel& card) { return card.Rarity == rarity; });
    // Measured before the pool shrinks. With 2 cards for 3 slots, both are taken in order and the
    // third slot gets a filler; with enough cards, each slot is drawn at random.
    const bool takeAll = std::ssize(pool) < amount;
    for (int slot = 0; slot < amount; ++slot) {
      // Fillers are not used up, so one placeholder may come twice.
      const auto card = pool.empty() ? PickByTree(fillers) : takeAll ? pool.front() : PickByTree(pool);
      std::erase(pool, card);
      if (card) picks.push_back(card);
    }
  };
  draw(CardRarity::Common, commonAmount);
  draw(CardRarity::Epic, epicAmount);
  draw(CardRarity::Legendary, legendaryAmount);
  return picks;
}

Core::WeightedList<Ptr<CardModel>> CardsController::SelectCardsForWheel(float commonWeight, float epicWeight,
                                                                        float legendaryWeight, int commonAmount,
                                                                        int epicAmount, int legendaryAmount) const {
  constexpr int LongestRun = 3;
  Cards cards = SelectMultipleCardsSafe(commonAmount, epicAmount, legendaryAmount);
  try {
    ShuffleWithLimit(cards, LongestRun);
  } catch (const std::logic_error&) {
    // A wheel with a long run of one rarity is better than no wheel.
  }

  const OrderedMap<CardRarity, float> weights{
      {CardRarity::Common, commonWeight}, {CardRarity::Epic, epicWeight}, {CardRarity::Legendary, legendaryWeight}};
  Core::WeightedList<Ptr<CardModel>> wheel;
  // Each card carries its rarity's whole weight: two Commons at 5 weigh as much together as one
  // Epic at 10.
  for (const auto& card : cards) wheel.Elements.push_back({card, weights.at(card->Rarity)});
  return wheel;
}

void CardsController::ShuffleWithLimit(Cards& list, int maxConsecutive) {
  auto groups = ShuffledByRarity(list);
  Cards result;
  const auto canFollow = [&](const auto& group) {
    // The size test must come first, or the range would start before the list does.
    return !group.second.empty() && (std::ssize(result) < maxConsecutive ||
                                     std::any_of(result.end() - maxConsecutive, result.end(),
                                                 [&](const auto& card) { return card->Rarity != group.first; }));
  };
  while (result.size() < list.size()) {
    // The first group that fits is used. With a limit of 3 and Commons first, five Commons and two
    // Epics give C C C E C C E; eight Commons and one Epic get stuck after seven cards.
    const auto group = std::ranges::find_if(groups, canFollow);
    if (group == groups.end()) throw std::logic_error("Cannot shuffle list with the given constraints.");
    result.push_back(group->second.back());
    group->second.pop_back();
  }
  MendSeam(result);
  // Assigned only here, which is what leaves `list` whole when the loop throws.
  list = std::move(result);
}

Ptr<CardModel> CardsController::TakeCard(const CardModel& card) {
  Ptr<CardModel> taken = FindCard(_deck, card.Id);
  if (!taken) taken = FindCard(_placeholderDeck, card.Id);
  if (!taken) return nullptr;
  _levelData.CardsManager.AddCard(taken);
  // Placeholders are not in `_deck`, so taking one leaves it there for later draws.
  if (!taken->Infinity) std::erase(_deck, taken);
  OnCardChoose(taken->Id);
  return taken;
}

Ptr<CardModel> CardsController::GetCardToRemove() const {
  return GetRandom(Where(HeldCards(), [this](const CardModel& card) {
    // If the hero holds A and B, and B lists A in `ConditionCards`, only A can be picked.
    return !card.ConditionCards || !HoldsAnyOf(*card.ConditionCards);
  }));
}

void CardsController::RemoveCard(Ptr<CardModel> card) {
  // Matters for an `Infinity` card, which is still in the deck after being taken. It must precede
  // the move, as it reads the id from `card`.
  std::erase(_deck, FindCard(_deck, card->Id));
  _levelData.CardsManager.CardsNeedRemove.Add(std::move(card));
}

void CardsController::OnCardChoose(const std::string& cardId) {
  // Keeps an id from entering either list twice.
  if (IsCardChosen(cardId)) return;
  UserCardsData& collection = *_userData.GameData->CardsData;
  collection.ChosenCards.push_back(cardId);
  collection.RewardNotCollectedCards.push_back(cardId);
}

bool CardsController::IsCardChosen(const std::string& cardId) const {
  return Lists(_userData.GameData->CardsData->ChosenCards, cardId);
}

std::string CardsController::GetDescriptionLocale(const CardModel& card) const {
  return DescribeCard(card, _abilitiesSystem.GetAbility(card.SkillId).get());
}

Cards CardsController::GetAvailableCards(CardRarity rarity) const {
  return Where(_deck, [&](const CardModel& card) {
    // A `ConditionCards` that is present but empty is never met, so such a card is not drawn here.
    return card.Rarity == rarity && !IsHeld(card.Id) && (!card.ConditionCards || HoldsAnyOf(*card.ConditionCards)) &&
           IsUnlocked(card);
  });
}

Ptr<CardModel> CardsController::PickByTree(const Cards& cards) const {
  const LocationSkillConfig* location = TreeWeights();
  if (!location || cards.empty()) return GetRandom(cards);
  Core::WeightedList<Ptr<CardModel>> weighted;
  for (const auto& card : cards) {
    const auto tree = std::ranges::find(location->SkillWeights, card->TreeType, &SkillWeight::Type);
    // A tree that the location does not list weighs 1. With Fire at 3, two Fire cards and an
    // unlisted Ice card weigh 3, 3 and 1.
    weighted.Elements.push_back({card, tree == location->SkillWeights.end() ? 1 : tree->Weight});
  }
  const auto* picked = weighted.GetRandomElement();
  // The last card stands in when the weighted draw yields nothing.
  return picked ? picked->Data : cards.back();
}

const LocationSkillConfig* CardsController::TreeWeights() const {
  const auto& weights = _systemModel.CardsLocationWeightConfig;
  return weights ? weights->Configs.Find(_userData.GameData->CurrentLocationIndex) : nullptr;
}

const Cards& CardsController::HeldCards() const { return _levelData.LevelState.Character->Data().HoldCards; }

bool CardsController::IsHeld(const std::string& cardId) const { return FindCard(HeldCards(), cardId) != nullptr; }

bool CardsController::HoldsAnyOf(const std::vector<std::string>& cardIds) const {
  return std::ranges::any_of(cardIds, [this](const std::string& id) { return IsHeld(id); });
}

bool CardsController::IsUnlocked(const CardModel& card) const {
  const Core::UserGameData& progress = *_userData.GameData;
  return !card.ConditionLocations || std::ranges::any_of(*card.ConditionLocations, [&](int index) {
    // With location 2 the highest completed, indices up to 3 count, if the player's data also has
    // that location. One match is enough.
    return index <= progress.MaxCompletedLocationIndex + 1 && progress.GetLocationByIndex(index);
  });
}

}  // namespace bw::Game
