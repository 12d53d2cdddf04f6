/*
 * Answers taps on the hero with a clip and then returns him to idling. PrepareLinks needs the
 * parts that BuildMetaHero binds, as it subscribes Click to their button.
 */
#include "home_ui/hero/meta_hero.h"

#include "engine/async/wait.h"
#include "home_ui/hero/meta_hero_component.h"
#include "progression/equipment/equip_controller.h"

namespace bw::UI {
namespace {

constexpr int PokesToFaint = 6;
constexpr float FaintSeconds = 3;

}  // namespace

void MetaHero::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.button->Clicked.Subscribe(*this, &MetaHero::Click);
  _parts.figure->SetSkin(_equipController->GetCurrentSkin());
}

Task<> MetaHero::Click() {
  // Taps that come while an answer still plays are dropped and not counted.
  if (std::exchange(_animating, true)) co_return;
  // Counts 1 to 5 and then wraps to 0, which marks the sixth poke.
  _count = (_count + 1) % PokesToFaint;
  const bool faints = _count == 0;
  const Ptr<RigTrack> track = _parts.figure->Hero->Play(faints ? "death" : "shock");
  co_await WaitUntil([&] { return track->IsComplete(); });
  if (faints) co_await Delay(FaintSeconds);
  _parts.figure->Hero->Play(Rig::IdleClip, true);
  _animating = false;
}

void BuildMetaHero(MetaHero& view, ui::Builder& ui) {
  const auto target = ui.Box("Poke").Size(280, 380).Tappable();
  view.Bind({.button = target, .figure = HeroFigure(target).Around(ui::Bottom)});
}

}  // namespace bw::UI
