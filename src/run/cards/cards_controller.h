// The deck of one run. It draws offers of cards, preferring those that the run has not shown yet, scripts a location's
// first offers, falls back on plain stat cards when it runs dry, and sends taken cards on their way to the hero.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/ptr.h"
#include "run/cards/card_enums.h"
#include "shell/util/random_choice.h"

namespace bw::Core {
struct SystemModel;
struct UserData;
}  // namespace bw::Core

namespace bw::Game {

class AbilitiesSystem;
struct CardModel;
struct LevelData;
struct LocationSkillConfig;

class CardsController {
 public:
  using Cards = std::vector<Ptr<CardModel>>;

  // The first `firstShowMax` offers are scripted: the location's `CardsFirstShow`.
  CardsController(LevelData& levelData, const Core::SystemModel& systemModel, const AbilitiesSystem& abilitiesSystem,
                  Core::UserData& userData, int firstShowMax);

  // An offer of different cards of one rarity, which is Legendary with whatever chance the other two leave. It is
  // shorter than `count` when even the placeholders run out.
  Cards SelectMultipleCards(int count, float commonProbability, float epicProbability, float legendaryProbability);
  // So many of each rarity, commons first, filled up with placeholders. It does not count as an offer.
  Cards SelectMultipleCardsSafe(int commonAmount, int epicAmount, int legendaryAmount) const;
  Core::WeightedList<Ptr<CardModel>> SelectCardsForWheel(float commonWeight, float epicWeight, float legendaryWeight,
                                                         int commonAmount, int epicAmount, int legendaryAmount) const;
  // Breaks up long runs of one rarity. Throws, and leaves the list alone, when it gets stuck.
  static void ShuffleWithLimit(Cards& list, int maxConsecutive);

  // Gives the hero the deck's card of the same id, and returns it. Null when there is none.
  Ptr<CardModel> TakeCard(const CardModel& card);
  // One of the hero's cards that does not build on another of them, or null.
  Ptr<CardModel> GetCardToRemove() const;
  // Takes a held card from the hero and from the deck.
  void RemoveCard(Ptr<CardModel> card);

  // The player's collection, which outlives the run.
  void OnCardChoose(const std::string& cardId);
  bool IsCardChosen(const std::string& cardId) const;

  std::string GetDescriptionLocale(const CardModel& card) const;

 private:
  using Ids = std::set<std::string>;

  Ptr<CardModel> SelectCardByRarity(CardRarity rarity, const Ids& excludedCardIds);
  Ptr<CardModel> SelectCardForFirstShow(const Ids& excludedCardIds) const;
  Ptr<CardModel> TakePlaceholderCard(CardRarity rarity, const Ids& excludedCardIds) const;
  Cards GetAvailableCards(CardRarity rarity) const;
  // By the location's tree weights, or evenly where it has none. Null for no cards.
  Ptr<CardModel> PickByTree(const Cards& cards) const;
  const LocationSkillConfig* TreeWeights() const;

  const Cards& HeldCards() const;
  bool IsHeld(const std::string& cardId) const;
  bool HoldsAnyOf(const std::vector<std::string>& cardIds) const;
  bool IsUnlocked(const CardModel& card) const;

  LevelData& _levelData;
  const Core::SystemModel& _systemModel;
  const AbilitiesSystem& _abilitiesSystem;
  Core::UserData& _userData;
  Cards _deck, _placeholderDeck;
  Ids _seenCards;
  int _firstShowCount = 0;
  int _firstShowMax;
};

}  // namespace bw::Game
