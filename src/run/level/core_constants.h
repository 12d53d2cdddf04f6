// The fixed timings (seconds) and positions (units on the stage) that the board and the battle share.
#pragma once

namespace bw::Game::CoreConstants {

// Being inline, these constants can be included from many source files without duplicate
// definitions.
inline constexpr float SelectTurnCharacter = 0.1f;
inline constexpr float CheckSkills = 0.1f;
inline constexpr float RunBeforeBattle = 0.5f;
inline constexpr float BattleMeleeMoveAttackTime = 0.075f;
inline constexpr float EnemyShootTime = 0.5f;
inline constexpr float PlayerShootTime = 0.5f;
inline constexpr float EnemyShowTime = 0.1f;
// Zero adds no time here; DieAnimationDelay is a separate value, and changing one leaves the other
// as it is.
inline constexpr float EnemyDeathTime = 0;
inline constexpr float StopRunTime = 0.6f;
inline constexpr float ShootDelay = 0.4f;
inline constexpr float MeleeAttackDamageDelay = 0.3f;
inline constexpr float MeleeAttackAnimationDelay = 1;
inline constexpr float RangeAttackAnimationDelay = 0.5f;
inline constexpr float FirstAttackDelay = 0.1f;
inline constexpr float ShowLoseWindowDelay = 1;
inline constexpr float HideCorePanelDelay = 0.8f;
inline constexpr float ProjectilesDelay = 0.15f;
inline constexpr float DieAnimationDelay = 1.5f;
inline constexpr float ComboDelay = 0.3f;
inline constexpr float RageCompleteDelay = 0.5f;
inline constexpr float UltCompleteDelay = 1;
inline constexpr float ReviveAnimationDelay = 1.5f;
inline constexpr float DelayBeforeRevive = 0.75f;
inline constexpr float EvadeDuration = 0.1f;
inline constexpr float EventStartMoveDuration = 1;
inline constexpr float EventEndMoveDuration = 1;

inline constexpr float CharactersSpawnYPos = -200;
// The two sides are not mirrored around zero (-269.7 and 450), so each point has to be adjusted by
// itself.
inline constexpr float PlayerShowPoint = -269.7f;
inline constexpr float EnemyShowPoint = 450;
inline constexpr float EventShowPoint = 943;
inline constexpr float HealthBarYPos = -50;
// An int among floats: dividing it by another int would drop the fraction.
inline constexpr int DiceYCorrection = -720;
inline constexpr float EvadeDistance = 150;
// A factor, not a position; 1 leaves a size unchanged.
inline constexpr float MiniBossBoardScale = 1;
inline constexpr float EventStartMoveX = -800;
inline constexpr float EventEndMoveX = 1000;

inline constexpr int FightSortingOrder = 200;
// Stays above FightSortingOrder, with 201 to 219 free in between.
inline constexpr int FightTurnSortingOrder = 220;

// A marker outside the range from zero up, so 0 remains usable as a real value. A float holds -1
// exactly, so comparing with == works.
inline constexpr float AbilityNoValue = -1;
inline constexpr bool DisableVfx = false;

}  // namespace bw::Game::CoreConstants
