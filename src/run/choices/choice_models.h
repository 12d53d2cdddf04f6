// Heal and choice events. A behaviour, from the configuration, is a small graph of steps; a level's event record
// picks a behaviour and says what each of its variants does.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "run/level/level_models.h"

namespace bw::Game {

BW_ENUM(ChoiceEventType, Start_Skill_1, Bonfire_1, Tent_1, Fairy_1, Statue_2, Hot_Springs_3, Witch_1, Witch_2, Witch_3,
        Broken_Cart_1, Broken_Cart_2, Statue_1, Fairy_2, Hot_Springs_1, Hot_Springs_2, Cave_1, Wounded_Enemy_1,
        Merchant_1, Duel_1, Duel_2, Duel_3, Mimic_1, Sleeping_Enemy_1, Start_Game);

// A button, an outcome, skill cards to take, and a fight that starts at once.
BW_ENUM(VariantViewType, Variant, Result, ChooseSkill, Battle);

struct NextStepModel {
  std::string NextStepId;
  // A weight.
  float Probability = 0;

  BW_RECORD(NextStepId, Probability);
};

// A line on a variant's card.
struct EventBehaviourItemModel {
  std::string IconName;
  std::string Text;
  std::string AdditionalText;

  BW_RECORD(IconName, Text, AdditionalText);
};

struct EventBehaviourVariantModel {
  std::vector<NextStepModel> NextSteps;
  std::string VariantId;
  Game::VariantViewType VariantViewType{};
  bool IsFinal = false;
  std::string TileText;
  std::string DescriptionText;
  // For the only variant of a step: whether the event's view reacts, and whether with its second reaction.
  bool IsNeedAnimate = false;
  bool IsPositiveChoice = false;
  std::vector<EventBehaviourItemModel> Items;

  BW_RECORD(NextSteps, VariantId, VariantViewType, IsFinal, TileText, DescriptionText, IsNeedAnimate, IsPositiveChoice,
            Items);
};

struct EventBehaviourStepModel {
  std::string StepId;
  std::string DescriptionText;
  bool ShowOldSkillCard = false;
  // The first decides what kind of step this is.
  std::vector<Ptr<EventBehaviourVariantModel>> Variants;

  BW_RECORD(StepId, DescriptionText, ShowOldSkillCard, Variants);
};

struct EventBehaviourModel {
  ChoiceEventType Type{};
  std::string HeaderText;
  // The event begins with the first.
  std::vector<Ptr<EventBehaviourStepModel>> Steps;

  BW_RECORD(Type, HeaderText, Steps);
};

struct EventBehavioursModel {
  std::vector<Ptr<EventBehaviourModel>> EventBehaviours;

  BW_RECORD(EventBehaviours);
};

// The consequences of one variant.
struct EventParameter {
  std::string VariantId;
  // An enemy is drawn from the first for an ordinary fight, from the second for the staged duel.
  std::vector<std::string> BattleId;
  std::vector<std::string> CustomBattleId;
  Ptr<ChangeStatsModel> ChangeStats;
  int ShowCardsAmount = 0;
  int TakeCardsAmount = 0;
  // Of a common, an epic and a legendary offer.
  std::vector<float> Probabilities;
  bool IsTakeAwayCard = false;

  BW_RECORD(VariantId, BattleId, CustomBattleId, ChangeStats, ShowCardsAmount, TakeCardsAmount, Probabilities,
            IsTakeAwayCard);
};

// The first of `parameters` that belongs to the variant, or null.
inline Ptr<EventParameter> ParameterOf(const EventBehaviourVariantModel& variant,
                                       const std::vector<Ptr<EventParameter>>& parameters) {
  const auto found = std::ranges::find(parameters, variant.VariantId, &EventParameter::VariantId);
  return found == parameters.end() ? nullptr : *found;
}

struct ChoiceEventModel : ICellProperty {
  ChoiceEventType Type{};
  std::vector<Ptr<EventParameter>> Parameters;

  BW_RECORD(Id, TopViews, Type, Parameters);
};

struct ChoiceEventModels {
  std::vector<Ptr<ChoiceEventModel>> Events;

  BW_RECORD(Events);
};

}  // namespace bw::Game
