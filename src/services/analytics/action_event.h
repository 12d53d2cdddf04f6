// What a feature tells the analytics server about one thing that happened. Name the fields that you fill, in the
// order in which they stand here; the others go out as empty text, 0 and the zero GUID.
//
//   _statistics->SendActionsEvent({.name1 = "battle", .action = "win", .int1 = round, .str1 = enemyId});
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace bw::Core {

namespace StatisticEventNullValues {
inline constexpr const char* Empty = "";
inline constexpr int Null = 0;
inline constexpr const char* DefaultGuid = "00000000-0000-0000-0000-000000000000";
}  // namespace StatisticEventNullValues

// An integer slot. It takes any integer, flag or enumerator; the server keeps 32 bits.
struct ActionNumber {
  ActionNumber() = default;
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  ActionNumber(T value) : Value(static_cast<std::int32_t>(value)) {}

  std::int32_t Value = StatisticEventNullValues::Null;
};

// A text slot. It takes literals, strings and views alike.
struct ActionText {
  ActionText() = default;
  ActionText(const std::convertible_to<std::string_view> auto& value) : Value(std::string_view(value)) {}

  std::string Value;
};

struct ActionEvent {
  ActionText name1;
  ActionText action;
  ActionText name2, name3;
  ActionText uuid1 = StatisticEventNullValues::DefaultGuid;
  ActionText uuid2 = StatisticEventNullValues::DefaultGuid;
  ActionText uuid3 = StatisticEventNullValues::DefaultGuid;
  ActionNumber int1, int2, int3, int4, int5, int6, int7, int8, int9, int10, int11, int12;
  ActionText str1, str2, str3, str4, str5, str6, str7, str8, str9, str10, str11, str12;
};

}  // namespace bw::Core
