// Small animations that windows, panels and buttons share. Positions and scales are local, and times in seconds. A
// timeline that is made here belongs to the node that it moves.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tween/tween.h"

namespace bw::ui {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace bw::ui

namespace bw::Core::ReadyToUseAnimations {

// Scale

Sequence DoBounceInSequence(tween::Target target, Vec2 peakScale, Vec2 endingScale, float toPeakDuration,
                            float toEndingDuration);
Sequence DoHideSequence(tween::Target target, float toEndingDuration);
Sequence DoHideWithFadeSequence(tween::Target target, ui::CanvasGroup& group, float toEndingDuration);
void AnimateFadeOutHide(Sequence& sequence, ui::CanvasGroup& canvasGroup);

// What is not given is worked out from where the node stands and how large it is.
struct Jump {
  std::optional<Vec2> beforeJumpScale, onJumpScale;
  std::optional<float> defaultPosY, bottomPosY, topPosY;
  float delay = 0;
};
// A crouch, a hop, and a squash on landing.
Sequence DoJumpingSequence(tween::Target target, const Jump& jump = {});

// Slides. The windows' overshoot a little, and join `sequence` when one is given.

Sequence DoWindowVerticalSlideDown(tween::Target window, float delay, float duration, Sequence sequence = {},
                                   float outCanvasY = -1200);
Sequence DoWindowVerticalSlideUp(tween::Target window, float delay, float duration, Sequence sequence = {},
                                 float outCanvasY = -1300);

inline constexpr float LeftOfCanvas = -1550;
Sequence DoCharacterHorizontalSlide(tween::Target character, float delay, float duration);
Sequence DoCharacterHorizontalSlideBack(tween::Target character, float delay, float duration,
                                        float customOutOfCanvas = LeftOfCanvas);
// The same two for an anchored rectangle, at a pace of their own.
Sequence DoCharacterHorizontalSlideUpdated(ui::RectTransform& character, float delay);
void DoCharacterHorizontalSlideBackUpdated(ui::RectTransform& character, Sequence& sequence);

// Texts

// Counts for one second.
Tween AnimateTextValueChange(ui::Label& text, int currentValue, int targetValue);
// Flashes a doubled label beside an icon.
void AnimateIconMTText(Sequence& sequence, ui::Label& text, bool right, float hideStartTime, float appearStartTime,
                       float margin);
void DoPunchTextChange(Sequence& sequence, ui::Label& text, Vec2 punchForce, std::optional<std::string> newText,
                       float delay, float duration);
Sequence MakeBottomTextAppearAnimation(ui::Label& text, float moveDuration, float fadeDuration, float moveYDelta,
                                       float delay);

// Routines, in scaled time. Either callback may be empty.

// Reports `start` at once, a value in every frame, and exactly `target` in the last.
Task<> CoroutineChange(Scope& scope, float start, float target, float duration, std::function<void(float)> onUpdate);
Task<> CoroutineDelay(Scope& scope, float delay, std::function<void()> onComplete);

}  // namespace bw::Core::ReadyToUseAnimations
