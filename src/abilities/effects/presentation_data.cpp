/*
 * Serves clips and sounds from tables filled at construction. GetAnimation moves a key's stored
 * index on by one, and the questions about the last clip and its effect step back from that index.
 * Ask them after taking a clip and before anyone sharing the table takes another for the same key.
 */
#include "abilities/effects/presentation_data.h"

#include "ui/sound/sound_manager_interface.h"

namespace bw::Game {

CharacterAnimationData::CharacterAnimationData(const std::vector<AnimationEntry>& entries) {
  for (const AnimationEntry& entry : entries) {
    if (!_animations.contains(entry.Key)) _animations.Add(entry.Key, entry);
  }
}

std::vector<std::string> CharacterAnimationData::GetAnimations(AnimationKey key) const {
  const AnimationEntry* entry = _animations.Find(key);
  return entry ? entry->Animations : std::vector<std::string>{};
}

std::string CharacterAnimationData::GetAnimation(AnimationKey key) {
  AnimationEntry* entry = _animations.Find(key);
  if (!entry || entry->Animations.empty()) return {};
  const int count = static_cast<int>(entry->Animations.size());
  // Uses the old index and stores the next, wrapping at the end: with three clips, index 2 is
  // played and 0 is stored.
  return entry->Animations.at(std::exchange(entry->CurrentIndex, (entry->CurrentIndex + 1) % count));
}

int CharacterAnimationData::GetPreviousIndex(AnimationKey key) const {
  const AnimationEntry* entry = _animations.Find(key);
  if (!entry || entry->Animations.empty()) return -1;
  const int count = static_cast<int>(entry->Animations.size());
  // Adding the count keeps the result from going negative at index 0: with three clips, (3 + 0 -
  // 1) % 3 is 2. The same answer comes before any clip has been taken.
  return (count + entry->CurrentIndex - 1) % count;
}

std::string CharacterAnimationData::GetLastPlayedAnimation(AnimationKey key) const {
  const int index = GetPreviousIndex(key);
  return index < 0 ? std::string() : _animations.at(key).Animations.at(index);
}

VFXType CharacterAnimationData::GetLastPlayedVfx(AnimationKey key) const {
  const int index = GetPreviousIndex(key);
  if (index < 0) return VFXType::None;
  const auto& effects = _animations.at(key).VFXTypes;
  // The list of effects may be shorter than that of clips.
  return index < std::ssize(effects) ? effects.at(index) : VFXType::None;
}

CharacterSoundData::CharacterSoundData(const Lists& lists) {
  // An empty list leaves its picker unset, which Draw answers with None.
  if (!lists.Attack.empty()) _attack.emplace(lists.Attack);
  if (!lists.Hit.empty()) _hit.emplace(lists.Hit);
  if (!lists.Death.empty()) _death.emplace(lists.Death);
}

void PlayBattleSound(UI::ISoundManager& soundManager, UI::AudioClipType clip) {
  constexpr int MostCopies = 5;
  soundManager.Play(clip, {.maxSameClip = MostCopies});
}

}  // namespace bw::Game
