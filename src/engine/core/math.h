// Vectors, rectangles, colours and the game's arithmetic. The y axis points up; angles are degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/json/record.h"

namespace bw {

inline constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Halves go to the even neighbour. What does not fit saturates, and NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int64_t RoundToLong(double value);

bool Approximately(float a, float b);

// The sum (or difference) of two whole numbers, which stops at the ends of the type's range rather than wrap: counters
// and amounts that damage or long play could carry to the top stay there.
template <std::integral T>
constexpr T AddSaturated(T value, T amount) {
  T sum{};
  if (!__builtin_add_overflow(value, amount, &sum)) return sum;
  return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
template <std::integral T>
constexpr T SubtractSaturated(T value, T amount) {
  T difference{};
  if (!__builtin_sub_overflow(value, amount, &difference)) return difference;
  return amount < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
template <std::integral T>
constexpr void Increase(T& counter, std::type_identity_t<T> amount = 1) {
  counter = AddSaturated(counter, amount);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  float Angle() const { return Degrees(std::atan2(y, x)); }
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
  static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

  template <class Visitor>
  void Describe(Visitor& visitor) {
    visitor("x, y", With<OnScreen>("x", x), With<OnScreen>("y", y));
  }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  constexpr Rect Intersection(Rect other) const {
    return FromCorners({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  // The smallest rectangle around both.
  constexpr Rect Union(Rect other) const {
    return FromCorners({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Transparent{0, 0, 0, 0};

// A 2D transform: where the two axes and the origin end up. `(a * b).Apply(p)` applies `b` first.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  // The smallest upright rectangle around the transformed one.
  Rect Bounds(Rect rect) const;
  // A collapsed transform has no inverse; everything then maps to the origin.
  Affine Inverse() const;
};

}  // namespace bw
