// The windows that offer cards, and a fight with a full hand.
#include "drive/staged_fight.h"
#include "gallery/scene.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "ui/views/view_manager.h"

namespace bw::gallery {
namespace {

using drive::StagedFight;

void LevelUp(Driver& game) {
  // The temporary StagedFight is gone at the end of this statement, so the deck must belong to the
  // scene and not to the helper, as it is still used below.
  Game::CardsController& deck = StagedFight(game).Scene().CardsController();
  Resolve<UI::ViewManager>().Show(UI::Window::LevelUpWindow, deck.SelectMultipleCardsSafe(2, 1, 1));
  game.Wait(1.5);
}

void LevelUpWithElixirs(Driver& game) {
  Game::CardsController& deck = StagedFight(game).Scene().CardsController();
  // Both elixirs are active before the cards are selected and before the window opens, so either
  // step can take account of them.
  for (const auto type : {Game::ElixirType::SkillsDouble, Game::ElixirType::SkillsUpdate})
    Resolve<Game::IElixirsController>().ActivateElixir(type, "");
  Resolve<UI::ViewManager>().Show(UI::Window::LevelUpWindow, deck.SelectMultipleCardsSafe(2, 1, 1));
  game.Wait(1.5);
}

void StartSkill(Driver& game) {
  const StagedFight fight(game);
  Resolve<UI::ViewManager>().Show(UI::Window::StartSkillsWindow);
  game.Wait(1);
}

void FullHand(Driver& game) {
  StagedFight fight(game);
  // All ten cards are in hand before Begin, so the fight starts with the full set.
  for (const char* id : {"idFireWeapon1", "idFireWeapon2", "idRoundFireball1", "idFireballCount1", "idIceShield1",
                         "idMiasma1", "idHex1", "idRoundShuriken1", "idKeenEye1", "idBloodCurse1"}) {
    fight.Scene().CardsController().TakeCard({.Id = id});
  }
  Resolve<UI::ViewManager>().Hide(UI::UiPanel::DicePanel);
  fight.Begin({.Stats = {{Game::StatName::MaxHealth, 5000}}});
  // This accepts the first projectile of the hero, whichever card sent it; the text only names
  // what is awaited. The tenth of a second after it lets the shot leave the hero while it is still
  // in flight.
  game.Until([&] { return !fight.Run().ProjectilesManager.CharacterProjectiles.empty(); }, "a fireball");
  game.Wait(0.1);
}

void SkillBubble(Driver& game) {
  FullHand(game);
  game.Tap("CoreSkillsPanel/Skill");
  game.Wait(0.4);
}

// Two rows of skills, and the bubble of the last of the lower one, which comes up by the speed buttons.
void LowSkillBubble(Driver& game) {
  FullHand(game);
  Resolve<UI::ViewManager>().Show(UI::UiPanel::SpeedButton);
  game.Wait(0.5);
  // The skills share one path, so the last is picked by its place in the list. back() needs at
  // least one match, so FullHand must have filled the panel first.
  game.TryTap(*game.FindAll("CoreSkillsPanel/Skill").back());
  game.Wait(0.4);
}

const Rows<Scene> CardScenes{
    {"cards_level_up", LevelUp},
    {"cards_level_up_elixirs", LevelUpWithElixirs},
    {"cards_start_skill", StartSkill},
    {"cards_fight", FullHand},
    {.Name = "cards_bubble", .SetUp = SkillBubble, .Floats = true},
    {.Name = "cards_bubble_low", .SetUp = LowSkillBubble, .Floats = true},
};

}  // namespace
}  // namespace bw::gallery
