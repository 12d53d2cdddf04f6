/*
 * Poses a figure from its clips and its looping motion, then draws a picture for each part.
 * `_playing` holds the current clip at the back and those it is fading over before it; `_queue`
 * holds what comes next. Advance moves the clocks, and PlaceBones turns them into `_placements`,
 * so it has to run before those are read. Clips, mixes, skins and bones can be asked for only once
 * there is data.
 */
#include "engine/rig/rig.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "engine/assets/sprite.h"
#include "engine/async/loop.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace bw {
namespace {

float TimeInClip(const RigTrack& track) {
  return track.Loop && track.Duration > 0 ? std::fmod(track.Time, track.Duration) : track.Time;
}

// Poses sampled over a lap to find how far a figure reaches: a sixtieth of a second apart over a second's lap.
constexpr int ReachSamples = 60;

// When the track next completes; in the past for a clip that has played out.
float NextCompletion(const RigTrack& track) {
  // A looping track at 2.5 with a duration of 1 next completes at 2.5 - 0.5 + 1 = 3.
  return track.Loop ? track.Time - TimeInClip(track) + track.Duration : track.Duration;
}

}  // namespace

Rig::Rig(std::string_view name, int sortingOrder) {
  SortingOrder = sortingOrder;
  Load(name);
}

void Rig::SetData(Ptr<const RigData> data) {
  // Playing clips and mixes point into the old data, so both are cleared before it is let go.
  Stop();
  _mixes.clear();
  _data = std::move(data);
  if (!_data) return;
  SetSkins({});
  if (HasClip(IdleClip)) Play(IdleClip, true);
}

Ptr<RigTrack> Rig::Play(std::string_view clip, bool loop) {
  Playing next = Prepare(clip, loop);
  DropQueue();
  Begin(std::move(next));
  return Current();
}

Ptr<RigTrack> Rig::Queue(std::string_view clip, bool loop) {
  const Ptr<RigTrack> current = Current();
  // A looping clip counts as busy too: the queued one takes over at the end of its lap.
  const bool busy = !_queue.empty() || (current && (current->Loop || !current->IsComplete()));
  return busy ? _queue.emplace_back(Prepare(clip, loop)).Track : Play(clip, loop);
}

void Rig::Stop() {
  DropQueue();
  // Only the last needs marking, since Begin marked the others when they were replaced.
  if (Current()) Current()->IsReplaced = true;
  _playing.clear();
}

void Rig::SetMix(std::string_view from, std::string_view to, float seconds) {
  const Mix mix{&_data->GetClip(from), &_data->GetClip(to), seconds};
  // A pair has one mix at most, and its direction matters: from A to B is separate from B to A.
  std::erase_if(_mixes, [&](const Mix& old) { return old.From == mix.From && old.To == mix.To; });
  _mixes.push_back(mix);
}

void Rig::OnUpdate() { Advance(Time::Delta() * TimeScale); }

void Rig::Advance(float seconds) {
  if (seconds <= 0) return;
  _motionTime += seconds;
  if (_playing.empty()) return;

  Playing& current = _playing.back();
  // Held here because the track may leave `_playing` below, while its callback is still to be
  // called.
  const Ptr<RigTrack> track = current.Track;
  // Read before the clocks move, so that a clip that has played out does not report it again on
  // each step. An age of 0 lets a clip report even if it starts at or past its end.
  const bool wasRunning = track->Loop || !track->IsComplete() || current.Age == 0;
  const float completion = NextCompletion(*track);
  track->Time += seconds;
  current.Age += seconds;
  // Once the newest clip is fully in, nothing of the ones below it shows.
  if (current.Age >= current.FadeIn) _playing.erase(_playing.begin(), _playing.end() - 1);
  if (track->Time < completion) return;

  if (!_queue.empty()) {
    // The next clip takes the time left over: a completion at 1 and a track at 1.02 start it at
    // 0.02. A clip that ended long ago would leave far too much, so one step is the limit.
    _queue.front().Track->Time = std::min(track->Time - completion, seconds);
    Begin(std::move(_queue.front()));
    _queue.pop_front();
  }
  // Callbacks come last, as a handler may start another clip and nothing here reads the lists
  // afterwards. A step over several laps still reports one completion.
  if (!wasRunning) return;
  track->Completed();
  Completed(track->Name);
}

Rig::Playing Rig::Prepare(std::string_view clip, bool loop) const {
  const RigClip& found = _data->GetClip(clip);
  return {&found, Make<RigTrack>(RigTrack{.Name = found.Name, .Duration = found.Duration, .Loop = loop})};
}

void Rig::Begin(Playing next) {
  if (!_playing.empty()) {
    _playing.back().Track->IsReplaced = true;
    // Nobody has seen a clip that never ran, so there is nothing of it to fade.
    if (_playing.back().Age == 0) _playing.pop_back();
  }
  if (!_playing.empty()) next.FadeIn = MixBetween(_playing.back().Clip, next.Clip);
  // Without a fade the older clips go at once. This also keeps FadeIn above zero for every clip
  // that has another below it, and MixClips divides by it.
  if (next.FadeIn <= 0) _playing.clear();
  _playing.push_back(std::move(next));
}

void Rig::DropQueue() {
  for (const Playing& queued : _queue) queued.Track->IsReplaced = true;
  _queue.clear();
}

float Rig::MixBetween(const RigClip* from, const RigClip* to) const {
  const auto mix = std::ranges::find_if(_mixes, [&](const Mix& m) { return m.From == from && m.To == to; });
  return mix == _mixes.end() ? DefaultMix : mix->Seconds;
}

void Rig::SetSkins(std::initializer_list<std::string_view> skins) {
  // Each call starts again from the parts' own pictures, so skins from earlier calls do not pile
  // up. Where two skins swap the same part, the later name wins.
  _pictures.clear();
  for (const RigData::Part& part : _data->Parts) _pictures.push_back(part.Picture);
  for (std::string_view name : skins) {
    if (const RigData::Skin* skin = _data->FindSkin(name)) {
      for (const auto& [part, picture] : skin->Swaps) _pictures[part] = picture;
    } else if (!name.empty()) {
      Log::Error(fmt::format("{} has no skin named {}", _data->Name, name));
    }
  }
}

Vec2 Rig::RestPosition(std::string_view bone) const { return _data->Bones[_data->BoneIndex(bone)].Pivot * Scale; }

Vec2 Rig::BonePosition(std::string_view bone) {
  const int index = _data->BoneIndex(bone);
  PlaceBones();
  // The placement maps the figure's rest coordinates to the posed ones, so applying it to the rest
  // pivot gives where the bone is now.
  return GetNode().ToWorld(_placements[index].Transform.Apply(_data->Bones[index].Pivot));
}

Rect Rig::Area() {
  if (!_data || Tint.a <= 0) return {};
  PlaceBones();
  std::optional<Rect> covered;
  for (size_t part = 0; part < _pictures.size(); ++part) {
    const Placement& placement = _placements[_data->Parts[part].Bone];
    if (placement.Alpha <= 0) continue;
    const Rect area = placement.Transform.Bounds(_pictures[part]->Bounds());
    covered = covered ? covered->Union(area) : area;
  }
  return covered ? GetNode().WorldTransform().Bounds(*covered) : Rect{};
}

float Rig::Lap() const {
  float lap = _playing.empty() ? 0 : _playing.back().Track->Duration;
  for (const RigData::Bone& bone : _data->Bones) {
    for (const BoneCurve& motion : bone.Motion) lap = std::max(lap, motion.Curve.Duration());
  }
  return lap;
}

// Each pose of the lap is sampled as a frame would draw it, with every clock moved on together and then put back.
Rect Rig::Reach() {
  Rect reach = Area();
  if (!_data) return reach;
  const float lap = Lap();
  const double motionTime = _motionTime;
  std::vector<std::pair<float, float>> clocks;
  for (const Playing& playing : _playing) clocks.emplace_back(playing.Track->Time, playing.Age);
  // The present pose is already in, so sampling starts at 1 and ends a whole lap later. A lap of 2
  // seconds is sampled every thirtieth of a second.
  for (int sample = 1; sample <= ReachSamples && lap > 0; ++sample) {
    const float later = lap * static_cast<float>(sample) / ReachSamples;
    _motionTime = motionTime + later;
    for (size_t index = 0; index < _playing.size(); ++index) {
      _playing[index].Track->Time = clocks[index].first + later;
      _playing[index].Age = clocks[index].second + later;
    }
    if (const Rect area = Area(); !area.Empty()) reach = reach.Empty() ? area : reach.Union(area);
  }
  _motionTime = motionTime;
  for (size_t index = 0; index < _playing.size(); ++index)
    std::tie(_playing[index].Track->Time, _playing[index].Age) = clocks[index];
  // The last sample left its own placements behind; this brings back those of the restored clocks.
  PlaceBones();
  return reach;
}

void Rig::Sample(const Playing* playing, std::vector<BonePose>& pose) const {
  pose.clear();
  // Starting from rest keeps anything of the previous sample out of the pose, and is the whole
  // pose when no clip plays.
  for (const RigData::Bone& bone : _data->Bones) pose.push_back(bone.Rest);
  if (playing) playing->Clip->Apply(TimeInClip(*playing->Track), pose);
}

void Rig::MixClips() {
  Sample(_playing.empty() ? nullptr : &_playing.front(), _pose);
  for (size_t layer = 1; layer < _playing.size(); ++layer) {
    Sample(&_playing[layer], _incoming);
    // With a fade of 0.2 seconds and an age of 0.05, the clip counts for a quarter over the mix of
    // those below it.
    const float weight = Clamp01(_playing[layer].Age / _playing[layer].FadeIn);
    for (size_t bone = 0; bone < _pose.size(); ++bone)
      _pose[bone] = BonePose::Blend(_pose[bone], _incoming[bone], weight);
  }
}

BonePose Rig::MotionOf(const RigData::Bone& bone) const {
  BonePose motion;
  for (const BoneCurve& lap : bone.Motion) {
    const double time = lap.Curve.Duration() > 0 ? std::fmod(_motionTime, lap.Curve.Duration()) : 0;
    motion.*lap.Channel = lap.Curve.At(static_cast<float>(time));
  }
  return motion;
}

void Rig::PlaceBones() {
  MixClips();
  const Placement figure{Affine::From({}, 0, Scale)};
  _placements.clear();
  for (size_t index = 0; index < _pose.size(); ++index) {
    const RigData::Bone& bone = _data->Bones[index];
    const BonePose pose = _pose[index].With(MotionOf(bone));
    Affine own =
        Affine::From(bone.Pivot + Vec2{pose.X, pose.Y}, pose.Turn, Vec2{pose.ScaleX, pose.ScaleY} * pose.Scale);
    // Makes the bone turn and scale about its pivot rather than the origin. With the pivot at 10,
    // 0 and a quarter turn to 0, 10, the origin becomes 10, -10, and the pivot lands on 10, 0
    // again.
    own.origin -= own.ApplyToVector(bone.Pivot);
    // A parent has to come before its children in the data, because its placement is read from the
    // list still being built. Alpha is passed down with it, so a faded parent fades all below it.
    const Placement parent = bone.Parent == RigData::Bone::NoParent ? figure : _placements[bone.Parent];
    _placements.push_back({parent.Transform * own, parent.Alpha * Clamp01(pose.Alpha)});
  }
}

void Rig::Draw(DrawList& list) {
  if (!_data || Tint.a <= 0) return;
  PlaceBones();
  DrawParts(list, {.Tint = Tint, .Blend = Blend, .Shade = Grey ? Shade::Grey : Shade::Normal});
  // The flash is a second pass over the finished figure, and blends normally whatever the figure's
  // own blend is.
  if (Flash > 0) DrawParts(list, {.Tint = White.WithAlpha(Tint.a * Clamp01(Flash)), .Shade = Shade::White});
}

void Rig::DrawParts(DrawList& list, Paint paint) const {
  const auto saved = list.Save();
  const Affine toScreen = list.Current.Transform;
  const float alpha = paint.Tint.a;
  for (size_t part = 0; part < _pictures.size(); ++part) {
    const int bone = _data->Parts[part].Bone;
    const Placement& placement = _placements[bone];
    if (placement.Alpha <= 0 || (paint.Shade == Shade::White && !_data->Bones[bone].Flashes)) continue;
    // Set from the saved transform for each part, so that placements do not add up from one part
    // to the next.
    list.Current.Transform = toScreen * placement.Transform;
    paint.Tint.a = alpha * placement.Alpha;
    list.AddSprite(*_pictures[part], paint);
  }
}

}  // namespace bw
