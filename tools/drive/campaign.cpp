/*
 * Has the bot play one run at a time and writes a line after each, flushed at once so that
 * finished runs survive a later failure. The run is described by an extra behaviour while its
 * result window is still up, and the text waits in a string shared with the loop until the run is
 * over. Score supplies the rest, as the difference between before and after.
 */
#include "drive/campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "abilities/characters/character_controller.h"
#include "drive/bot.h"
#include "engine/core/enum.h"
#include "engine/core/inject.h"
#include "progression/stats/stats_controller.h"
#include "run/board/game_play_interface.h"
#include "run/cards/card_model.h"
#include "run/level/level_data.h"
#include "state/config/configurator.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::drive {
namespace {

using namespace Game;

Core::UserData& Player() { return Resolve<Core::IUserController>().User(); }

// The tree in which the hand has most power.
CardTreeType MainTree(const std::vector<Ptr<CardModel>>& hand) {
  // The entry for None at 0 gives an empty hand an answer, and keeps max_element from returning
  // the end of an empty map. Of equal trees the first in enum order wins.
  std::map<CardTreeType, int> power{{CardTreeType::None, 0}};
  for (const auto& card : hand) {
    if (card->TreeType != CardTreeType::Stats) power[card->TreeType] += card->Power;
  }
  return std::ranges::max_element(power, {}, [](const auto& tree) { return tree.second; })->first;
}

// The stats are those that the hero set out with.
std::string DescribeRun() {
  const LevelState& state = Player().LevelData->LevelState;
  const auto& hand = state.Character->Data().HoldCards;
  const auto& stats = Resolve<StatsController>().GetAllStatsValues(Player().CharacterData->BaseStatsData);
  return fmt::format("cell={} gold={} cards={} tree={} attack={:.0f} health={:.0f} defence={:.0f}",
                     Resolve<IGamePlayController>().TileIndex.Value(), state.Money(), hand.size(),
                     EnumName(MainTree(hand)), stats.at(StatName::Damage), stats.at(StatName::MaxHealth),
                     stats.at(StatName::Protection));
}

}  // namespace

void PlayCampaign(Driver& game, int mostRuns, std::ostream& out) {
  std::string run;
  std::vector<Behaviour> behaviours = Rows<Behaviour>::All();
  // As an Overlay this comes before the Window row that closes the same screen. It returns false
  // so that the other row still acts, and the check for an empty text keeps the first description
  // if the window is seen again.
  behaviours.push_back({"CoreCompletedWindow", Urgency::Overlay, [&](Bot&) {
                          if (run.empty()) run = DescribeRun();
                          return false;
                        }});
  Bot bot(game, std::move(behaviours));
  // The limits are tested after a run, so one is played even when mostRuns is 0.
  do {
    const Bot::Tally before = bot.Score, after = bot.Play(1);
    out << fmt::format("run={} island={} won={} {}", after.Runs, before.Completed + 1, after.Wins - before.Wins,
                       std::exchange(run, {}))
        << std::endl;
  } while (bot.Score.Runs < mostRuns &&
           bot.Score.Completed < std::ssize(Resolve<Core::IConfigurator>().Content().Locations));
}

}  // namespace bw::drive
