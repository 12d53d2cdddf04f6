/*
 * Shows and hides speech bubbles. A subclass's ShowBubble prepares its parts and calls Say, which
 * sets the words and starts the subclass's own ShowBubbleAnim; HideBubble runs HideBubbleAnim and
 * waits for it. Both animations are built in the one sequence that the base class owns, so a new
 * one replaces the one before. The bubble with a portrait also holds a cached resource, which it
 * gives back before it loads another and when it is disabled.
 */
#include "tutorial/overlay/bubbles.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/tweens.h"
#include "shell/tweens/animation_helpers.h"
#include "state/locale/locale_controller.h"
#include "state/locale/localization.h"
#include "ui/kit/theme.h"

namespace bw::Game {
namespace {

using Core::AnimCalcUtils::FramesToSec;

constexpr float WordsFadeSeconds = 0.5f;
constexpr float OpenSeconds = 0.25f, AppearSeconds = 0.15f, CloseSeconds = 0.2f, VanishSeconds = 0.1f;

// The bubble with a portrait is timed in frames.
constexpr float SmallScale = 0.7f, FaintAlpha = 0.5f;
// Above and below the words of a bubble without its candle.
constexpr float CompactPadding = theme::Gap;

// The frame is counted from the start of the whole sequence, not from the key before.
struct Key {
  float Frame, Value;
};

// Rushes from `startFrame` to the first key, and sways through the others. `tweenTo` takes a value and a time.
void Sway(Sequence& sequence, float startFrame, std::initializer_list<Key> keys, const auto& tweenTo) {
  Ease ease = Ease::OutQuart;
  for (const Key key : keys) {
    // Each tween lasts from the previous key to its own. From frame 1 with keys at 9 and 15, the
    // first is inserted at 1 for 8 frames and the second at 9 for 6.
    sequence.Insert(FramesToSec(startFrame), tweenTo(key.Value, FramesToSec(key.Frame - startFrame)).SetEase(ease));
    startFrame = key.Frame;
    ease = Ease::InOutSine;
  }
}

auto ScaleOf(const Ref<ui::CanvasGroup>& part) {
  return [part](float scale, float seconds) { return tween::Scale(part, scale, seconds); };
}

void Invert(Node& node) { node.SetLocalScale(node.LocalScale() * Vec2{-1, 1}); }

}  // namespace

Task<> BaseBubblePresenter::HideBubble() {
  // Falls at once, so BubbleShown is already false while the closing animation runs.
  _bubbleShown = false;
  HideBubbleAnim(NewSequence());
  co_await _sequence;
}

void BaseBubblePresenter::Say(ui::Label& label, const std::string& localeIdOrText) {
  _bubbleShown = true;
  // The bubble with a portrait turns its node off at the end of hiding, so showing has to turn it
  // on.
  GetNode().SetActive(true);
  label.SetText(_localeController->TryGetTranslation(localeIdOrText).value_or(localeIdOrText));
  // Calls into the subclass, which must have chosen the parts to animate by now.
  ShowBubbleAnim(NewSequence());
  tween::Fade(label, 1, WordsFadeSeconds).From(0);
}

void BaseBubblePresenter::Place(Vec2 position, bool useAnchors) {
  useAnchors ? GetNode().Get<ui::RectTransform>().SetAnchoredPosition(position) : GetNode().SetPosition(position);
}

Sequence& BaseBubblePresenter::NewSequence() {
  // Without this, an opening that is still running would pull at the same scales and alphas as the
  // closing.
  _sequence.Kill();
  return _sequence = Sequence(*this);
}

void BubblePresenterWithoutCharacter::ShowBubble(Vec2 position, const std::string& localeIdOrText, bool useAnchors,
                                                 bool bigBubble) {
  // Set before Say, whose animation works on this box. The measuring methods and Compact use it
  // too, so they need a ShowBubble first.
  _current = bigBubble ? _parts.bigBubble : _parts.smallBubble;
  SetActive(_current.group, true);
  Say(*_current.text, localeIdOrText);

  if (useAnchors) position.x = GetNode().Get<ui::RectTransform>().AnchoredPosition().x;
  Place(position, useAnchors);
}

Rect BubblePresenterWithoutCharacter::Area() const {
  // The words may have just changed, and the bounds are right only after the layout has caught up
  // with them.
  ui::RectTransform::RebuildLayouts();
  return _current.group->GetNode().Get<ui::RectTransform>().WorldBounds();
}

Rect BubblePresenterWithoutCharacter::OpenArea() const {
  Node& group = _current.group->GetNode();
  const Vec2 scale = group.LocalScale();
  // Put to full width just for the measuring and set back below, so that a running opening goes on
  // from its own scale. The height's scale is kept as it is.
  group.SetLocalScale({1, scale.y});
  const Rect open = Area();
  group.SetLocalScale(scale);
  return open;
}

float BubblePresenterWithoutCharacter::SmallestScale() const {
  // If the smallest text were 30, words of size 40 would give 0.75; words of size 20 would give
  // 1.5, which is held to 1.
  return std::min(1.f, theme::SmallestText / _current.text->Format().Size);
}

// Its words keep their margins at the sides, and above and below the least that the bubble's edge leaves them.
void BubblePresenterWithoutCharacter::Compact(bool compact) {
  SetActive(_current.candle, !compact);
  auto& row = _current.group->GetNode().Get<ui::StackLayout>();
  // Remembered once, before the first change; a second compact call would otherwise take the
  // narrow padding for the roomy one.
  if (!_roomy) _roomy = row.Options().padding;
  ui::StackOptions options = row.Options();
  options.padding = *_roomy;
  if (compact) options.padding.Top = options.padding.Bottom = CompactPadding;
  row.SetOptions(options);
}

void BubblePresenterWithoutCharacter::StopTouches(bool stops) {
  // Both boxes are set, so the choice also holds for the one that is not shown now.
  for (const Box& box : {_parts.smallBubble, _parts.bigBubble})
    box.group->GetNode().Get<ui::RectTransform>().Touchable = stops;
}

void BubblePresenterWithoutCharacter::ShowBubbleAnim(Sequence& sequence) {
  // OutBack carries the width a little past its full size before it settles; the fade is over
  // earlier, at 0.15 of the 0.25 seconds.
  sequence.Append(tween::ScaleX(_current.group, 1, OpenSeconds).From(0).SetEase(Ease::OutBack))
      .Join(tween::Fade(*_current.group, 1, AppearSeconds).From(0));
}

void BubblePresenterWithoutCharacter::HideBubbleAnim(Sequence& sequence) {
  // The fade starts at 0.2 - 0.1 = 0.1 seconds, and so ends together with the closing.
  sequence.Append(tween::ScaleX(_current.group, 0, CloseSeconds).SetEase(Ease::InBack))
      .Insert(CloseSeconds - VanishSeconds, tween::Fade(*_current.group, 0, VanishSeconds));
}

void BubblePresenter::ShowBubble(const Speech& speech) {
  _parts.personageName->SetText(Localize(speech.personage));
  _parts.text->SetAlign(speech.centerText ? ui::Center : ui::Left);
  Say(*_parts.text, speech.localeIdOrText);
  Place(speech.position, speech.useAnchors);
  ShowPortrait(speech.portrait);

  if (!speech.toLeft) return;
  // The labels are mirrored twice, and so read as before.
  for (Node* part : {_parts.parent.Get(), &_parts.personageName->GetNode(), &_parts.text->GetNode()}) Invert(*part);
}

void BubblePresenter::ShowPortrait(const std::string& name) {
  // The old portrait goes before the resource that it was made from is released.
  if (_character) _character->Destroy();
  ReleasePortrait();
  _characterResource = _resourceManager->LoadCachedResource<Prefab>(name);

  // Stands when the template did not load or carries no TutorialBubbleCharacter: half of the rim,
  // from the left.
  FillRim(0.5f, TutorialBubbleCharacter::Left);
  if (!_characterResource->Result()) return;
  _character = _characterResource->Result()->Instantiate(*_parts.personage);
  if (const auto* portrait = _character->TryGet<TutorialBubbleCharacter>()) {
    FillRim(portrait->FillAmount, portrait->FillOrigin);
    _parts.border->FillClockwise = portrait->Clockwise;
  }
}

void BubblePresenter::ReleasePortrait() {
  // The pointer is emptied as it is handed back, so a further call, as from OnDisable, releases
  // nothing twice.
  if (_characterResource) _resourceManager->ReleaseCachedResource(std::exchange(_characterResource, nullptr));
}

void BubblePresenter::FillRim(float amount, TutorialBubbleCharacter::Origin origin) {
  ui::Image& rim = *_parts.border;
  rim.Fill = ui::FillMethod::Radial;
  rim.FillAmount = amount;
  // Bottom, Right, Top and Left give -90, 0, 90 and 180 degrees; the sum relies on the order of
  // the enum.
  rim.FillStartAngle = 90 * static_cast<float>(origin - TutorialBubbleCharacter::Right);
}

void BubblePresenter::ShowBubbleAnim(Sequence& sequence) {
  for (const auto& part : {_parts.roundBorder, _parts.characterParent, _parts.bubbleParent}) {
    // The swaying tweens have no starting value of their own and go on from the scale set here.
    part->GetNode().SetLocalScale(SmallScale);
  }
  Node& box = _parts.bubble->GetNode();
  box.SetLocalScale(box.LocalScale() * Vec2{0.5f, 1});

  sequence.Insert(FramesToSec(1), tween::Fade(*_parts.roundBorder, 1, FramesToSec(8)).From(FaintAlpha))
      .Insert(FramesToSec(3), tween::Fade(*_parts.bubbleParent, 1, FramesToSec(6)).From(0));
  Sway(sequence, 1, {{9, 1.07f}, {15, 0.985f}, {21, 1}}, ScaleOf(_parts.roundBorder));
  Sway(sequence, 1, {{12, 1.075f}, {18, 0.985f}, {24, 1}}, ScaleOf(_parts.characterParent));
  Sway(sequence, 7, {{14, 1.01f}, {20, 0.995f}, {25, 1}}, ScaleOf(_parts.bubbleParent));
  Sway(sequence, 5, {{15, 1.055f}, {21, 1}}, [&](float x, float seconds) { return tween::ScaleX(box, x, seconds); });
}

void BubblePresenter::HideBubbleAnim(Sequence& sequence) {
  // The speech box starts to shrink at once and the portrait 2 frames later, so they end at frames
  // 5 and 7.
  constexpr float Shrink = FramesToSec(5), Lag = FramesToSec(2);
  for (const auto& part : {_parts.characterParent, _parts.roundBorder}) {
    sequence.Insert(Lag, tween::Scale(part, SmallScale, Shrink).SetEase(Ease::InQuart))
        .Insert(Lag, tween::Fade(*part, FaintAlpha, Shrink));
  }
  // The fade lasts 5 - 2 = 3 frames from frame 2, and ends with the box's shrinking. Turning the
  // node off when all is over also lets OnDisable release the portrait.
  sequence.Insert(0, tween::ScaleX(_parts.bubble, 0.4f, Shrink).SetEase(Ease::InQuart))
      .Insert(0, tween::Scale(_parts.bubbleParent, 0.5f, Shrink).SetEase(Ease::InQuart))
      .Insert(Lag, tween::Fade(*_parts.bubbleParent, 0, Shrink - Lag))
      .OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace bw::Game
