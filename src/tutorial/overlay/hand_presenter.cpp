/*
 * Animates a hand that taps one target or drags between two. Begin, shared by both ShowHand
 * methods, stops what was running, places the container and starts an empty endless gesture, to
 * which each method then adds its movements. The container carries the place in the world and the
 * pointer's rotation, while the hand's own tweens are relative to it. A tapping hand is moved
 * along with its target in OnLateUpdate; a dragging one gets its place from the gesture.
 */
#include "tutorial/overlay/hand_presenter.h"

#include "engine/async/wait.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "tutorial/model/step_highlight.h"

namespace bw::Game {
namespace {

constexpr float EntranceSeconds = 0.2f, HideSeconds = 0.3f;

// The tap: two presses between two rests.
constexpr float RestSeconds = 0.5f, PressSeconds = 0.3f;
constexpr int Presses = 2;
constexpr float PressedScale = 0.8f, PressedDegrees = 10, PressShift = 0.2f;

// The drag: the hand comes down, slides, and lifts off.
struct Pose {
  // Relative to the hand's resting place inside the container; ExtraScale is added to the scale
  // asked for.
  Vec2 Shift;
  float Degrees, ExtraScale;
};
constexpr Pose Coming{{100, -25}, -10, 0.2f}, Leaving{{-75, -15}, -5, 0.15f};
constexpr float AppearSeconds = 0.3f, ComeSeconds = 0.4f, SlideSeconds = 0.6f, LeaveSeconds = 0.3f;
constexpr float VanishAfter = 0.1f, VanishSeconds = 0.15f, LineFadeSeconds = 0.1f;
constexpr float SlideDegrees = 10, LineAlpha = 0.3f;
// The size of the camera for which a pointer's offsets are given, when they are to grow with it.
constexpr float DefaultCameraSize = 150;

// Used as the sign of the horizontal scale, where -1 mirrors the hand.
float SideOf(const PointerConfig& pointer) { return pointer.mirror ? -1 : 1; }

}  // namespace

// Taken before any growth, because Move changes the size and needs the original to start from.
void PointLine::OnCreate() { _startSize = Image().GetRect().Size(); }

ui::Image& PointLine::Image() const { return GetNode().Get<ui::Image>(); }

Sequence PointLine::Move(Vec2 to, float duration) {
  Node& line = GetNode();
  // Taken from where the line stands at the time of the call, in its parent's units, so the line
  // must be placed before Move.
  const Vec2 way = line.Parent()->ToLocal(to) - line.LocalPosition();
  line.SetLocalRotation(way.Angle());

  Sequence growth(*this);
  growth.Append(tween::SizeDelta(line, _startSize + Vec2{way.Length(), 0}, duration).From(_startSize))
      .Join(tween::LocalMove(line, line.LocalPosition() + way / 2, duration));
  return growth;
}

void HandPresenter::Begin(const PointerConfig& pointer, Vec2 place) {
  _entrance.Kill();
  _gesture.Kill();
  _gesture = Sequence(*this);
  _gesture.SetLoops(Forever);
  _parts.handContainer->SetLocalRotation(static_cast<float>(pointer.rotation));
  _parts.handContainer->SetPosition(place);
}

void HandPresenter::ShowHand(const PointerConfig& at, float scale) {
  Begin(at, at.GetTargetPosition() + at.pointerOffset);
  _followTo = at.targetGO;
  _offset = at.pointerOffset;

  ui::Image& hand = *_parts.hand;
  // Unmirrored, with scale 1 and offset 30, the size is (1, 1) and the raised place (0.2, -30); a
  // press moves it to (-0.2, -30). Mirroring turns the signs of x.
  const Vec2 size{SideOf(at) * scale, scale}, raised{SideOf(at) * PressShift, -static_cast<float>(at.offset)};
  hand.GetNode().SetLocalPosition(raised);
  hand.GetNode().SetLocalRotation(0);
  // Kept out of the gesture, which would repeat it. It must be shorter than the first rest, 0.2
  // against 0.5 seconds, or it would work against the first press on the same scale.
  _entrance = Sequence(*this);
  _entrance.Append(tween::Scale(hand, size, EntranceSeconds).From({}))
      .Join(tween::Fade(hand, 1, EntranceSeconds).From(0));

  // Two loops of 0.3 seconds, there and back, make a press of 0.6; a whole round takes 0.5 + 2 *
  // 0.6 + 0.5 = 2.2 seconds.
  const auto thereAndBack = [](Tween tween) { return tween.SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo); };
  _gesture.AppendInterval(RestSeconds);
  for (int press = 0; press < Presses; ++press) {
    _gesture.Append(thereAndBack(tween::Scale(hand, size * PressedScale, PressSeconds)))
        .Join(thereAndBack(tween::LocalMove(hand, {-raised.x, raised.y}, PressSeconds)))
        .Join(thereAndBack(tween::Rotate(hand, PressedDegrees, PressSeconds)));
  }
  _gesture.AppendInterval(RestSeconds);
}

void HandPresenter::ShowHand(const PointerConfig& from, const PointerConfig& to, float scale) {
  // A camera of size 300 doubles the offsets at both ends; the first pointer's flag decides for
  // the two of them.
  const float zoom = from.scaleFromDefaultCameraSize ? Camera::Main()->OrthographicSize / DefaultCameraSize : 1;
  const Vec2 start = from.GetTargetPosition() + from.pointerOffset * zoom;
  const Vec2 end = to.GetTargetPosition() + to.pointerOffset * zoom;
  Begin(from, start);
  // A target left from an earlier tap would make OnLateUpdate put the container back during the
  // slide.
  _followTo = nullptr;

  ui::Image &hand = *_parts.hand, &line = _parts.line->Image();
  line.GetNode().SetActive(true);
  line.GetNode().SetPosition(start);
  line.Tint.a = 0;

  const Vec2 rest{0, static_cast<float>(from.offset)};
  const auto sizeIn = [&](const Pose& pose) { return Vec2{1, 1} * (scale + pose.ExtraScale); };
  const auto eased = [](Tween tween) { return tween.SetEase(Ease::InQuad); };

  // The starting values bring the hand back to the coming pose on each round, after the last one
  // left it elsewhere and clear.
  _gesture.Append(eased(tween::Fade(hand, 1, AppearSeconds).From(0)))
      .Join(eased(tween::LocalMove(hand, rest, ComeSeconds).From(rest + Coming.Shift)))
      .Join(eased(tween::Rotate(hand, 0, ComeSeconds).From(Coming.Degrees)))
      .Join(eased(tween::Scale(hand, Vec2{SideOf(from) * scale, scale}, ComeSeconds).From(sizeIn(Coming))));

  // The container slides while the hand rests inside it, and the line grows for just as long, so
  // its far end keeps up with the hand.
  _gesture.Append(tween::Move(_parts.handContainer, end, SlideSeconds))
      .Join(tween::Fade(line, LineAlpha, LineFadeSeconds))
      .Join(_parts.line->Move(end, SlideSeconds))
      .Join(tween::Rotate(_parts.handContainer, static_cast<float>(to.rotation) + SlideDegrees, SlideSeconds));

  // The hand is gone after 0.1 + 0.15 = 0.25 seconds, just before its leaving movement ends at
  // 0.3.
  _gesture.Append(tween::Fade(line, 0, LeaveSeconds))
      .Join(eased(tween::Scale(hand, sizeIn(Leaving), LeaveSeconds)))
      .Join(eased(tween::LocalMove(hand, rest + Leaving.Shift, LeaveSeconds)))
      .Join(eased(tween::Rotate(hand, Leaving.Degrees, LeaveSeconds)))
      .Join(tween::Fade(hand, 0, VanishSeconds).SetDelay(VanishAfter));
}

Task<> HandPresenter::HideHand() {
  // Both sequences change the hand's alpha, and would work against the fade if they went on.
  _entrance.Kill();
  _gesture.Kill();
  tween::Fade(*_parts.hand, 0, HideSeconds);
  tween::Fade(_parts.line->Image(), 0, HideSeconds);
  // The fades are not awaited themselves; a delay of the same length covers them.
  co_await Delay(HideSeconds);
}

void HandPresenter::OnLateUpdate() {
  if (_followTo) _parts.handContainer->SetPosition(_followTo->Position() + _offset);
}

}  // namespace bw::Game
