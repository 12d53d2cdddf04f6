/*
 * Runs the table of an event: it lays out variants, turns the chosen card into its result or the
 * next variants, and offers skill cards to pick. A tap does not advance the event here, but only
 * records the chosen id, and ShowCards later reads that id to find the card to turn. Only cards in
 * the offered list can be chosen, so clearing that list closes the table to taps while the cards
 * are still visible. Each change of the visible parts is followed by a fresh decision on which
 * parts of the stage must give way.
 */
#include "run_ui/choices/choice_window.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "run/cells/cell_effects.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run_ui/cards/card_view.h"
#include "run_ui/current_run.h"
#include "shell/util/collections.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

using Core::ListExtensions::DestroyList;
using Game::VariantViewType;

constexpr float AutoCloseTime = 4;
// Any further cards come from an elixir, and the offer shrinks to make room for them.
constexpr int OrdinaryOffer = 3;
constexpr float LongOfferScale = 0.9f;

// Gives the end of the list when no card has the id, which the callers have to handle.
auto FindCard(const ChoiceWindow::EventCards& cards, const std::string& variantId) {
  return std::ranges::find_if(cards, [&](const auto& card) { return card->VariantId() == variantId; });
}

}  // namespace

void ChoiceWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _coreScene = CurrentRun();
  _parts.table.tapToContinueButton->Clicked.Subscribe(*this, &ChoiceWindow::TapToContinueHandler);
  _parts.elixirUpdateSkillsButton->Clicked.Subscribe(*this, &ChoiceWindow::RefreshSkillsHandler);
}

Task<> ChoiceWindow::Show() {
  ResetViews();
  _soundManager->Play(AudioClipType::Sound_2ButtonEvent_02);
  return BaseUIController::Show();
}

Task<> ChoiceWindow::Hide() {
  ResetViews();
  return BaseUIController::Hide();
}

// Also stops the timer that continues by itself, so it cannot fire on an empty table. The room on
// the stage is worked out last, since it depends on what is still active and on the results left.
void ChoiceWindow::ResetViews() {
  TapToContinueMode(false, false);
  _offered.clear();
  DestroyList(_cardViews);
  DestroyList(_cardViewsResult);
  ClearSkills();
  _parts.takeAwayCardRoot->SetActive(false);
  _currentChoiceId.clear();
  _isAnimating = false;
  MakeRoomOnStage();
}

// The card at stake, a result and the skills stand lower than the variants, over the hero's feet; the skills reach
// down to the stats, over the elixirs' slots.
void ChoiceWindow::MakeRoomOnStage() {
  // Works from the present state and not from arguments, so it has to be called after the parts
  // have been switched and the lists changed.
  const bool offersSkills = _parts.skills->ActiveSelf();
  KeepHealthBarsAway(offersSkills || _parts.takeAwayCardRoot->ActiveSelf() || !_cardViewsResult.empty());
  KeepElixirSlotsAway(offersSkills);
}

void ChoiceWindow::SetHeader(const std::string& locKey) { _parts.table.headerText->SetText(Localize(locKey)); }

void ChoiceWindow::SetDescription(const std::string& locKey) {
  _parts.table.story->SetActive(true);
  _parts.table.descriptionText->SetText(Localize(locKey));
}

// The cards are hidden but stay in their lists, and are destroyed only by a later reset or step.
void ChoiceWindow::HideCards() {
  for (const EventCards* cards : {&_cardViews, &_cardViewsResult}) {
    for (const auto& card : *cards) SetActive(card, false);
  }
  _offered.clear();
  TapToContinueMode(false, false);
  for (const Ref<Node>& part : {_parts.table.story, _parts.skills, _parts.takeAwayCardRoot}) part->SetActive(false);
  MakeRoomOnStage();
}

Task<> ChoiceWindow::ClearStepAsync() {
  // Emptied before the fades, so that a tap on a fading card no longer counts as a choice.
  _offered.clear();
  std::vector<Task<>> fades;
  for (const EventCards* cards : {&_cardViews, &_cardViewsResult}) {
    for (const auto& card : *cards) fades.push_back(card->FadeOut().GetTask());
  }
  if (!fades.empty()) co_await WhenAll(std::move(fades));
  ResetViews();
}

// Leaves the cards and the offered list as they are, because ShowCards still needs the chosen card
// to turn it over.
void ChoiceWindow::HandleChosenVariant() {
  _soundManager->Play(AudioClipType::Sound_Card_Reward_02);
  _parts.takeAwayCardRoot->SetActive(false);
  TapToContinueMode(false, false);
  MakeRoomOnStage();
}

void ChoiceWindow::AddTakeAwayView(Ptr<Game::CardModel> takeAwayCard) {
  _parts.takeAwayCardRoot->SetActive(true);
  _parts.takeAwayCard->Setup(CardFace::Of(std::move(takeAwayCard), _coreScene->CardsController()));
  MakeRoomOnStage();
}

// Variants and results

void ChoiceWindow::ShowCards(const Variants& variants, const Parameters& parameters) {
  // The list must not be empty. The first variant decides for all whether this step is a result.
  const bool isResult = variants.at(0)->VariantViewType == VariantViewType::Result;
  const bool isFirstStep = _currentChoiceId.empty();
  ClearSkills();

  // A result is laid over the variants that led to it. New variants replace all that is on the table.
  const auto answered = FindCard(_offered, _currentChoiceId);
  // Looked up before the offered list is refilled below. It is null if the last choice was none of
  // the offered cards, and the step then opens without a turn.
  const Ref<ChoiceEventCardView> shown = answered == _offered.end() ? nullptr : *answered;
  // The old cards leave the lists so that the new ones can fill them, but they live on until the
  // turn is over. For a result the variants stay in their list, as it is laid over them.
  EventCards oldResults = std::exchange(_cardViewsResult, {});
  EventCards oldVariants = isResult ? EventCards{} : std::exchange(_cardViews, {});

  const CardTable& table = _parts.table;
  _offered.clear();
  for (const auto& variant : variants) {
    // A lone card goes to the centre. Of two, the first goes left and the other right.
    const Vec2 place = variants.size() == 1 ? table.center : variant == variants.front() ? table.left : table.right;
    if (const auto card = AddCardView(variant, place, ParameterOf(*variant, parameters))) _offered.push_back(card);
  }
  MakeRoomOnStage();

  Sequence turn;
  if (shown && !_offered.empty()) turn = isResult ? TurnToResult(shown) : TurnToVariants(shown, oldVariants);
  // Holds its own copies of the old lists, since it may run long after this method has returned.
  // It is mutable because DestroyList works on those copies.
  auto settle = [=, this]() mutable {
    DestroyList(oldResults);
    DestroyList(oldVariants);
    OpenStep(!isFirstStep);
  };
  _currentChoiceId.clear();
  if (!turn) return settle();
  // Blocks taps until OpenStep, which runs when the turn completes.
  _isAnimating = true;
  for (const auto& card : _offered) card->SetInteractable(false);
  turn.OnComplete(settle);
}

Ref<ChoiceEventCardView> ChoiceWindow::AddCardView(const Ptr<Game::EventBehaviourVariantModel>& variant, Vec2 place,
                                                   const Ptr<Game::EventParameter>& parameter) {
  const bool isResult = variant->VariantViewType == VariantViewType::Result;
  const std::vector<Prefab>& templates = isResult ? _parts.resultCards : _parts.variantCards;
  // A variant with two items takes the template at index 1. One without items, or with more than
  // there are templates for, is logged and gets no card, and ShowCards leaves it out of the offer.
  const size_t rows = variant->Items.size();
  if (rows == 0 || rows > templates.size()) {
    Log::Error(Format("There is no card for the variant {0}, which has {1} rows", variant->VariantId, rows));
    return {};
  }

  // Stays empty when the variant changes no stats, and the card then has no amounts to fill in.
  std::vector<std::string> stats;
  if (parameter && parameter->ChangeStats) {
    stats = Game::CellPropertyProcessorUtils::WithElixirs(*parameter->ChangeStats).GetStatsStrings();
  }
  auto& card = templates[rows - 1].Instantiate<ChoiceEventCardView>(*_parts.table.cards);
  card.Setup(variant, stats);
  card.SetPlace(place);
  card.OnClick.Subscribe(*this, [this, &card] { CardViewClickHandler(card); });
  (isResult ? _cardViewsResult : _cardViews).push_back(card);
  return card;
}

Sequence ChoiceWindow::TurnToResult(const Ref<ChoiceEventCardView>& shown) {
  for (const auto& card : _cardViews) {
    card->SetInteractable(false);
    if (card != shown) card->Leave();
  }
  // The flag is true when the turned card is the first variant, the one on the left of two, or
  // when there are no variants.
  return shown->TurnIntoResult(*_offered.front(), _cardViews.empty() || shown == _cardViews.front());
}

// The new card on the side that was chosen last is the one that turns up.
Sequence ChoiceWindow::TurnToVariants(const Ref<ChoiceEventCardView>& shown, const EventCards& oldVariants) {
  // If the id is not found, this is the size of the old list, and the clamp below picks the last
  // new card. The clamp also covers a shorter step: with the second of two chosen and one new
  // card, min(1, 0) gives 0. The offer must not be empty, or the subtraction would wrap around;
  // ShowCards checks that.
  const auto lastSide = static_cast<size_t>(FindCard(oldVariants, _lastChosenVariantId) - oldVariants.begin());
  const Ref<ChoiceEventCardView> next = _offered[std::min(lastSide, _offered.size() - 1)];
  for (const auto& card : _offered) {
    if (card != next) card->FadeIn();
  }
  return shown->TurnIntoVariant(*next, next == _offered.front());
}

void ChoiceWindow::OpenStep(bool offerToContinue) {
  _isAnimating = false;
  for (const auto& card : _offered) card->SetInteractable(true);
  // Continuing is offered only for a lone card that follows an earlier choice. The timer is added
  // only if the card on the table is a single result.
  TapToContinueMode(offerToContinue && _offered.size() == 1, _cardViewsResult.size() == 1);
}

void ChoiceWindow::CardViewClickHandler(const ChoiceEventCardView& card) {
  // Variants that have been answered still lie under their result, but are no longer offered.
  const bool isOffered = std::ranges::any_of(_offered, [&](const auto& each) { return each.Get() == &card; });
  if (_isAnimating || !isOffered) return;
  _currentChoiceId = card.VariantId();
  // A tap on a result does not change this, so TurnToVariants still knows which side the player
  // chose.
  if (card.Variant().VariantViewType == VariantViewType::Variant) _lastChosenVariantId = card.VariantId();
}

void ChoiceWindow::TapToContinueMode(bool isOn, bool isAutoCloseTimer) {
  SetActive(_parts.table.tapToContinueButton, isOn);
  // Any earlier timer is dropped first, whether the mode goes on or off, so no two run at once.
  _autoClose.Kill();
  if (isOn && isAutoCloseTimer)
    _autoClose = tween::DelayedCall(*this, AutoCloseTime, [this] { TapToContinueHandler(); });
}

// Counts as a tap on the only card, so the button and the timer pass the same checks as a real
// tap. With two cards on offer it does nothing.
void ChoiceWindow::TapToContinueHandler() {
  if (_offered.size() == 1) CardViewClickHandler(*_offered.front());
}

// Skills

void ChoiceWindow::AddSkillViews(const Game::EventBehaviourVariantModel& variant, const Skills& cardModels,
                                 std::function<Skills(int)> updateSkills, int takeCardsAmount) {
  // Set before the deal, as the new cards carry this id and an empty offer is answered with it.
  _skillsVariantId = variant.VariantId;
  _updateSkills = std::move(updateSkills);
  _takeCardsAmount = takeCardsAmount;
  _parts.skills->SetActive(true);
  MakeRoomOnStage();
  SetActive(_parts.elixirUpdateSkillsButton, _elixirsController->IsActiveElixir(Game::ElixirType::SkillsUpdate));
  _parts.elixirSkillCounterPanel->SetActive(_elixirsController->IsActiveElixir(Game::ElixirType::SkillsDouble));
  DealSkills(cardModels);
}

void ChoiceWindow::DealSkills(const Skills& cards) {
  for (const Ptr<Game::CardModel>& card : cards) {
    CardView& view = *_parts.skillCard.Instantiate(*_parts.skillItemsRoot).FindInChildren<CardView>();
    _skillCardViews.push_back(view);
    view.GetNode().SetName(Format("Card{0}", _skillCardViews.size()));
    view.SetupForEvent(_skillsVariantId, CardFace::Of(card, _coreScene->CardsController()),
                       [this](CardView& clicked) { OnCardViewClick(clicked); });
    // The list already includes this card, so the fourth is the first to get the icon.
    view.EnableElixirIcon(_skillCardViews.size() > OrdinaryOffer);
  }
  _parts.skills->SetLocalScale(_skillCardViews.size() > OrdinaryOffer ? LongOfferScale : 1);
  ShowPicksMade();
  // With no card to click, nothing else would record a choice, so the variant counts as chosen at
  // once.
  if (_skillCardViews.empty()) _currentChoiceId = _skillsVariantId;
}

// Keeps the ids of the cards taken; only ClearSkills forgets those.
void ChoiceWindow::DestroySkillCards() {
  for (Node* slot : _parts.skillItemsRoot->Children()) slot->SetActive(false);
  _parts.skillItemsRoot->DestroyChildren();
  _skillCardViews.clear();
}

void ChoiceWindow::ClearSkills() {
  DestroySkillCards();
  _currentSkillCardIds.clear();
  _parts.skills->SetActive(false);
  MakeRoomOnStage();
}

void ChoiceWindow::OnCardViewClick(CardView& card) {
  // Ignores clicks beyond the number due. A taken card stays in the list of views, so that number
  // does not shrink with each pick.
  if (std::ssize(_currentSkillCardIds) >= CardsDue()) return;
  // Set with the first pick already, even when a second one is still due.
  _currentChoiceId = card.EventId;
  _currentSkillCardIds.push_back(card.Id());
  card.SetInteractable(false);
  card.HideWithAnimation();
  // A new offer would no longer hold the card just taken.
  SetActive(_parts.elixirUpdateSkillsButton, false);
  ShowPicksMade();
}

void ChoiceWindow::RefreshSkillsHandler() {
  if (!_updateSkills) return Log::Error("UpdateSkills method is null");
  SetActive(_parts.elixirUpdateSkillsButton, false);
  // The old cards must go before the new deal, which takes names, elixir icons and scale from the
  // length of the list.
  DestroySkillCards();
  DealSkills(_updateSkills(_elixirsController->CardsToOffer(OrdinaryOffer)));
}

int ChoiceWindow::CardsDue() const {
  // At least one, but never more than are on offer: an amount of 0 with three cards gives 1, 2
  // with a single card gives 1, and an empty offer gives 0.
  return std::min(std::max(_takeCardsAmount, 1), static_cast<int>(_skillCardViews.size()));
}

// Called after each deal and each pick, since a deal can change the number due and a pick changes
// the number taken.
void ChoiceWindow::ShowPicksMade() {
  const Core::DigitExtensions::OfMaximum picks(static_cast<float>(_currentSkillCardIds.size()),
                                               static_cast<float>(CardsDue()));
  _parts.elixirSkillCounterText->SetText(picks.Text("/"));
}

}  // namespace bw::UI
