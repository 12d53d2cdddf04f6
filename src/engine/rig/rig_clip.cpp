/*
 * Reads key text into curves, samples them into poses, and blends or stacks those poses.
 * `KeyCurve::Parse` builds the ordered keys that `KeyCurve::At` searches, and `RigClip::Apply`
 * writes each sampled value into its bone's channel. `At` and `Duration` do not test for an empty
 * key list, so a default-made curve must not be asked.
 */
#include "engine/rig/rig_clip.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/tween/ease.h"

namespace bw {
namespace {

struct NamedEase {
  std::string_view Name;
  float (*Function)(float);
};

// Binds the ease at compile time, so that each table entry fits a plain function pointer.
template <Ease Kind>
float Eased(float t) {
  return Evaluate(Kind, t);
}

// The first is the default.
constexpr NamedEase Eases[] = {
    {"smooth", Eased<Ease::InOutSine>}, {"linear", Eased<Ease::Linear>}, {"in", Eased<Ease::InQuad>},
    {"out", Eased<Ease::OutQuad>},      {"back", Eased<Ease::OutBack>},  {"step", [](float) { return 0.f; }},
};

}  // namespace

BonePose BonePose::Blend(const BonePose& from, const BonePose& to, float weight) {
  return {.X = Lerp(from.X, to.X, weight),
          .Y = Lerp(from.Y, to.Y, weight),
          .Turn = from.Turn + std::remainder(to.Turn - from.Turn, 360.f) * weight,
          .Scale = Lerp(from.Scale, to.Scale, weight),
          .ScaleX = Lerp(from.ScaleX, to.ScaleX, weight),
          .ScaleY = Lerp(from.ScaleY, to.ScaleY, weight),
          .Alpha = Lerp(from.Alpha, to.Alpha, weight)};
}

BonePose BonePose::With(const BonePose& other) const {
  return {.X = X + other.X,
          .Y = Y + other.Y,
          .Turn = Turn + other.Turn,
          .Scale = Scale * other.Scale,
          .ScaleX = ScaleX * other.ScaleX,
          .ScaleY = ScaleY * other.ScaleY,
          .Alpha = Alpha * other.Alpha};
}

KeyCurve::Key KeyCurve::ParseKey(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  std::erase(words, "");
  if (words.size() == 2) words.push_back(Eases[0].Name);
  if (words.size() == 3) {
    const auto time = ParseNumber<float>(words[0]), value = ParseNumber<float>(words[1]);
    const auto ease = std::ranges::find(Eases, words[2], &NamedEase::Name);
    if (time && value && ease != std::end(Eases)) return {*time, *value, ease->Function};
  }
  throw std::runtime_error(fmt::format("\"{}\" is not a time, a value and an ease", Trim(text)));
}

KeyCurve KeyCurve::Parse(std::string_view text, float rest, float factor) {
  KeyCurve curve;
  for (std::string_view piece : Split(text, ',')) {
    Key key = ParseKey(piece);
    key.Value *= factor;
    const bool inOrder = curve._keys.empty() ? key.Time >= 0 : key.Time > curve.Duration();
    if (!inOrder) throw std::runtime_error(fmt::format("\"{}\" is out of order", Trim(piece)));
    // The rest value is not multiplied by the factor: "0.5 10" with rest 1 and factor -1 gives the
    // keys (0, 1) and (0.5, -10).
    if (curve._keys.empty() && key.Time > 0) curve._keys.push_back({0, rest, key.Ease});
    curve._keys.push_back(key);
  }
  return curve;
}

// Finds the first key later than `time` and eases towards it. With linear keys (0, 0) and (1, 10),
// 0.25 gives 2.5, and 1 or more gives 10. The lerp is unclamped so that "back" can overshoot.
float KeyCurve::At(float time) const {
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Value;
  const Key& previous = *std::prev(next);
  if (next == _keys.end()) return previous.Value;
  return LerpUnclamped(previous.Value, next->Value, next->Ease(InverseLerp(previous.Time, next->Time, time)));
}

void RigClip::Apply(float time, std::span<BonePose> pose) const {
  for (const BoneCurve& curve : Curves) pose[curve.Bone].*curve.Channel = curve.Curve.At(time);
}

}  // namespace bw
