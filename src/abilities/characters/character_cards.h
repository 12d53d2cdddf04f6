// How cards reach a combatant: the controller applies and undoes them, and the system carries the deck's decisions over
// to the hero's controller.
#pragma once

#include "engine/async/task.h"
#include "engine/core/ptr.h"
#include "run/scene/system.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
class IBaseCharacterController;
struct CardModel;
struct LevelData;

class CharacterCardsController : public Scoped {
 public:
  CharacterCardsController(IBaseCharacterController& character, BaseCoreSceneBehaviour& scene);

  // Keeps a copy of the card, and ends once it has been applied.
  Task<> AddCard(Ptr<CardModel> card);
  // Takes the held copy. What an upgrade card has added stays with its skill line.
  void RemoveCard(Ptr<CardModel> card);

 private:
  Task<> UseCard(Ptr<CardModel> cardModel);
  Task<> Upgrade(Ptr<CardModel> cardModel);
  // Rounding may leave a stat a point off what it was before the card.
  void UnuseCard(const CardModel& cardModel);

  IBaseCharacterController& _character;
  BaseCoreSceneBehaviour& _coreBehaviour;
};

class CharacterCardsSystem final : public ISystem {
 public:
  explicit CharacterCardsSystem(LevelData& levelData);

 private:
  void OnCardToAdd(const Ptr<CardModel>& card);
  void OnCardToRemove(const Ptr<CardModel>& card);

  LevelData& _levelData;
  Core::TypedLogger<CharacterCardsSystem> _logger;
};

}  // namespace bw::Game
