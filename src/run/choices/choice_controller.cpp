/*
 * Plays a choice event as a walk through the steps of its behaviour. ChoiceController makes one
 * ChoiceEvent for each visit, and Play loops over PlayStep, which offers the variants, polls the
 * window for an answer, carries it out and returns the next step or null. The offer is kept in
 * members between showing and taking, so what the player saw is what HandleChosenVariant works
 * with. Once the window is open, faults lead to Finish, which clears the stage and closes it.
 */
#include "run/choices/choice_controller.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "run/board/game_play_interface.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/cells/cell_battles.h"
#include "run/cells/cell_effects.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/models_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/views/event_views.h"
#include "run_ui/choices/choice_window.h"
#include "shell/util/random_choice.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

using namespace CellPropertyProcessorUtils;

void ChoiceController::Construct(BaseCoreSceneBehaviour& sceneBehaviour) { _sceneBehaviour = sceneBehaviour; }

Task<> ChoiceController::HandleChoiceEventAsync(Ptr<ChoiceEventModel> property, int cellIndex) {
  // The local pointer keeps the event alive in this coroutine until Play has ended.
  const auto event = Make<ChoiceEvent>(*_sceneBehaviour, std::move(property), cellIndex);
  co_await event->Play();
}

// The weights need not add up to 1, because the roll is scaled by their sum. With weights 1 and 3
// and a random value of 0.5 the roll is 2; the running sum reaches 1, then 4, so the second item
// is drawn.
std::string ChoiceController::GetRandomId(const std::vector<NextStepModel>& items) {
  float total = 0;
  for (const NextStepModel& item : items) total += item.Probability;
  if (total <= 0) {
    Log::Error("Total probability have to be more than 0");
    // Without any weight to go by, the last item is taken.
    return items.at(items.size() - 1).NextStepId;
  }

  const float roll = Random::Value() * total;
  float reached = 0;
  for (const NextStepModel& item : items) {
    reached += item.Probability;
    if (roll <= reached) return item.NextStepId;
  }
  return items.back().NextStepId;
}

ChoiceEvent::ChoiceEvent(BaseCoreSceneBehaviour& scene, Ptr<ChoiceEventModel> record, int cellIndex)
    : Scoped(scene.GetScope()), _scene(scene), _record(std::move(record)), _cellIndex(cellIndex) {}

Task<> ChoiceEvent::Play() {
  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();
  // Find gives a pointer to the stored entry, and that entry may itself be null, hence the second
  // check below. Both checks come before anything is shown, so returning early leaves no window or
  // stage view to clear away.
  const Ptr<EventBehaviourModel>* behaviour = _scene.ModelsController().EventBehaviours.Find(_record->Type);
  if (!behaviour) co_return Complain("Event behaviour for {0} wasn't found");
  _behaviour = *behaviour;
  if (!_behaviour || _behaviour->Steps.empty()) co_return Complain("{0} steps are empty");

  TryShowTopEvent(_scene, _record->TopViews);
  _viewManager->Show(UI::Window::ChoiceWindow);
  _window = _viewManager->Get<UI::ChoiceWindow>(UI::Window::ChoiceWindow);
  _window->SetHeader(_behaviour->HeaderText);

  Step step = _behaviour->Steps.front();
  // A null first step skips the loop but still goes through Finish, as the window is already open.
  if (!step) Complain("{0} step are empty");
  try {
    while (step) step = co_await PlayStep(step);
  } catch (const std::exception& failure) {
    // The window has no way out of its own, so it must be closed whatever happened.
    Log::Error(Format("{0} failed: {1}", _record->Type, failure.what()));
  }
  co_await Finish();
}

Task<ChoiceEvent::Step> ChoiceEvent::PlayStep(Step step) {
  _window->SetDescription(step->DescriptionText);
  // Null variants are erased from a copy, so the step in the shared behaviour keeps its list as it
  // was.
  std::vector<Variant> variants = step->Variants;
  if (std::erase(variants, nullptr) > 0) Complain("{0} variant is null");
  if (variants.empty()) {
    Complain("{0} variants are empty");
    co_return nullptr;
  }

  // Cards of an earlier step must not count here: with none on offer, IsAnswered asks for no
  // cards, whatever _takeCardsAmount still holds.
  _skillCards.clear();
  switch (variants.front()->VariantViewType) {
    case VariantViewType::ChooseSkill:
      co_await OfferSkills(variants);
      // No variant had cards to show, so waiting for a pick would be pointless and the event ends.
      if (_skillCards.empty()) co_return nullptr;
      break;
    // Nothing is offered for a click; the window is given the answer instead. The step therefore
    // needs a variant whose VariantId is "Battle", or the search below finds none.
    case VariantViewType::Battle: _window->SetCustomChoiceId("Battle"); break;
    default: OfferVariants(variants);
  }

  // The window goes when the player gives up the run.
  while (_window && !IsAnswered()) co_await NextFrame();
  if (!_window) co_return nullptr;

  // The answer is copied before it is carried out, since a fight may take the window away.
  const std::string answer = _window->CurrentChoiceId();
  const auto chosen = std::ranges::find(variants, answer, &EventBehaviourVariantModel::VariantId);
  if (chosen == variants.end()) {
    Log::Error("Variant with Id " + answer + " could not be found");
    co_return nullptr;
  }
  _scene.GamePlayController().SendCustomStata(
      {"choice_event", "step", _record->Id, EnumName(_record->Type), step->StepId, answer});

  // A duel takes the window away too, so no step can follow one.
  if (!co_await HandleChosenVariant(*chosen) || !_window) co_return nullptr;
  _window->HandleChosenVariant();
  // StepAfter is called even for a final variant, so the draw and the reaction of the event's view
  // still take place before its result is dropped.
  const Step next = StepAfter(step, **chosen);
  co_return (*chosen)->IsFinal ? nullptr : next;
}

ChoiceEvent::Step ChoiceEvent::StepAfter(const Step& step, const EventBehaviourVariantModel& chosen) {
  // A variant that leads nowhere repeats its own step, unless it is final.
  if (chosen.NextSteps.empty()) return step;
  const std::string id = ChoiceController::GetRandomId(chosen.NextSteps);
  const auto next =
      std::ranges::find_if(_behaviour->Steps, [&](const Step& each) { return each && each->StepId == id; });
  if (next == _behaviour->Steps.end()) {
    Complain("{0} step are empty");
    return nullptr;
  }

  const std::vector<Variant>& variants = (*next)->Variants;
  if (variants.size() == 1 && variants.front() && variants.front()->IsNeedAnimate) {
    // The reaction is not awaited, so the next step is shown while it plays. It depends on the
    // step drawn, not on the variant chosen.
    AnimateEventOnChoiceAsync(variants.front()->IsPositiveChoice);
  }
  return *next;
}

Task<> ChoiceEvent::Finish() {
  // Healing is queued by ChangeStats and not finished when the last step ends, so the loop waits
  // for it before the stage is cleared. A defeat breaks off that wait.
  const LevelData& run = _scene.LevelData();
  while (run.CombatData.IsHealActive && !run.LevelState.Lose) co_await NextFrame();
  co_await FinishTopEventAsync(_scene);
  // The board stays away after a defeat, but the run's result waits in the queue behind this window.
  if (run.LevelState.Lose) co_return _viewManager->Hide(UI::Window::ChoiceWindow);

  _soundManager->PlayGameMusicAndAmbient();
  _scene.ShowCorePanel(false, true);
  CloseEventsWindow();
}

void ChoiceEvent::CloseEventsWindow() {
  _viewManager->Hide(UI::Window::ChoiceWindow);
  _viewManager->Show(UI::UiPanel::DicePanel);
}

void ChoiceEvent::OfferVariants(const std::vector<Variant>& variants) {
  for (const Variant& variant : variants) {
    const Ptr<EventParameter> parameter = ParameterOf(*variant, _record->Parameters);
    if (!parameter || !parameter->IsTakeAwayCard) continue;
    // The card is picked when it is offered and remembered, so TakeCardAway removes the very card
    // that was shown. If several variants take a card, the last pick is the one kept.
    _takeAwayCard = _scene.CardsController().GetCardToRemove();
    if (_takeAwayCard) _window->AddTakeAwayView(_takeAwayCard);
  }
  _window->ShowCards(variants, _record->Parameters);
}

// The variants come by value because the coroutine goes on using them after it has been suspended.
Task<> ChoiceEvent::OfferSkills(std::vector<Variant> variants) {
  co_await _window->ClearStepAsync();
  for (const Variant& variant : variants) {
    const Ptr<EventParameter> parameter = ParameterOf(*variant, _record->Parameters);
    if (!parameter || parameter->ShowCardsAmount <= 0) continue;
    // This must be set before UpdateSkills is called below, which reads the chances from it.
    _skillsParameter = parameter;
    _takeCardsAmount = _elixirsController->CardsToTake(parameter->TakeCardsAmount);
    // The window keeps a callback for drawing the offer again. It holds a Ref, so it does not keep
    // the event alive.
    _window->AddSkillViews(
        *variant, UpdateSkills(_elixirsController->CardsToOffer(parameter->ShowCardsAmount)),
        [self = Ref<ChoiceEvent>(*this)](int count) { return self->UpdateSkills(count); }, _takeCardsAmount);
  }
}

ChoiceEvent::Cards ChoiceEvent::UpdateSkills(int cardsAmount) {
  if (!_skillsParameter) {
    Log::Error("Skills Event Param is null");
    return {};
  }
  const std::vector<float>& chances = _skillsParameter->Probabilities;
  // Each draw replaces _skillCards, so TakeCards accepts ids from the latest offer only.
  // Probabilities needs at least three entries, as at() throws on a shorter list.
  return _skillCards =
             _scene.CardsController().SelectMultipleCards(cardsAmount, chances.at(0), chances.at(1), chances.at(2));
}

bool ChoiceEvent::IsAnswered() const {
  // The number due is capped by the cards on offer: asked to take 3 of 2, the player needs 2, and
  // in a step without skill cards 0.
  const auto cardsDue = std::min<ptrdiff_t>(_takeCardsAmount, std::ssize(_skillCards));
  return !_window->CurrentChoiceId().empty() && std::ssize(_window->CurrentSkillCardIds()) >= cardsDue;
}

Task<bool> ChoiceEvent::HandleChosenVariant(Variant chosen) {
  const Ptr<EventParameter> parameter = ParameterOf(*chosen, _record->Parameters);
  // A variant without a parameter has no consequences, and the event simply goes on.
  if (!parameter) co_return true;
  // The picked ids are read before any fight, because both kinds hide the cards and the window may
  // be gone afterwards.
  const std::vector<std::string> takenIds = _window->CurrentSkillCardIds();

  // A plain variant only promises its change; the result that follows it grants.
  if (parameter->ChangeStats && chosen->VariantViewType != VariantViewType::Variant) {
    // The returned changes are not used, so no bubble appears over the pin as it does for a stat
    // cell.
    ChangeStats(_scene.LevelData(), WithElixirs(*parameter->ChangeStats), _scene.ExpController());
  }
  if (parameter->IsTakeAwayCard) TakeCardAway();

  // A false from Fight or Duel is kept rather than returned at once, so skill cards picked with
  // the same variant are still taken before the event ends. A missing enemy, by contrast, returns
  // right away.
  bool goesOn = true;
  if (!parameter->BattleId.empty()) {
    const Ptr<BattleEnemyModel> enemy = DrawEnemy(parameter->BattleId, parameter->VariantId);
    if (!enemy) co_return false;
    if (!co_await Fight(enemy)) goesOn = false;
  }
  if (!parameter->CustomBattleId.empty()) {
    const Ptr<BattleEnemyModel> enemy = DrawEnemy(parameter->CustomBattleId, parameter->VariantId);
    if (!enemy) co_return false;
    if (!co_await Duel(enemy)) goesOn = false;
  }
  if (parameter->ShowCardsAmount > 0 && !TakeCards(takenIds)) co_return false;
  co_return goesOn;
}

void ChoiceEvent::TakeCardAway() {
  // No fault of the content: a hero may well come by before he holds any card.
  if (!_takeAwayCard) return Log::Warning("TakeAwayCard in null");
  // The exchange empties the member, so a later step cannot remove the same card again.
  _scene.CardsController().RemoveCard(std::exchange(_takeAwayCard, nullptr));
}

Ptr<BattleEnemyModel> ChoiceEvent::DrawEnemy(const std::vector<std::string>& ids, const std::string& variantId) const {
  // The list must not be empty, which the caller checks. A single id is used directly, with no
  // draw.
  const std::string id = ids.size() == 1 ? ids.front() : Core::EnumerableExtensions::GetRandom(ids);
  Ptr<BattleEnemyModel> enemy = _scene.ModelsController().GetEnemyModel(_cellIndex, id, true);
  if (!enemy) Log::Error("Enemy wasn't found for " + variantId);
  return enemy;
}

Task<bool> ChoiceEvent::Fight(Ptr<BattleEnemyModel> enemy) {
  // The view is told before the fight begins. There may be none, as an event can run without a
  // view on the stage.
  if (const auto view = _scene.LevelData().EventsManager.ActiveEvent) view->OnStartBattle();
  _window->HideCards();
  return StartBattleForChoiceEventAsync(_scene, std::move(enemy));
}

Task<bool> ChoiceEvent::Duel(Ptr<BattleEnemyModel> enemy) {
  _window->HideCards();
  // The panel is shown first and the loading tasks are waited out, so the view's battle start and
  // the duel itself come after loading.
  _viewManager->Show(UI::UiPanel::CoreSkillsPanel);
  while (!_scene.LoadingTasks().empty()) co_await NextFrame();
  if (const auto view = _scene.LevelData().EventsManager.ActiveEvent) view->OnStartBattle();
  co_return co_await StartCustomBattleForChoiceEventAsync(_scene, enemy);
}

bool ChoiceEvent::TakeCards(const std::vector<std::string>& ids) {
  const std::string idsForStata = Join(ids, ",");
  for (const std::string& id : ids) {
    const auto offered = std::ranges::find(_skillCards, id, &CardModel::Id);
    if (offered == _skillCards.end()) {
      Log::Info(Format("Chosen skill card: {0} wasn't found", idsForStata));
      // Cards earlier in the list have already been taken by now and stay with the hero. An empty
      // list never gets here and counts as success.
      return false;
    }
    const CardModel& card = **offered;
    _scene.CardsController().TakeCard(card);
    _scene.GamePlayController().SendCustomStata(
        {"skill", "choose", idsForStata, card.Id, ToText(card.Power), "event", !card.NewForStata});
  }
  return true;
}

Task<> ChoiceEvent::AnimateEventOnChoiceAsync(bool isSecondSelect) {
  const Ref<CoreBaseEvent> view = _scene.LevelData().EventsManager.ActiveEvent;
  if (!view) co_return;
  try {
    co_await (isSecondSelect ? view->OnSecondSelect() : view->OnSelect());
  } catch (const Cancelled&) {
    // Nobody awaits this task, so the cancellation is dealt with here.
    Log::Info("OnSelect has been cancelled");
  }
}

// The pattern's {0} becomes the event type, so the log tells which behaviour to look at.
void ChoiceEvent::Complain(std::string_view pattern) const { Log::Error(Format(pattern, _record->Type)); }

}  // namespace bw::Game
