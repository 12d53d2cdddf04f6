// Plays heal and choice events in the choice window: shows a step, waits for the answer, carries it out and draws the
// next step, until a final answer or a lost fight. Faulty content is logged and ends the event; it never holds the run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/ref.h"
#include "run/choices/choice_interface.h"
#include "run/choices/choice_models.h"

namespace bw::UI {
class ChoiceWindow;
class ISoundManager;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class IElixirsController;
struct CardModel;

class ChoiceController final : public IChoiceController {
 public:
  void Construct(BaseCoreSceneBehaviour& sceneBehaviour) override;
  Task<> HandleChoiceEventAsync(Ptr<ChoiceEventModel> property, int cellIndex) override;

  // Draws a next step by weight.
  static std::string GetRandomId(const std::vector<NextStepModel>& items);

 private:
  Ref<BaseCoreSceneBehaviour> _sceneBehaviour;
};

// One visit to one event. It ends with the run.
class ChoiceEvent final : public Scoped {
 public:
  ChoiceEvent(BaseCoreSceneBehaviour& scene, Ptr<ChoiceEventModel> record, int cellIndex);

  Task<> Play();

 private:
  using Step = Ptr<EventBehaviourStepModel>;
  using Variant = Ptr<EventBehaviourVariantModel>;
  using Cards = std::vector<Ptr<CardModel>>;

  // Gives the step that follows, or null when the event is over.
  Task<Step> PlayStep(Step step);
  Step StepAfter(const Step& step, const EventBehaviourVariantModel& chosen);
  Task<> Finish();
  void CloseEventsWindow();

  void OfferVariants(const std::vector<Variant>& variants);
  Task<> OfferSkills(std::vector<Variant> variants);
  Cards UpdateSkills(int cardsAmount);
  bool IsAnswered() const;

  // False ends the event.
  Task<bool> HandleChosenVariant(Variant chosen);
  void TakeCardAway();
  Ptr<BattleEnemyModel> DrawEnemy(const std::vector<std::string>& ids, const std::string& variantId) const;
  Task<bool> Fight(Ptr<BattleEnemyModel> enemy);
  Task<bool> Duel(Ptr<BattleEnemyModel> enemy);
  bool TakeCards(const std::vector<std::string>& ids);
  Task<> AnimateEventOnChoiceAsync(bool isSecondSelect);

  void Complain(std::string_view pattern) const;

  Inject<UI::ViewManager> _viewManager;
  Inject<UI::ISoundManager> _soundManager;
  Inject<IElixirsController> _elixirsController;

  BaseCoreSceneBehaviour& _scene;
  Ptr<ChoiceEventModel> _record;
  int _cellIndex;
  Ptr<EventBehaviourModel> _behaviour;
  Ref<UI::ChoiceWindow> _window;

  Ptr<CardModel> _takeAwayCard;
  // The offer of the current step, if it is one of skills.
  Ptr<EventParameter> _skillsParameter;
  Cards _skillCards;
  int _takeCardsAmount = 0;
};

}  // namespace bw::Game
