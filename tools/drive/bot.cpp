/*
 * Repeats one cycle: read which names are visible, offer the turn to the behaviours of those
 * screens in sorted order, and stop at the first that reports a move. Play goes on until
 * Score.Runs has grown by the runs asked for; the behaviours raise that count, not the loop. Two
 * timers in game time end a game that offers nothing to do, or one whose moves never finish a run.
 */
#include "drive/bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "drive/turns.h"

namespace bw::drive {
namespace {

// All in seconds of game time.
constexpr double GlanceEvery = 0.25;
constexpr double LongestIdle = 300;  // A long fight needs no taps.
constexpr double LongestRun = 3600;

}  // namespace

std::function<bool(Bot&)> TapFirstOf(std::vector<std::string> names) {
  return [names = std::move(names)](Bot& bot) {
    return std::ranges::any_of(names, [&](const std::string& name) { return bot.Game.TryTap(name); });
  };
}

Bot::Bot(Driver& game, std::vector<Behaviour> behaviours) : Game(game), _behaviours(std::move(behaviours)) {
  // Rows of equal urgency go by screen name. The sort is stable, so rows alike in both, such as
  // two for one window, keep the order they came in.
  std::ranges::stable_sort(_behaviours, {}, [](const Behaviour& row) { return std::tie(row.Urgency, row.Screen); });
}

Bot::Tally Bot::Play(int runs) {
  const OneWindowWatch watch(Game);
  double lastMove = Game.Seconds(), runBegan = lastMove;
  for (const int goal = Score.Runs + runs; Score.Runs < goal;) {
    const int runsBefore = Score.Runs;
    if (MakeMove()) lastMove = Game.Seconds();
    // A finished run restarts the longer timer, so the limit holds for one run and not for the
    // whole call.
    if (Score.Runs != runsBefore) runBegan = Game.Seconds();
    Game.Wait(GlanceEvery);

    Game.FailOnLoggedErrors();
    if (Game.Seconds() - lastMove > LongestIdle)
      Game.Fail(fmt::format("The bot has stalled: it found nothing to do for {} s", LongestIdle));
    if (Game.Seconds() - runBegan > LongestRun)
      Game.Fail(fmt::format("The bot is going in circles: no run ended in {} s; it last acted on {}", LongestRun,
                            _lastScreen));
  }
  return Score;
}

bool Bot::MakeMove() {
  const auto visible = Game.VisibleNames();
  for (const Behaviour& behaviour : _behaviours) {
    if (!visible.contains(behaviour.Screen) || !behaviour.Act(*this)) continue;
    _lastScreen = behaviour.Screen;
    return true;
  }
  return false;
}

}  // namespace bw::drive
