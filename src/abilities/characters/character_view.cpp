/*
 * Forwards skins and skeletons to the rig, dresses a figure on creation, and on reset moves an
 * enemy far out along x at height 0.
 */
#include "abilities/characters/character_view.h"

#include "engine/rig/rig.h"

namespace bw::Game {

void BaseCharacter::SetSkin(const std::string& skin) { SkeletonAnimation->SetSkin(skin); }

void BaseCharacter::SetSkeletonData(Ptr<const RigData> data) { SkeletonAnimation->SetData(std::move(data)); }

void BaseEnemy::Reset() { Transform().SetLocalPosition({ParkingPosition.x, 0}); }

void CharacterSkin::OnCreate() { _figure->SetSkins({"basic", "weapon/basic_sword"}); }

}  // namespace bw::Game
