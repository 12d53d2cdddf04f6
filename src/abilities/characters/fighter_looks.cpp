/*
 * Turns the description of fighters into working views. Loading parses the text and then builds
 * the clip tables and sound sets once, so that figures draw from the same ones. Building a fighter
 * adds a rig and its anchors under the view and fills in the view's tables; the hero's sounds and
 * outfit come after that.
 */
#include "abilities/characters/fighter_looks.h"

#include "abilities/characters/character_view.h"
#include "engine/assets/assets.h"
#include "engine/json/serialize.h"
#include "engine/rig/rig.h"

namespace bw::Game {
namespace {

// Any closer, and a melee attacker would hide its opponent and its opponent's health bar.
constexpr float ClosestApproach = 270;

}  // namespace

Ptr<const FighterLooks> FighterLooks::Load() {
  auto looks = Make<FighterLooks>(FromJson<FighterLooks>(ReadTextAsset("fighters"), "fighters"));
  // Must come before the looks are handed out as const: until it runs, the moves have no Table and
  // SoundsOf throws for every name.
  looks->MakeShared();
  return looks;
}

void FighterLooks::MakeShared() {
  for (FighterMoves* moves : {&HeroMoves, &EnemyMoves}) moves->Table = Make<CharacterAnimationData>(moves->Animations);
  for (const auto& [name, lists] : Sounds) _soundSets[name] = Make<CharacterSoundData>(lists);
}

void BuildFighter(BaseCharacter& view, const std::string& rig, const FighterMoves& moves) {
  Rig& figure = view.GetNode().AddChild("Figure").Add<Rig>(rig);
  view.SkeletonAnimation = figure;
  view.AnimationData = moves.Table;
  view.TimingsDictionary = moves.Timings;
  view.RangeAttackDelay = moves.RangeAttackDelay;

  const auto anchorOn = [&](const std::string& bone) -> Ref<Node> {
    Node& anchor = view.GetNode().AddChild(bone);
    // The anchor hangs from the view and not from the bone, so it stays at the rest position while
    // the figure animates.
    anchor.SetLocalPosition(figure.RestPosition(bone));
    return anchor;
  };
  const Ref<Node> center = anchorOn("center");
  view.HealthBarTransform = anchorOn("root");
  view.DamageTransform = anchorOn("top");
  view.MeleeDamagePoint = anchorOn("front");
  const float front = view.MeleeDamagePoint->LocalPosition().x;
  // Widens the distance but keeps the side: -150 becomes -270, while 320 stays as it is.
  view.MeleeDamagePoint->SetLocalPosition({std::copysign(std::max(std::abs(front), ClosestApproach), front), 0});
  view.ShootTransform = view.RangeAttackTransform = anchorOn("muzzle");
  view.TargetObject = view.VfxTransform = center;
  // Effects are drawn around the middle of a body, and those that rise from the ground reach down to it by themselves.
  view.TransformDictionary = {
      {CharacterTransform::Legs, center}, {CharacterTransform::Body, center}, {CharacterTransform::FirstSkill, center}};
  view.BonesDictionary = {{CharacterBones::Attack, "muzzle"},
                          {CharacterBones::DamageParticle, "center"},
                          {CharacterBones::Weapon, "weapon"},
                          {CharacterBones::Buff, "center"}};
}

void BuildHero(BaseCharacter& view, const FighterLooks& looks) {
  BuildFighter(view, "hero", looks.HeroMoves);
  view.CharacterSoundData = looks.SoundsOf("hero");
  // Takes the rig that BuildFighter has just stored in the view, so it cannot move above that
  // call.
  view.GetNode().Add<CharacterSkin>(view.SkeletonAnimation);
}

}  // namespace bw::Game
