// Answers events and the alchemist, and plays the mini-games.

#include "drive/bot.h"

namespace bw::drive {
namespace {

// The left card or the right one by the clock, so that many runs go down every branch.
bool TapEitherChoice(Driver& game, const std::string& window) {
  std::vector<Node*> choices = game.FindAll(window + "/Choice");
  if (static_cast<int>(game.Seconds()) % 2 == 1) std::ranges::reverse(choices);
  return std::ranges::any_of(choices, [&](const Node* choice) { return game.TryTap(*choice); });
}

Behaviour TapIn(const std::string& window, std::vector<std::string> names) {
  for (std::string& name : names) name = window + "/" + name;
  return {window, Urgency::Window, TapFirstOf(std::move(names))};
}

Behaviour ChooseIn(const std::string& window) {
  return {window, Urgency::Window, [window](Bot& bot) { return TapEitherChoice(bot.Game, window); }};
}

// Leaves only when nothing can be bought, and no reel is turning.
bool VisitMerchant(Bot& bot) {
  Driver& game = bot.Game;
  const auto canPlay = [&] { return game.CanTap("LuckyMerchant/Take") || game.CanTap("LuckyMerchant/Spin"); };
  if (canPlay()) return game.TryTap("LuckyMerchant/Take") || game.TryTap("LuckyMerchant/Spin");
  game.Wait(1.5);
  return canPlay() || game.TryTap("LuckyMerchant/Leave");
}

const Rows<Behaviour> EventBehaviours{
    ChooseIn("ChoiceWindow"),
    TapIn("ChoiceWindow", {"Continue", "Result", "Card1", "Card2"}),
    ChooseIn("ElixirChoiceWindow"),
    TapIn("ElixirChoiceWindow", {"Continue"}),
    TapIn("TreasureWindow", {"Take", "Hatch"}),
    TapIn("LuckTreasure", {"Take", "Spin"}),
    TapIn("WheelOfFortune", {"Take", "Spin"}),
    {"LuckyMerchant", Urgency::Window, VisitMerchant},
};

}  // namespace
}  // namespace bw::drive
