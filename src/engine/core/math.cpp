/*
 * Converts floating-point numbers to integers without overflow, compares floats with a tolerance,
 * and builds, bounds and inverts 2D transforms.
 */
#include "engine/core/math.h"

#include <limits>

namespace bw {
namespace {

template <class Integer>
Integer Saturate(double whole) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(whole)) return 0;
  // The largest int64_t becomes 2^63 as a double, one more than the type holds, so equality must
  // saturate too: casting it would be undefined.
  if (whole >= static_cast<double>(Limits::max())) return Limits::max();
  if (whole <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(whole);
}

}  // namespace

int RoundToInt(double value) { return Saturate<int>(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturate<int>(std::floor(value)); }
int CeilToInt(double value) { return Saturate<int>(std::ceil(value)); }
int TruncateToInt(double value) { return Saturate<int>(std::trunc(value)); }
int64_t RoundToLong(double value) { return Saturate<int64_t>(std::nearbyint(value)); }

bool Approximately(float a, float b) {
  // The tolerance grows with the larger operand, about 0.001 at 1000; the smallest normal float is
  // its floor near zero.
  return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(Rect rect) const {
  const Vec2 half = rect.Size() / 2;
  // Absolute values add up each axis's furthest reach: a 2 by 2 square turned 45 degrees reaches
  // 0.707 + 0.707 = 1.414 from its centre.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  const Vec2 center = Apply(rect.Center());
  return Rect::FromCorners(center - reach, center + reach);
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Undoing p' = M p + o gives p = M⁻¹ p' - M⁻¹ o, so the new origin needs the inverted axes
  // first.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace bw
