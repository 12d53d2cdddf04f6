/*
 * Plays the reactions of an encounter's figure and lets the caller wait for them. One kind plays a
 * single clip, one swaps a sprite, and one chains clips while effects show. The waits are plain
 * delays worked out from clip durations or a constant, not a watch on the rig itself.
 */
#include "run/views/event_views.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"

namespace bw::Game {
namespace {

constexpr float MimicRevealSeconds = 0.1f;

void ShowEffects(const CoreSpineEvent::Reaction& reaction, bool show) {
  for (const Ref<Node>& effect : reaction.Vfxs) {
    if (effect) effect->SetActive(show);
  }
}

}  // namespace

CoreEnemyEvent::CoreEnemyEvent(Rig& figure, std::string selectAnimationName, std::string secondSelectAnimationName)
    : _skeletonAnimation(figure),
      _selectAnimationName(std::move(selectAnimationName)),
      _secondSelectAnimationName(std::move(secondSelectAnimationName)) {}

void CoreEnemyEvent::OnStartBattle() { SetActive(_skeletonAnimation, false); }

Task<> CoreEnemyEvent::Play(std::string clip) {
  if (!clip.empty()) co_await Delay(_skeletonAnimation->Play(clip)->Duration);
}

CoreMimicEvent::CoreMimicEvent(SpriteRenderer& picture, const Sprite* selectedSprite)
    : _spriteRenderer(picture), _selectedSprite(selectedSprite) {}

Task<> CoreMimicEvent::OnSelect() {
  _spriteRenderer->Sprite = _selectedSprite;
  co_await Delay(MimicRevealSeconds);
}

CoreSpineEvent::CoreSpineEvent(Rig& figure, Reaction select, Reaction secondSelect)
    : _skeletonAnimation(figure), _select(std::move(select)), _secondSelect(std::move(secondSelect)) {}

void CoreSpineEvent::OnCreate() {
  ShowEffects(_select, false);
  ShowEffects(_secondSelect, false);
}

// Taken by value, so that `clips` still refers to living strings after the coroutine has been
// suspended.
Task<> CoreSpineEvent::RunAnimations(Reaction reaction) {
  const std::vector<std::string>& clips = reaction.AnimationNames;
  if (clips.empty()) co_return;

  float seconds = 0;
  for (const std::string& clip : clips) {
    // Ends the reaction before its effects show; clips already started are left running.
    if (!_skeletonAnimation->HasClip(clip)) co_return Log::Error("Animation " + clip + " not found");
    // Compared by address, so a name listed twice is still told apart. For {"select", "settled"},
    // the first plays at once, the second is queued to loop, and `seconds` counts one pass of
    // each.
    const bool isFirst = &clip == &clips.front(), isLast = &clip == &clips.back();
    seconds += (isFirst ? _skeletonAnimation->Play(clip) : _skeletonAnimation->Queue(clip, isLast))->Duration;
  }
  ShowEffects(reaction, true);
  co_await Delay(seconds);
  ShowEffects(reaction, false);
}

}  // namespace bw::Game
