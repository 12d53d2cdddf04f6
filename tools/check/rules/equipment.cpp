// An item must be able to climb from its first level to its last cap, and the item panel to show every step.
#include "check/content.h"
#include "progression/equipment/equip_config.h"

namespace bw::check {
namespace {

using namespace Game;

// Keeps the stat names in the order in which Values yields them, so two levels compare equal only
// if they hold the same stats in that same order; the amounts play no part.
std::vector<StatName> StatsOf(const EquipLevelProgression& level) {
  std::vector<StatName> stats;
  for (const auto& [stat, value] : level.Values) stats.push_back(stat);
  return stats;
}

// The later stats have no short name to show.
void ExpectNameable(Content& content, const std::string& where, StatName stat) {
  content.Expect(stat <= StatName::CurseDamageMultiplier, where, Format("an item cannot show {0}", stat));
}

void CheckTables(Content& content) {
  for (const auto& [id, table] : content.Config.EquipProgressionConfig->Configs) {
    for (const EquipLevelProgression& level : table->Levels) {
      const std::string where = Format("equip_progression: {0}, level {1}", id, level.Level);
      content.Expect(StatsOf(level) == StatsOf(table->Levels.front()), where,
                     "its stats differ from the first level's");
      for (StatName stat : StatsOf(level)) ExpectNameable(content, where, stat);
    }
  }
  for (const auto& [id, table] : content.Config.EquipPriceConfig->Configs) {
    // The count starts at 2 because the first level is not bought. It moves on by one a row
    // whether or not the row matched, so rows 2, 4, 5 are reported twice: 4 against 3, then 5
    // against 4.
    for (int level = 2; const EquipLevelPrice& price : table->LevelPrices) {
      const std::string where = Format("equip_price: {0}, level {1}", id, price.Level);
      content.Expect(price.Level == level++, where, "levels must run from 2 without a gap");
      content.Expect(price.PriceItem != nullptr, where, "it has no PriceItem");
    }
  }
  for (const auto& [id, table] : content.Config.EquipLimitConfig->Configs) {
    content.Expect(!table->Limits.empty(), "equip_limits: " + id, "it has no step 0");
    for (int number = 0; const EquipLevelLimit& step : table->Limits) {
      const std::string where = Format("equip_limits: {0}, step {1}", id, step.Id);
      content.Expect(step.Id == number++, where, "steps must run from 0 without a gap");
      // Two truths are compared: having no price and being the last step. With steps 0, 1 and 2,
      // the first two must name a PriceItem and step 2 must not. The addresses can be compared
      // because the loop holds references into Limits itself.
      content.Expect(!step.PriceItem == (&step == &table->Limits.back()), where, "all but the last step have a price");
    }
  }
  for (const auto& [id, bonus] : content.Config.EquipRarityConfig->Configs) {
    content.ExpectTerm("equip_rarity: " + id, bonus->LocaleKey);
    ExpectNameable(content, "equip_rarity: " + id, bonus->Stat);
  }
  for (StatName stat : {StatName::Damage, StatName::MaxHealth, StatName::Protection}) {
    content.ExpectId("power_modificators", stat, content.Config.PowerModifiersModel->PowerModificators, "weight of");
  }
}

void CheckItems(Content& content) {
  for (const auto& [id, item] : content.Config.EquipsConfig->Configs) {
    const std::string where = "equip: " + id;
    content.Expect(item->Id == id, where, "its Id differs from its key");
    content.ExpectSprite(where, item->Icon);
    content.ExpectTerm(where, item->NameKey);
    content.ExpectTerm(where, item->DescriptionKey);
    content.Expect(!item->RarityConfig.contains(Rarity::None), where, "it has a bonus for the rarity None");

    // A cap must be a level that has a price. As CheckTables wants prices from 2 without a gap, a
    // cap of 10 found here means that 2 to 10 can all be bought. A cap of 1 would fail.
    const auto& prices = item->EquipPrice->LevelPricesDictionary;
    for (const EquipLevelLimit& step : item->EquipLimit->Limits)
      content.ExpectId(where, step.Level, prices, "price of");
    // Level 1 is asked for by itself, since the price table starts at 2 and the loop below would
    // never reach it.
    content.ExpectId(where, 1, item->EquipProgression->LevelsDictionary, "level");
    for (const auto& [level, price] : prices) {
      content.ExpectId(where, level, item->EquipProgression->LevelsDictionary, "level");
    }
  }
}

const Rows<Rule> EquipmentRules{{"equipment tables", CheckTables}, {"items", CheckItems}};

}  // namespace
}  // namespace bw::check
