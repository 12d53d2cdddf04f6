#include "drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <vector>

#include "drive/sight.h"
#include "drive/turns.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"

namespace bw::drive {
namespace {

constexpr double LongestRest = 1.5;
constexpr double LongestJumpAhead = 30 * 3600, LongestJumpBack = 2 * 3600;
constexpr double ShareOfJumpsBack = 0.25;

// What the game reports as an error by its own rules when the player turns something down: not a fault.
constexpr std::string_view Refusals[] = {"buying was failed by reason: UserCancelled"};

bool IsARefusal(const std::string& error) {
  return std::ranges::any_of(Refusals, [&](std::string_view refusal) { return error.find(refusal) != error.npos; });
}

enum class Move { TapAButton, TapAnywhere, Drag, Rest, PauseAndResume, JumpTheClock, ToggleTheNetwork };

// How often each move comes, out of the sum.
constexpr std::pair<Move, double> Weights[] = {
    {Move::TapAButton, 50},  {Move::TapAnywhere, 20},     {Move::Drag, 12}, {Move::Rest, 12}, {Move::PauseAndResume, 2},
    {Move::JumpTheClock, 2}, {Move::ToggleTheNetwork, 2},
};

class Monkey {
 public:
  explicit Monkey(Driver& game) : _game(game), _random(game.Seed()) {}

  MonkeyTally Play(int64_t moves) {
    const OneWindowWatch watch(_game);
    for (int64_t made = 0; made < moves; ++made) {
      Make(Choose());
      FailOnFaults();
    }
    if (_offline) _game.SetOffline(false);
    return _tally;
  }

 private:
  Move Choose() {
    std::vector<double> weights;
    for (const auto& [move, weight] : Weights) weights.push_back(weight);
    return Weights[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)].first;
  }

  void FailOnFaults() {
    for (const std::string& error : _game.TakeErrors())
      if (!IsARefusal(error)) _game.Fail("The game logged an error: " + error);
  }

  double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(_random); }

  Vec2 AnyPoint() {
    const Vec2 size = Screen::Size();
    return {static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y))};
  }

  void Make(Move move) {
    switch (move) {
      case Move::TapAButton:
        if (!TapAButton()) _game.TapAt(AnyPoint());
        ++_tally.Touches;
        break;
      case Move::TapAnywhere:
        _game.TapAt(AnyPoint());
        ++_tally.Touches;
        break;
      case Move::Drag:
        _game.Drag(AnyPoint(), AnyPoint());
        ++_tally.Drags;
        break;
      case Move::Rest: _game.Wait(Uniform(0, LongestRest)); break;
      case Move::PauseAndResume:
        _game.App().SetPaused(true);
        _game.Wait(Uniform(0, LongestRest));
        _game.App().SetPaused(false);
        ++_tally.Pauses;
        break;
      case Move::JumpTheClock:
        _game.MoveClock(Uniform(0, 1) < ShareOfJumpsBack ? -Uniform(0, LongestJumpBack) : Uniform(0, LongestJumpAhead));
        ++_tally.ClockJumps;
        break;
      case Move::ToggleTheNetwork:
        _game.SetOffline(_offline = !_offline);
        ++_tally.NetworkChanges;
        break;
    }
    _game.Step();
  }

  bool TapAButton() {
    std::vector<Node*> buttons;
    ForEachVisible([&](Node& node, int) {
      if (node.TryGet<ui::Button>()) buttons.push_back(&node);
    });
    if (buttons.empty()) return false;
    return _game.TryTap(*buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(_random)]);
  }

  Driver& _game;
  std::mt19937_64 _random;
  MonkeyTally _tally;
  bool _offline = false;
};

}  // namespace

std::string MonkeyTally::Summary() const {
  return fmt::format("touches={} drags={} pauses={} clock_jumps={} network_changes={}", Touches, Drags, Pauses,
                     ClockJumps, NetworkChanges);
}

MonkeyTally PlayMonkey(Driver& game, int64_t moves) { return Monkey(game).Play(moves); }

}  // namespace bw::drive
