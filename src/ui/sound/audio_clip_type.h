// Every sound of the game. A member's name is the address of its clip.
#pragma once

#include "engine/core/enum.h"

namespace bw::UI {

// Names the mixer's channels and the sound clips, as enums whose members can be turned into text
// and back. SoundManager looks up a clip's asset by its member's name and parses such names in
// GetClipType, so a member and its asset must be renamed together, letter for letter.
// InstantiateAudioClips walks the whole clip list, and a new member without an asset makes it
// throw. Since core is set to 0 again, counting goes on from there: meta is 1, falling 2, button
// 3, and a member put in the middle shifts the numbers of those after it.
BW_ENUM(AudioMixerType, Sound, Music, Ambience);

// 0, under either of its names, is silence.
BW_ENUM(AudioClipType, None, core = 0, meta, falling, button, impact, shoot, lose, win, heartbeat,
        Sound_MeleeWeaponAttack_01, Sound_MeleeWeaponAttack_02, Sound_MeleeWeaponAttack_03, Sound_MeleeWeaponAttack_04,
        Sound_MeleeWeaponAttack_05, Sound_MeleeWeaponAttack_06, Sound_MeleeFistAttack_01, Sound_MeleeFistAttack_02,
        Sound_MeleeFistAttack_03, Sound_MeleeFistAttack_04, Sound_MeleeFistAttack_05, Sound_MeleeFistAttack_06,
        Sound_RangeAttack_01, Sound_RangeAttack_02, Sound_RangeAttack_03, Sound_RangeAttack_04, Sound_MeeleeHit_01,
        Sound_MeeleeHit_02, Sound_MeeleeHit_03, Sound_MeeleeHit_04, Sound_MeeleeHit_05, Sound_RangeHit_01,
        Sound_RangeHit_02, Sound_RangeHit_03, Sound_RangeHit_04, Sound_RangeHit_05, Sound_FireballAttack_01,
        Sound_FireballAttack_02, Sound_FireballAttack_03, Sound_FireballAttack_04, Sound_FireHit_01, Sound_FireHit_02,
        Sound_FireHit_03, Sound_FireHit_04, Sound_IceHit_01, Sound_IceHit_02, Sound_IceHit_03, Sound_IceHit_04,
        Sound_RangeBowAttack_01, Sound_RangeBowAttack_02, Sound_RangeBowAttack_03, Sound_RangeBowAttack_04,
        Sound_PoisonHit_01, Sound_PoisonHit_02, Sound_PoisonHit_03, Sound_PoisonHit_04, Sound_CurseHit_01,
        Sound_CurseHit_02, Sound_CurseHit_03, Sound_Heal_01, Sound_Heal_02, Sound_Heal_03, Sound_Death_Scream_01,
        Sound_Death_Scream_02, Sound_Death_Scream_03, Sound_Death_Scream_04, Sound_Death_BodyFall_01,
        Sound_Death_BodyFall_02, Sound_Death_BodyFall_03, Sound_Death_BodyFall_04, Sound_DarkMagicAttack_01,
        Sound_DarkMagicAttack_02, Sound_DarkMagicAttack_03, Sound_DarkMagicAttack_04, Sound_DarkMagicAttack_05,
        Sound_SlimeAttack_01, Sound_SlimeAttack_02, Sound_SlimeAttack_03, Sound_SlimeAttack_04, Sound_SlimeAttack_05,
        Sound_ForestAmbience_Loop, Sound_Card_01, Sound_Card_02, Sound_Card_03, Sound_Card_04, Sound_Card_Reward_02,
        Sound_Button_02, Sound_2ButtonEvent_02, Sound_Tub_02, Sound_Reward_01, Sound_CoinCount_01, Sound_Steps_01,
        Sound_Steps_02, Sound_Steps_03, Sound_Steps_04, Sound_Steps_05, Sound_Steps_06, Sound_Steps_07, Sound_Steps_08,
        Sound_Dice_01, Sound_Dice_02, Sound_Dice_03, Sound_BattleEnter_01, Sound_BattleEnter_02, Sound_BattleEnter_03,
        Sound_LudoEvent, Sound_SlotsSpin_Loop, Sound_SlotsSpin_Loop_Stop, Sound_EvilLaugh_09, Sound_EvilLaugh_11,
        Sound_WheelSpin_3_01, Sound_WheelSpin_3_02, Sound_WheelSpin_3_03, Sound_WheelSpin_3_04, Sound_WheelSpin_3_05,
        Sound_WheelSpin_3_06, Music_Battle_Loop, Music_Main_Loop, Jingle_Win_1, Jingle_Lose_1, Jingle_LevelUp_1,
        Jingle_LevelUp_2, Jingle_Major_1, Jingle_Minor_1);

}  // namespace bw::UI
