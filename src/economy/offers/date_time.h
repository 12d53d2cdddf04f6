// An instant in UTC that is saved as readable text: "2026-03-14T09:26:53.589Z".
#pragma once

#include <compare>
#include <cstdint>

#include "engine/json/record.h"

namespace bw::Game {

struct DateTime {
  // The first instant of the year 1, which stands for "never".
  static constexpr std::int64_t Earliest = -62'135'596'800'000;

  std::int64_t UnixMilliseconds = Earliest;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace bw::Game

template <>
struct bw::JsonConverter<bw::Game::DateTime> {
  static void Read(const JsonIn& in, Game::DateTime& value);
  static void Write(JsonWriter& out, const Game::DateTime& value);
};
