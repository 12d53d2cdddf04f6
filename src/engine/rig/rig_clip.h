// The keyframes of a rig: how each bone departs from its rest over time.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace bw {

// A bone's departure from its rest, about its own pivot.
struct BonePose {
  // Turns the shorter way round, so that a finished somersault is not unwound.
  static BonePose Blend(const BonePose& from, const BonePose& to, float weight);
  // This with `other` on top of it.
  BonePose With(const BonePose& other) const;

  float X = 0, Y = 0, Turn = 0;
  float Scale = 1, ScaleX = 1, ScaleY = 1;
  float Alpha = 1;
};

// One number over time. It leaves its rest value at time 0 unless a key stands there, and holds its last key.
class KeyCurve {
 public:
  // Reads "time value [ease], time value [ease], ..." and multiplies the values by `factor`. Throws on a slip.
  static KeyCurve Parse(std::string_view text, float rest, float factor = 1);

  float At(float time) const;
  float Duration() const { return _keys.back().Time; }

 private:
  struct Key {
    float Time, Value;
    float (*Ease)(float);  // How this key is approached.
  };

  static Key ParseKey(std::string_view text);

  std::vector<Key> _keys;
};

// A curve that drives one channel of one bone.
struct BoneCurve {
  int Bone = 0;
  float BonePose::* Channel = nullptr;
  KeyCurve Curve;
};

struct RigClip {
  // Overwrites the channels that the clip has keys for.
  void Apply(float time, std::span<BonePose> pose) const;

  std::string Name;
  float Duration = 0;
  std::vector<BoneCurve> Curves;
};

}  // namespace bw
