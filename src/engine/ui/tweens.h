// Tweens of the interface's own properties. Each belongs to its target's node, as those of tween/tween.h do.
#pragma once

#include "engine/tween/tween.h"

namespace bw::ui {
class CanvasGroup;
class Graphic;
class Image;
class Slider;
}  // namespace bw::ui

namespace bw::tween {

TweenOf<float> Fade(ui::CanvasGroup& group, float alpha, float seconds);
// An image or a label.
TweenOf<float> Fade(ui::Graphic& graphic, float alpha, float seconds);
TweenOf<float> Fill(ui::Image& image, float amount, float seconds);
TweenOf<float> Fill(ui::Slider& slider, float value, float seconds);

// These take anything on a node with a rectangle.
TweenOf<Vec2> AnchoredMove(Target target, Vec2 to, float seconds);
TweenOf<float> AnchoredMoveX(Target target, float to, float seconds);
TweenOf<float> AnchoredMoveY(Target target, float to, float seconds);
TweenOf<Vec2> SizeDelta(Target target, Vec2 to, float seconds);

}  // namespace bw::tween
