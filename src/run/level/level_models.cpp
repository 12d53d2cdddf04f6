/*
 * Turns a stat change into text, as separate signed numbers or as one labelled line; both leave
 * out stats that are zero.
 */
#include "run/level/level_models.h"

#include "engine/core/format.h"

namespace bw::Game {

std::vector<std::string> ChangeStatsModel::GetStatsStrings() const {
  std::vector<std::string> texts;
  for (const float change : {Damage, Hp, MaxHp, Protection, static_cast<float>(Gold), static_cast<float>(Exp)}) {
    // Only gains need a sign added, since a negative number brings its own minus.
    if (change != 0) texts.push_back(Format(change > 0 ? "+{0}" : "{0}", change));
  }
  return texts;
}

std::string ChangeStatsModel::ToString() const {
  std::string text;
  const auto append = [&text](std::string_view pattern, auto change) {
    if (change != 0) text += Format(pattern, change);
  };
  append("Damage: {0} ", Damage);
  append("MaxHp: {0} ", MaxHp);
  append("Protection: {0} ", Protection);
  append("Hp: {0} ", Hp);
  append("Exp: {0} ", Exp);
  append("Gold: {0}", Gold);
  return text;
}

}  // namespace bw::Game
