#include "drive/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "drive/board_steps.h"
#include "drive/bot.h"
#include "drive/campaign.h"
#include "drive/monkey.h"
#include "drive/save_watch.h"
#include "drive/turns.h"
#include "drive/tutorial_steps.h"
#include "engine/core/inject.h"
#include "services/analytics/statistic_actions_controller.h"

namespace bw::drive {
namespace {

// One line of a script as it is carried out.
struct Call {
  Driver& Game;
  std::ostream& Out;
  std::vector<std::string> Arguments;

  double Number(size_t index) const {
    const std::string& word = Arguments.at(index);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
      throw Failure(word + " is not a number");
    return number;
  }
  Vec2 Point(size_t index) const { return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))}; }
};

struct Command {
  std::string_view Name;
  size_t Arguments;
  void (*Run)(Call&);
};

void PlayRuns(Call& call) {
  const Bot::Tally score = Bot(call.Game).Play(static_cast<int>(call.Number(0)));
  call.Out << fmt::format("runs={} wins={} completed={}\n", score.Runs, score.Wins, score.Completed);
}

// A boss whose fall brings two levels at once, the rare end of a run at which windows pile up: each level's cards, then
// the result, over the fight's window. The first card is taken as the bot would, and then the game is left alone for a
// while, as a slower player would, so that any window that should wait has time to open and show itself whole; one
// window must take taps at every frame. The bot then plays the run out, and must win it.
void PlayBossWorthTwoLevels(Call& call) {
  Driver& game = call.Game;
  ReachDice(game);
  {
    const OneWindowWatch watch(game);
    StartBossFightWorthTwoLevels();
    game.Until([&] { return game.CanTap("LevelUpWindow/Card1"); }, "the first level's cards");
    game.Tap("LevelUpWindow/Card1");
    game.Wait(3);
  }
  if (Bot(game).Play(1).Wins != 1) game.Fail("The boss worth two levels was not won");
  call.Out << "boss-two-levels won\n";
}

// As many analytics records at once as a long spell of play leaves for one pass of the sender, which stores them one by
// one; the line it prints tells a watcher that they are on their way.
void HandOverAnalytics(Call& call) {
  const long long count = std::llround(call.Number(0));
  auto& actions = Resolve<Core::StatisticActionsController>();
  for (long long record = 0; record < count; ++record) actions.SendActionsEvent({.name1 = "drive", .action = "stored"});
  call.Out << fmt::format("analytics={}", count) << std::endl;
}

constexpr Command Commands[] = {
    {"wait", 1, [](Call& call) { call.Game.Wait(call.Number(0)); }},
    {"until", 1, [](Call& call) { call.Game.Until(call.Arguments[0]); }},
    {"until", 2, [](Call& call) { call.Game.Until(call.Arguments[0], call.Number(1)); }},
    {"tap", 1, [](Call& call) { call.Game.Tap(call.Arguments[0]); }},
    {"tap", 2, [](Call& call) { call.Game.TapAt(call.Point(0)); }},
    {"drag", 4, [](Call& call) { call.Game.Drag(call.Point(0), call.Point(2)); }},
    {"type", 1, [](Call& call) { call.Game.Type(call.Arguments[0]); }},
    {"tree", 0, [](Call& call) { call.Out << call.Game.Tree(); }},
    {"shot", 1, [](Call& call) { call.Game.Shot(call.Arguments[0]); }},
    {"clock", 1, [](Call& call) { call.Game.MoveClock(call.Number(0)); }},
    {"bot", 1, PlayRuns},
    {"lesson", 1, [](Call& call) { ReachTutorialStep(call.Game, call.Arguments[0]); }},
    {"boss-two-levels", 0, PlayBossWorthTwoLevels},
    {"campaign", 1, [](Call& call) { PlayCampaign(call.Game, static_cast<int>(call.Number(0)), call.Out); }},
    {"monkey", 1,
     [](Call& call) { call.Out << PlayMonkey(call.Game, std::llround(call.Number(0))).Summary() << "\n"; }},
    {"analytics", 1, HandOverAnalytics},
    {"watch-saves", 0, [](Call& call) { call.Game.WatchSaves(); }},
    {"saves", 0,
     [](Call& call) { call.Out << (call.Game.Watch() ? call.Game.Watch()->Summary() : "saves unwatched") << "\n"; }},
    {"finish", 0, [](Call& call) { call.Game.FinishSimulation(); }},
};

// Words are parted by spaces unless quoted; # begins a comment.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

void RunLine(Driver& game, const std::vector<std::string>& words, std::ostream& out) {
  Call call{game, out, {words.begin() + 1, words.end()}};
  const auto* command = std::ranges::find_if(Commands, [&](const Command& candidate) {
    return candidate.Name == words[0] && candidate.Arguments == call.Arguments.size();
  });
  if (command == std::end(Commands))
    throw Failure(fmt::format("There is no command {} with {} arguments", words[0], call.Arguments.size()));
  command->Run(call);
  out.flush();
}

}  // namespace

void RunScript(Driver& game, std::istream& script, std::ostream& out) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      if (const auto words = Words(line); !words.empty()) RunLine(game, words, out);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("Line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace bw::drive
