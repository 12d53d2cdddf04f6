#include "run/views/dice_view.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"

namespace bw::Game {
namespace {

constexpr float ThrowSpeed = 1.5f;
// Before the end of the throw.
constexpr float GrayLead = 0.24f;

std::string ClipOf(int face) { return "dice_" + std::to_string(face); }

}  // namespace

void DiceView::OnCreate() {
  const Ptr<RigTrack> rest = _animation->Play(ClipOf(Random::Cosmetic().Int(1, 6)));
  _animation->Advance(rest->Duration);
}

Task<> DiceView::ThrowDice(int diceValue) {
  if (!_animation->HasClip(ClipOf(diceValue))) co_return;
  _isAnimating = true;
  _animation->Stop();
  _animation->TimeScale = ThrowSpeed;
  const Ptr<RigTrack> tumble = _animation->Play(ClipOf(diceValue));

  const int lookChanges = _lookChanges;
  co_await Delay(tumble->Duration / ThrowSpeed - GrayLead);
  // A short move can be over by now, and must not leave the die looking locked.
  if (_lookChanges == lookChanges) SetGray(true);
  // A hidden figure stands still.
  co_await WaitUntil([&] { return tumble->IsComplete() || tumble->IsReplaced || !IsActiveAndEnabled(); });
  _isAnimating = false;
}

float DiceView::GetAnimTime(int diceValue) const {
  const std::string clip = ClipOf(diceValue);
  if (_animation->HasClip(clip)) return _animation->Duration(clip);
  Log::Error("Didn't find animation " + clip);
  return 0;
}

void DiceView::SetGray(bool isGray) {
  ++_lookChanges;
  _animation->Grey = _bg->Grey = isGray;
}

}  // namespace bw::Game
