// The window of a heal or choice event. It decides nothing: the event lays out a step, and then looks at
// `CurrentChoiceId` and `CurrentSkillCardIds` until they hold an answer. Only cards of the current step can give one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "run_ui/choices/choice_card_view.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class BaseCoreSceneBehaviour;
class IElixirsController;
struct CardModel;
}  // namespace bw::Game

namespace bw::UI {

class CardView;

class ChoiceWindow final : public BaseUIController {
 public:
  using Variants = std::vector<Ptr<Game::EventBehaviourVariantModel>>;
  using Parameters = std::vector<Ptr<Game::EventParameter>>;
  using Skills = std::vector<Ptr<Game::CardModel>>;
  using EventCards = std::vector<Ref<ChoiceEventCardView>>;

  struct Parts {
    CardTable table;
    std::vector<Prefab> variantCards, resultCards;
    Prefab skillCard;
    Ref<Node> takeAwayCardRoot;
    Ref<CardView> takeAwayCard;
    // The offer of skills, with its two elixir controls, and the column of its cards.
    Ref<Node> skills, skillItemsRoot;
    Ref<Node> elixirSkillCounterPanel;
    Ref<ui::Label> elixirSkillCounterText;
    Ref<ui::Button> elixirUpdateSkillsButton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  Task<> Hide() override;

  void SetHeader(const std::string& locKey);
  void SetDescription(const std::string& locKey);

  // The card that was chosen last turns over into the new one.
  void ShowCards(const Variants& variants, const Parameters& parameters);
  // `updateSkills` draws a new offer of that many cards. An empty offer is answered at once.
  void AddSkillViews(const Game::EventBehaviourVariantModel& variant, const Skills& cardModels,
                     std::function<Skills(int)> updateSkills, int takeCardsAmount);
  void AddTakeAwayView(Ptr<Game::CardModel> takeAwayCard);
  // Clears the stage for a fight.
  void HideCards();
  Task<> ClearStepAsync();
  // The event has accepted the answer.
  void HandleChosenVariant();

  // Answers with the only card on offer, if there is just one.
  void TapToContinueHandler();
  void SetCustomChoiceId(std::string choiceId) { _currentChoiceId = std::move(choiceId); }
  // Empty while there is no answer.
  const std::string& CurrentChoiceId() const { return _currentChoiceId; }
  const std::vector<std::string>& CurrentSkillCardIds() const { return _currentSkillCardIds; }

  const EventCards& CardViews() const { return _cardViews; }
  const EventCards& CardViewsResult() const { return _cardViewsResult; }
  const std::vector<Ref<CardView>>& SkillCardViews() const { return _skillCardViews; }

 private:
  void PrepareLinks() override;
  void ResetViews();
  void MakeRoomOnStage();

  Ref<ChoiceEventCardView> AddCardView(const Ptr<Game::EventBehaviourVariantModel>& variant, Vec2 place,
                                       const Ptr<Game::EventParameter>& parameter);
  Sequence TurnToResult(const Ref<ChoiceEventCardView>& shown);
  Sequence TurnToVariants(const Ref<ChoiceEventCardView>& shown, const EventCards& oldVariants);
  void OpenStep(bool offerToContinue);
  void CardViewClickHandler(const ChoiceEventCardView& card);
  void TapToContinueMode(bool isOn, bool isAutoCloseTimer);

  void DealSkills(const Skills& cards);
  void DestroySkillCards();
  void ClearSkills();
  void OnCardViewClick(CardView& card);
  void RefreshSkillsHandler();
  int CardsDue() const;
  void ShowPicksMade();

  Inject<ISoundManager> _soundManager;
  Inject<Game::IElixirsController> _elixirsController;
  Ref<Game::BaseCoreSceneBehaviour> _coreScene;
  Parts _parts;

  std::string _currentChoiceId, _lastChosenVariantId;
  EventCards _cardViews, _cardViewsResult;
  // Those of the current step.
  EventCards _offered;
  bool _isAnimating = false;
  Tween _autoClose;

  std::vector<Ref<CardView>> _skillCardViews;
  std::vector<std::string> _currentSkillCardIds;
  std::string _skillsVariantId;
  std::function<Skills(int)> _updateSkills;
  int _takeCardsAmount = 0;
};

void BuildChoiceWindow(ChoiceWindow& view, ui::Builder& ui);

}  // namespace bw::UI
