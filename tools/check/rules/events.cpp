// Choice events, elixirs and mini-games: that each can be played to its end, and that a card names what it grants.

#include "check/content.h"
#include "check/read_file.h"
#include "run/level/level_data.h"
#include "run/level/models_controller.h"
#include "run_ui/choices/choice_card_view.h"
#include "run_ui/minigames/wheel_of_fortune.h"

namespace bw::check {
namespace {

using namespace Game;
using Ids = std::set<std::string>;

// Variants of other view types, such as a battle or an offer of skills, are held to the rules on
// steps only, not to those on texts and rows.
bool IsCard(const EventBehaviourVariantModel& variant) {
  return variant.VariantViewType == VariantViewType::Variant || variant.VariantViewType == VariantViewType::Result;
}

void CheckVariant(Content& content, const std::string& where, const EventBehaviourVariantModel& variant,
                  const Ids& steps) {
  // A final variant may still list next steps, and then they are checked like any others.
  content.Expect(variant.IsFinal || !variant.NextSteps.empty(), where, "it neither ends the event nor leads on");
  for (const NextStepModel& next : variant.NextSteps) {
    content.ExpectId(where, next.NextStepId, steps, "step");
    content.Expect(next.Probability > 0, where, "a next step has no weight");
  }
  if (variant.VariantViewType == VariantViewType::Battle) {
    content.Expect(variant.VariantId == "Battle", where, "a battle's variant must be named Battle");
  }
  if (!IsCard(variant)) return;

  content.ExpectTerm(where, variant.TileText);
  if (!variant.DescriptionText.empty()) content.ExpectTerm(where, variant.DescriptionText);
  content.Expect(!variant.Items.empty() && variant.Items.size() <= UI::ChoiceEventCardView::MostRows, where,
                 "a card has one to three Items");
  for (const EventBehaviourItemModel& item : variant.Items) {
    content.ExpectSprite(where, item.IconName);
    if (!item.Text.empty()) content.ExpectTerm(where, item.Text);
  }
}

void CheckBehaviours(Content& content) {
  const std::string file = "events_behaviour_config";
  const auto& behaviours = content.Config.EventBehavioursModel->EventBehaviours;
  // The set of types found serves the next line, which looks up each value of the enum in it.
  // CheckEvent relies on this when it passes over a type without a behaviour.
  const auto types = content.ExpectUnique(file, behaviours, &EventBehaviourModel::Type);
  for (const ChoiceEventType type : EnumValues<ChoiceEventType>()) content.ExpectId(file, type, types, "behaviour");

  for (const auto& behaviour : behaviours) {
    const std::string event = Format("{0}: {1}", file, behaviour->Type);
    content.ExpectTerm(event, behaviour->HeaderText);
    // The ids of all steps are gathered before any variant is looked at, so that a variant may
    // lead to a step further down the list as well as back to an earlier one.
    const Ids steps = content.ExpectUnique(event, behaviour->Steps, &EventBehaviourStepModel::StepId);
    content.Expect(!steps.empty(), event, "there are no steps");
    for (const auto& step : behaviour->Steps) {
      const std::string where = event + "." + step->StepId;
      content.ExpectTerm(where, step->DescriptionText);
      content.Expect(step->Variants.size() == 1 || step->Variants.size() == 2, where,
                     "the table holds one card or two");
      for (const auto& variant : step->Variants)
        CheckVariant(content, where + "." + variant->VariantId, *variant, steps);
    }
  }
}

// The amounts fill a card's rows in this order, whatever the rows say.
void CheckStatRows(Content& content, const std::string& where, const EventBehaviourVariantModel& variant,
                   const ChangeStatsModel& change) {
  // This order is the rule that the rows of Items are held to; a change here changes which cards
  // pass.
  const std::pair<std::string, float> stats[] = {{"Damage", change.Damage}, {"Hp", change.Hp},
                                                 {"MaxHp", change.MaxHp},   {"Protection", change.Protection},
                                                 {"Gold", change.Gold},     {"Exp", change.Exp}};
  for (size_t row = 0; const auto& [stat, amount] : stats) {
    // An amount of 0 takes no row, so the row number moves on only for amounts that are shown.
    // With Hp 5 and Gold 10 alone, row 0 must be Event_stat_Hp and row 1 Event_stat_Gold. A
    // negative amount takes a row too.
    if (amount == 0) continue;
    // The size is tested first, so a card with fewer rows than amounts is reported and not read
    // past its end. Rows left over after the last amount are not looked at.
    content.Expect(row < variant.Items.size() && variant.Items[row].Text == "Event_stat_" + stat, where,
                   Format("row {0} of the card must show {1}", row, stat));
    ++row;
  }
}

// Ties a variant, which is shared by all events of its type, to the parameter that one event gives
// it. The enemies are those of the event's own island, so the same battle may be right on one
// island and wrong on another.
void CheckConsequences(Content& content, const std::string& where, const EventBehaviourVariantModel& variant,
                       const EventParameter& parameter, const Ids& enemies) {
  if (parameter.ChangeStats) CheckStatRows(content, where, variant, *parameter.ChangeStats);
  if (variant.VariantViewType == VariantViewType::ChooseSkill) {
    content.Expect(parameter.ShowCardsAmount > 0 && parameter.Probabilities.size() == 3, where,
                   "an offer needs ShowCardsAmount and three Probabilities");
  }
  // Only CustomBattleId asks for a final variant; one with a BattleId may lead on to further
  // steps.
  content.Expect(parameter.CustomBattleId.empty() || variant.IsFinal, where, "nothing can follow a staged duel");
  for (const auto& ids : {parameter.BattleId, parameter.CustomBattleId}) {
    for (const std::string& id : ids) content.ExpectId(where, id, enemies, "enemy");
  }
}

void CheckEvent(Content& content, const std::string& where, const ChoiceEventModel& event, const Ids& enemies) {
  const auto& behaviours = content.Config.EventBehavioursModel->EventBehaviours;
  const auto behaviour = std::ranges::find(behaviours, event.Type, &EventBehaviourModel::Type);
  // No report is made here: CheckBehaviours already asks for a behaviour for each ChoiceEventType,
  // and saying it again for each event would only repeat it.
  if (behaviour == behaviours.end()) return;

  Ids variants;
  for (const auto& step : (*behaviour)->Steps) {
    for (const auto& variant : step->Variants) {
      // Ids are collected over all steps, with or without a parameter, for the reverse check at
      // the end: a parameter whose VariantId no step knows would otherwise go unnoticed.
      variants.insert(variant->VariantId);
      const std::string at = where + "." + variant->VariantId;
      if (const auto parameter = ParameterOf(*variant, event.Parameters)) {
        CheckConsequences(content, at, *variant, *parameter, enemies);
      } else {
        // A variant can do without a parameter if it is a plain choice or leads on to another
        // step. A Result or a Battle with no next step has neither, so it is reported.
        content.Expect(variant->VariantViewType == VariantViewType::Variant || !variant->NextSteps.empty(), at,
                       "it has no parameter");
      }
    }
  }
  for (const auto& parameter : event.Parameters) content.ExpectId(where, parameter->VariantId, variants, "variant");
}

// Only these two types have rules for their settings; a game of another type passes as it is.
void CheckMiniGame(Content& content, const std::string& where, const MiniGameModel& game) {
  const MiniGameSettings& settings = game.Settings;
  if (game.Type == MiniGameEventType::Wheel_Skills) {
    content.Expect(
        settings.CommonAmount + settings.EpicAmount + settings.LegendaryAmount == UI::WheelOfFortune::CellCount, where,
        Format("the three amounts must add up to the wheel's {0} cells", UI::WheelOfFortune::CellCount));
  } else if (game.Type == MiniGameEventType::Skills_3_Slots) {
    // The size must be tested before the minimum is taken, as std::ranges::min may not be called
    // on an empty range.
    content.Expect(settings.SpinPrices.size() == 3 && std::ranges::min(settings.SpinPrices) > 0, where,
                   "each of the three reels needs a price");
  }
}

void CheckElixirs(Content& content, const LevelConfig& level) {
  // Elixirs are read before the bundles, because each bundle names its elixirs by id and is
  // checked against this set.
  Ids elixirs;
  for (const auto& elixir : ReadFile<ElixirsModel>(content, level.ElixirsConfig).Elixirs) {
    elixirs.insert(elixir->Id);
    content.Expect(elixir->Duration > 0 && elixir->Parameters, level.ElixirsConfig + ": " + elixir->Id,
                   "it needs a Duration and Parameters");
  }
  for (const auto& bundle : ReadFile<ElixirBundleModels>(content, level.ElixirBundlesConfig).ElixirBundles) {
    const std::string where = level.ElixirBundlesConfig + ": " + bundle->Id;
    content.Expect(bundle->List.size() == ElixirBundleModel::Offers, where, "a bundle has two elixirs");
    for (const std::string& id : bundle->List) content.ExpectId(where, id, elixirs, "elixir");
  }
}

// A generated board takes its enemies from the rows of EnemyCells with the location's index, a
// pre-made one from the level's own enemies file. CheckIslands splits the locations by the same
// flag.
Ids EnemiesOf(Content& content, const Core::ConfLocation& location, const LevelConfig& level) {
  Ids ids;
  if (location.UseGeneration) {
    for (const auto& enemy : content.Board.EnemyCells) {
      if (enemy.LocationIndex == location.Index) ids.insert(enemy.CellPresetId);
    }
  } else {
    for (const auto& enemy : ReadFile<BattleEnemyModels>(content, level.EnemiesConfig).Enemies) ids.insert(enemy->Id);
  }
  return ids;
}

void CheckLevels(Content& content) {
  for (const Core::ConfLocation& location : content.Board.Locations) {
    // Locations may name the same files, which are then read and checked for each one, since the
    // set of enemies can differ between them.
    const LevelConfig level = ReadFile<LevelData>(content, location.LevelConfig).LevelConfig;
    const Ids enemies = EnemiesOf(content, location, level);
    for (const auto& event : ReadFile<ChoiceEventModels>(content, level.ChoiceEventsConfig).Events) {
      CheckEvent(content, level.ChoiceEventsConfig + ": " + event->Id, *event, enemies);
    }
    for (const auto& game : ReadFile<MiniGameModels>(content, level.MiniGamesConfig).MiniGames) {
      CheckMiniGame(content, level.MiniGamesConfig + ": " + game->Id, *game);
    }
    CheckElixirs(content, level);
  }
}

void CheckElixirSettings(Content& content) {
  const std::string file = "elixir_settings";
  const auto& all = content.Config.ElixirSettingsModels->ElixirSettings;
  const auto types = content.ExpectUnique(file, all, &ElixirSettingsModel::Type);
  // The types must cover the enum in full; an ElixirType added without an entry here is reported
  // even if no elixir uses it yet.
  for (const ElixirType type : EnumValues<ElixirType>()) content.ExpectId(file, type, types, "entry");
  for (const auto& settings : all) {
    content.ExpectTerm(file, settings->TitleKey);
    content.ExpectTerm(file, settings->DescriptionKey);
    content.ExpectSprite(file, settings->IconPath, "core_icons");
  }
}

const Rows<Rule> EventRules{
    {"event behaviours", CheckBehaviours},
    {"events of the islands", CheckLevels},
    {"elixir settings", CheckElixirSettings},
};

}  // namespace
}  // namespace bw::check
