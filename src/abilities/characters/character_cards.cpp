/*
 * Applies cards to a combatant and undoes them. CharacterCardsSystem listens to two queues of the
 * CardsManager and passes their new entries to the hero's controller. There AddCard either stores
 * a Use card in ToUseCards, or holds the card and has UseCard apply it at once as a stat change, a
 * new ability or modifiers for skill tags.
 */
#include "abilities/characters/character_cards.h"

#include "abilities/characters/character_abilities.h"
#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "abilities/runtime/abilities_system.h"
#include "engine/json/deep_copy.h"
#include "run/cards/card_model.h"
#include "run/scene/base_core_scene_behaviour.h"

namespace bw::Game {

CharacterCardsController::CharacterCardsController(IBaseCharacterController& character, BaseCoreSceneBehaviour& scene)
    : Scoped(character.GetScope()), _character(character), _coreBehaviour(scene) {}

Task<> CharacterCardsController::AddCard(Ptr<CardModel> card) {
  ICharacterData& data = _character.Data();
  const Ptr<CardModel> copy = DeepCopy(card);
  if (card->UseType == CardUseType::Use) {
    data.ToUseCards.push_back(copy);
  } else {
    data.HoldCards.push_back(copy);
    co_await UseCard(copy);
  }
  CharacterAnimationController& animation = _character.AnimationController();
  // The card must be queued before this count. The first Use card makes the size 1 and gets the
  // FirstSkill animation, the second makes it 2 and gets Action. A held card with an empty queue
  // gets Action too.
  data.ToUseCards.size() == 1 ? animation.FirstSkillAnimation() : animation.ActionAnimation();
  data.TakeCard(card);
}

Task<> CharacterCardsController::UseCard(Ptr<CardModel> cardModel) {
  switch (cardModel->Type) {
    case CardType::Stat:
      for (const auto& [name, change] : cardModel->Stats) _character.StatsController().ApplyStat(name, change);
      co_return;
    case CardType::Skill:
      co_return co_await _coreBehaviour.RequireSystem<AbilitiesSystem>().AddAbility(cardModel->SkillId,
                                                                                    _character.shared_from_this());
    case CardType::SkillUpgrade: co_return co_await Upgrade(cardModel);
  }
  throw std::out_of_range("Unknown CardType " + EnumName(cardModel->Type));
}

// Each component is added for each tag of its group, one after the other: 2 tags and 3 components
// make 6 modifiers.
Task<> CharacterCardsController::Upgrade(Ptr<CardModel> cardModel) {
  auto& abilities = _coreBehaviour.RequireSystem<AbilitiesSystem>();
  for (const TagComponents& upgrade : cardModel->TagComponents) {
    for (const std::string& tag : upgrade.SkillTags) {
      for (const auto& component : upgrade.Components)
        co_await abilities.AddModifier(_character.shared_from_this(), tag, {"card", component});
    }
  }
}

void CharacterCardsController::UnuseCard(const CardModel& cardModel) {
  for (const auto& [name, change] : cardModel.Stats) _character.StatsController().ApplyStat(name, -change);
}

void CharacterCardsController::RemoveCard(Ptr<CardModel> card) {
  // The match is by pointer, so only the copy that AddCard stored is found.
  std::erase(_character.Data().HoldCards, card);
  // Listeners hear of the removal while the card's stats or ability are still in force.
  _character.Data().RemoveCard(card);
  card->Type == CardType::Stat ? UnuseCard(*card) : _character.AbilitiesController().RemoveAbility(card->SkillId);
}

CharacterCardsSystem::CharacterCardsSystem(LevelData& levelData) : _levelData(levelData) {
  levelData.CardsManager.CardsNeedAdd.Added.Subscribe(*this, &CharacterCardsSystem::OnCardToAdd);
  levelData.CardsManager.CardsNeedRemove.Added.Subscribe(*this, &CharacterCardsSystem::OnCardToRemove);
}

void CharacterCardsSystem::OnCardToAdd(const Ptr<CardModel>& card) {
  try {
    // The task is not awaited, so the card may leave the queue while its effects are still being
    // applied. If the call itself throws, the card stays queued.
    _levelData.LevelState.Character->CardsController().AddCard(card);
    _levelData.CardsManager.CardsNeedAdd.Remove(card);
  } catch (const std::exception& error) {
    _logger.LogError(error.what());
  }
}

void CharacterCardsSystem::OnCardToRemove(const Ptr<CardModel>& card) {
  _levelData.LevelState.Character->CardsController().RemoveCard(card);
  _levelData.CardsManager.CardsNeedRemove.Remove(card);
}

}  // namespace bw::Game
