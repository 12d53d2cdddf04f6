/*
 * Builds tween timelines that scale, fade and slide nodes, windows, characters and labels. A
 * function that returns a Sequence starts one on the node it moves, except that the window slides
 * extend a sequence they are given; a function that takes a `Sequence&` only adds to the caller's.
 * Resting places and scales are read from the node during the call, not when the timeline plays,
 * so a node must stand in its place before it is animated in. The two coroutines at the end work
 * without tweens.
 */
#include "shell/tweens/ready_to_use_animations.h"

#include "engine/async/wait.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "shell/frame/coroutine_helper.h"

namespace bw::Core::ReadyToUseAnimations {
namespace {

using namespace tween;

// How far a sliding window swings above its place.
constexpr float SlideOvershoot = 50;

// An empty Sequence tests false, which is how the default `{}` of the window slides asks for a
// timeline of their own.
Sequence OrNew(Sequence sequence, Node& owner) { return sequence ? sequence : Sequence(owner); }

}  // namespace

Sequence DoBounceInSequence(Target target, Vec2 peakScale, Vec2 endingScale, float toPeakDuration,
                            float toEndingDuration) {
  return Sequence(target.Node)
      .Append(Scale(target, peakScale, toPeakDuration))
      .Append(Scale(target, endingScale, toEndingDuration));
}

Sequence DoHideSequence(Target target, float toEndingDuration) {
  return Sequence(target.Node).Append(Scale(target, 0, toEndingDuration));
}

Sequence DoHideWithFadeSequence(Target target, ui::CanvasGroup& group, float toEndingDuration) {
  // Join starts the fade together with the scale, and the shared duration makes both end at once.
  return DoHideSequence(target, toEndingDuration).Join(Fade(group, 0, toEndingDuration));
}

void AnimateFadeOutHide(Sequence& sequence, ui::CanvasGroup& canvasGroup) {
  // Position 0 is the start of the caller's whole timeline, so the fade runs beside what is
  // already there and not after it.
  sequence.Insert(0, Fade(canvasGroup, 0, 0.05f));
}

Sequence DoJumpingSequence(Target target, const Jump& jump) {
  // Counted from the end of the delay: 0.2 of crouch, 0.3 of rise and half of the 0.3 fall, so the
  // squash begins before the ground is reached.
  constexpr float Touchdown = 0.65f;
  const Vec2 scale = target.Node.LocalScale();
  // The default shapes are offsets, not factors: a scale of (1, 1) is squashed to (1.15, 0.9) and
  // stretched to (0.9, 1.1).
  const Vec2 squashed = jump.beforeJumpScale.value_or(scale + Vec2{0.15f, -0.1f});
  const Vec2 stretched = jump.onJumpScale.value_or(scale + Vec2{-0.1f, 0.1f});
  // With a ground of 100 the node dips to 92.5 and hops to 130. A given bottomPosY or topPosY is a
  // position, not a distance from the ground.
  const float ground = jump.defaultPosY.value_or(target.Node.LocalPosition().y);

  Sequence sequence(target.Node);
  sequence.AppendInterval(jump.delay);
  sequence.Append(LocalMoveY(target, jump.bottomPosY.value_or(ground - 7.5f), 0.2f))
      .Join(Scale(target, squashed, 0.2f));
  sequence.Append(LocalMoveY(target, jump.topPosY.value_or(ground + 30), 0.3f)).Join(Scale(target, stretched, 0.1f));
  sequence.Append(LocalMoveY(target, ground, 0.3f)).Join(Scale(target, scale, 0.2f));
  // Insert counts from the start of the timeline, so the delay has to be added here although the
  // interval already holds back the appended steps.
  return sequence.Insert(jump.delay + Touchdown, Scale(target, squashed, 0.2f)).Append(Scale(target, scale, 0.2f));
}

// With a duration of 0.9 the window climbs 50 in 0.3 and drops to outCanvasY in 0.6. It stays
// there, so its position must be restored before DoWindowVerticalSlideUp reads it as the resting
// place.
Sequence DoWindowVerticalSlideDown(Target window, float delay, float duration, Sequence sequence, float outCanvasY) {
  const float rise = duration / 3;
  return OrNew(sequence, window.Node)
      .Insert(delay, LocalMoveY(window, window.Node.LocalPosition().y + SlideOvershoot, rise).SetEase(Ease::Linear))
      .Insert(delay + rise, LocalMoveY(window, outCanvasY, duration - rise).SetEase(Ease::OutCubic));
}

Sequence DoWindowVerticalSlideUp(Target window, float delay, float duration, Sequence sequence, float outCanvasY) {
  const float rise = 2 * duration / 3;
  // Read before the tween with From is made, so that it is the resting height and not outCanvasY.
  const float place = window.Node.LocalPosition().y;
  return OrNew(sequence, window.Node)
      .Insert(delay, LocalMoveY(window, place + SlideOvershoot, rise).From(outCanvasY).SetEase(Ease::OutCubic))
      .Insert(delay + rise, LocalMoveY(window, place, duration - rise).SetEase(Ease::Linear));
}

Sequence DoCharacterHorizontalSlide(Target character, float delay, float duration) {
  const float place = character.Node.LocalPosition().x;
  return Sequence(character.Node)
      .Insert(delay, LocalMoveX(character, place, duration).From(LeftOfCanvas).SetEase(Ease::OutBack));
}

// The target is a local x, not a distance, and the old x is not kept; the caller has to restore it
// before the character slides in again.
Sequence DoCharacterHorizontalSlideBack(Target character, float delay, float duration, float customOutOfCanvas) {
  return Sequence(character.Node)
      .Insert(delay, LocalMoveX(character, customOutOfCanvas, duration).SetEase(Ease::InQuart));
}

Sequence DoCharacterHorizontalSlideUpdated(ui::RectTransform& character, float delay) {
  const float place = character.AnchoredPosition().x;
  // A rectangle 400 wide with its pivot at 0.5 starts at -200, which puts its right edge on the
  // anchor.
  const float outside = -character.Pivot().x * character.Size().x;
  return Sequence(character.GetNode())
      .Insert(delay, AnchoredMoveX(character, place, 0.3f).From(outside).SetEase(Ease::OutBack, 0.8f));
}

void DoCharacterHorizontalSlideBackUpdated(ui::RectTransform& character, Sequence& sequence) {
  sequence.Insert(0, AnchoredMoveX(character, -2000, 0.2f).SetEase(Ease::InQuart));
}

Tween AnimateTextValueChange(ui::Label& text, int currentValue, int targetValue) {
  // The callback holds the label by reference, so the label must live as long as the tween counts.
  return Count(text, currentValue, targetValue, 1, [&text](int64_t value) { text.SetText(std::to_string(value)); });
}

void AnimateIconMTText(Sequence& sequence, ui::Label& text, bool right, float hideStartTime, float appearStartTime,
                       float margin) {
  // Scale and margins change during the call, not at appearStartTime. The fade to 1 sets no
  // starting value, so the label should be transparent beforehand.
  text.GetNode().SetLocalScale(2);
  text.SetMargins({right ? 0 : margin, 0, right ? margin : 0, 0});
  sequence.Insert(appearStartTime, Fade(text, 1, 0.1f)).Insert(hideStartTime, Fade(text, 0, 0.1f));
}

void DoPunchTextChange(Sequence& sequence, ui::Label& text, Vec2 punchForce, std::optional<std::string> newText,
                       float delay, float duration) {
  sequence.Insert(delay, PunchScale(text, punchForce, duration, 1, 1));
  if (!newText) return;
  // The sequence is the caller's and may outlive the label, hence the weak reference and the
  // copied text.
  sequence.InsertCallback(delay, [label = Ref<ui::Label>(text), newText] {
    if (label) label->SetText(*newText);
  });
}

Sequence MakeBottomTextAppearAnimation(ui::Label& text, float moveDuration, float fadeDuration, float moveYDelta,
                                       float delay) {
  // With a place of 100 and a moveYDelta of 30 the text rises from 70 to 100.
  const float place = text.GetNode().LocalPosition().y;
  return Sequence(text.GetNode())
      .Insert(delay, Fade(text, 1, fadeDuration).From(0))
      .Insert(delay, LocalMoveY(text, place, moveDuration).From(place - moveYDelta));
}

Task<> CoroutineChange(Scope&, float start, float target, float duration, std::function<void(float)> onUpdate) {
  // A duration of 0 or less makes the step 1: `start` is reported, one frame passes, and `target`
  // follows. Otherwise t may jump past 1, which is why `target` is reported separately after the
  // loop.
  for (float t = 0; t < 1; t += duration > 0 ? Time::Delta() / duration : 1) {
    if (onUpdate) onUpdate(Lerp(start, target, t));
    co_await NextFrame();
  }
  if (onUpdate) onUpdate(target);
}

Task<> CoroutineDelay(Scope& scope, float delay, std::function<void()> onComplete) {
  return CoroutineHelper::Delay(scope, delay, std::move(onComplete));
}

}  // namespace bw::Core::ReadyToUseAnimations
