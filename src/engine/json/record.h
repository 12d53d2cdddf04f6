// Records: one member list gives JSON in that order (serialize.h) and the deep copy (deep_copy.h). This header is all
// that a record's own header needs; a `Ptr` member's type may be only declared there.
//
//   struct Chest {
//     std::string Id;
//     std::vector<Ptr<IReward>> Rewards;
//     BW_RECORD(Id, Rewards);
//     void AfterRead();  // optional
//   };
//
// Members may be numbers, strings, enums, records, `Ptr`, `optional`, vectors, sets, maps and observables. A member
// that is not listed is not in the JSON and is copied as its type copies itself. The list must be public.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ptr.h"

#define BW_RECORD(...)                                \
  template <class Visitor>                            \
  void Describe(Visitor& visitor) {                   \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                   \
  static_assert(true)

namespace bw {

class Json;
class JsonIn;
class JsonWriter;

// The classes behind a polymorphic `Ptr<Base>`. The base declares `static const KindTable<Base>& Kinds();` and defines
// it in a source file: see kind_table.h.
template <class Base>
class KindTable;

// Specialise it to give a type a JSON form of its own, or pass a class of the same shape to `With`:
//   static void Read(const JsonIn& in, T& value);
//   static void Write(JsonWriter& out, const T& value);
template <class T>
struct JsonConverter;

namespace detail {

enum class Use { Both, Neither, WriteOnly };

template <class T, Use use = Use::Both, class Converter = void>
struct Field {
  std::string_view Name;
  T Value;
};

template <class Base>
struct Inherited {
  Base& Value;
};

}  // namespace detail

// What may stand in a member list besides a plain member:

// A member under another key.
template <class T>
detail::Field<T&> Key(std::string_view name, T& member) {
  return {name, member};
}

// A member that is deep-copied but is not in the JSON.
template <class T>
detail::Field<T&, detail::Use::Neither> Unsaved(T& member) {
  return {"", member};
}

// A derived value that is written, and ignored when read.
template <class T>
detail::Field<T, detail::Use::WriteOnly> Computed(std::string_view name, T value) {
  return {name, std::move(value)};
}

// A member with a converter of its own. One without a `Write` writes the plain way.
template <class Converter, class T>
detail::Field<T&, detail::Use::Both, Converter> With(std::string_view name, T& member) {
  return {name, member};
}

// Converters, for `With`, of numbers that damage could make unusable. A number past its range, or an enum's number that
// names no member, is logged with its key; it is read as the nearest end of the range, or leaves the value that the
// member had, and a list of enums loses it.
//
// The game writes no number below zero in its own records, so a save's number below zero is read as 0 unless its
// member says otherwise: with `InRange`, or with `NotBelow` for a bottom of its own, such as -1 for "none" or 1.
// The top of whatever type the member has.
struct TopOfType {};
template <auto Lowest, auto Highest = TopOfType{}>
struct InRange {
  template <class T>
  static void Read(const JsonIn& in, T& value);
};
template <auto Lowest>
using NotBelow = InRange<Lowest>;
// A number that is -1 where it stands for none.
using OrNone = NotBelow<-1>;
// Ranges that members of many records share. Each holds a list's or a map's numbers one by one as well.
//   A place or an offset on the screen, in units: within a few screens' height either way.
using OnScreen = InRange<-4000, 4000>;
//   A turn, or a speed of turning in degrees a second: ten turns either way.
using Turning = InRange<-3600, 3600>;
//   A change that may lower what it changes as well as raise it: a setback's stat, a curse's modifier.
using Change = InRange<-1000000, 1000000>;
//   A chance, from never to always.
using Chance = InRange<0, 1>;
struct KnownMembers {
  template <class T>
  static void Read(const JsonIn& in, T& value);
};

// The members of a base record, at this place: `Inherit<Base>(this)`.
template <class Base>
detail::Inherited<Base> Inherit(Base* self) {
  return {*self};
}

}  // namespace bw
