/*
 * Moves a pointing arrow and removes it on a timer's terms. ShowArrow puts the node on the target
 * and the image some way behind it, then fills one endless sequence: AppendPoke moves the image,
 * and with several pointers the jumps between them move the node. HideArrow stops that sequence
 * before it fades the image out. The autohide component waits, shows its arrow, and brings both
 * reasons for removal together in RequestRemoval.
 */
#include "tutorial/overlay/arrow_presenter.h"

#include "engine/async/wait.h"
#include "engine/ui/builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "tutorial/model/step_highlight.h"

namespace bw::Game {
namespace {

constexpr float PullBack = 150, Squash = 0.1f, JumpHeight = 20;
constexpr float FadeInSeconds = 0.3f, FadeOutSeconds = 0.15f, MoveSeconds = 0.5f, SquashSeconds = 0.25f;

Vec2 PlaceOf(const PointerConfig& pointer) { return pointer.GetTargetPosition() + pointer.pointerOffset; }
// Measured down the node's own y axis, so the node's rotation decides from which side the arrow
// comes.
Vec2 Behind(float distance) { return {0, -distance}; }

}  // namespace

void ArrowPresenter::ShowArrow(std::vector<Ptr<PointerConfig>> config, float scale) {
  _config = std::move(config);
  // An empty list throws here, before the node is touched.
  const PointerConfig& first = *_config.at(0);
  const float pullBack = PullBack + static_cast<float>(first.additionalMovementDistance);

  GetNode().SetActive(true);
  GetNode().SetLocalRotation(static_cast<float>(first.rotation));
  GetNode().SetPosition(PlaceOf(first));
  _arrow->GetNode().SetLocalScale(scale);
  // The same place where a lone pointer's poke ends, so its loop has no leap: offset 10 and 50 of
  // additional distance give 10 + 150 + 50 = 210 behind the target.
  _arrow->GetNode().SetLocalPosition(Behind(static_cast<float>(first.offset) + pullBack));

  _fade.Kill();
  _fade = tween::Fade(*_arrow, 1, FadeInSeconds).From(0);
  _arrowAnimation.Kill();
  _arrowAnimation = Sequence(*this);
  _arrowAnimation.SetLoops(Forever);

  if (_config.size() == 1) {
    return AppendPoke(first.offset, pullBack, scale, Squash * static_cast<float>(first.additionalScaleFactor));
  }
  // Begins at the second pointer and wraps: three pointers give 1, 2, 0. The last jump lands where
  // the first poke began, so the loop closes.
  for (size_t i = 1; i <= _config.size(); ++i) {
    const PointerConfig& next = *_config[i % _config.size()];
    AppendPoke(next.offset, PullBack, scale, Squash);
    _arrowAnimation.Append(tween::Jump(*this, PlaceOf(next), JumpHeight, 1, MoveSeconds))
        .Join(tween::Rotate(*this, static_cast<float>(next.rotation), MoveSeconds));
  }
}

// One poke takes 0.5 + 2 * 0.25 + 0.5 = 1.5 seconds. The two yoyo loops squash the image and bring
// it back: scale 1 and squash 0.1 go to 1.1 by 0.9 and return.
void ArrowPresenter::AppendPoke(int offset, float pullBack, float scale, float squash) {
  const auto nearest = static_cast<float>(offset);
  _arrowAnimation.Append(tween::LocalMove(_arrow, Behind(nearest), MoveSeconds).SetEase(Ease::InSine))
      .Append(tween::Scale(_arrow, Vec2{scale + squash, scale - squash}, SquashSeconds)
                  .SetEase(Ease::OutSine)
                  .SetLoops(2, LoopType::Yoyo))
      .Append(tween::LocalMove(_arrow, Behind(nearest + pullBack), MoveSeconds).SetEase(Ease::OutSine));
}

Task<> ArrowPresenter::HideArrow() {
  _hideInProcess = true;
  _arrowAnimation.Kill();
  _fade.Kill();
  _fade = tween::Fade(*_arrow, 0, FadeOutSeconds).SetEase(Ease::Linear);
  co_await Delay(FadeOutSeconds);

  if (!_config.empty()) GetNode().SetPosition(PlaceOf(*_config.front()));
  _arrow->GetNode().SetLocalPosition({});
}

void ArrowPresenter::OnLateUpdate() {
  // Pokes move the image inside the node, so following does not disturb them. Several pointers are
  // left out because their jumps move the node itself.
  if (!_hideInProcess && _config.size() == 1 && _config[0]->targetGO) GetNode().SetPosition(PlaceOf(*_config[0]));
}

void BuildArrow(ArrowPresenter& view, ui::Builder& ui) {
  // With the pivot at the top, distances are measured from the tip, and the tip stays in place
  // while the arrow is squashed.
  view.Bind(ui.Image("tutorial_arrow", "core").Named("Arrow").Pivot(ui::Top));
}

Task<> AutohideArrowPresenter::StartCountDown(float time, std::function<void()> onShow,
                                              std::function<void()> destroyAction) {
  co_await Delay(time);
  onShow();
  _destroyAction = std::move(destroyAction);
  GetNode().SetActive(true);
  // Subscribed after the wait, so that a touch during the delay does not count.
  ui::EventSystem::Current()->Pressed.Subscribe(*this, &AutohideArrowPresenter::RequestRemoval);
}

void AutohideArrowPresenter::OnUpdate() {
  if (_gameObjectToCheck && !*_gameObjectToCheck) RequestRemoval();
}

void AutohideArrowPresenter::RequestRemoval() {
  // A touch and the lost node may both ask, and OnUpdate asks again each frame; the first request
  // alone is carried out.
  if (std::exchange(_destroyRequested, true)) return;
  _destroyAction ? _destroyAction() : GetNode().Destroy();
}

}  // namespace bw::Game
