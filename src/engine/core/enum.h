// Enums that know their members' names, for JSON, texts and logs.
//
//   BW_ENUM(Rarity, None, Common = 10, Rare);     // an `enum class`; values are plain decimal numbers
//   BW_NESTED_ENUM(Types, Hard = 1, Runes);       // the same inside a class
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define BW_ENUM(Name, ...)                                                              \
  enum class Name { __VA_ARGS__ };                                                      \
  [[maybe_unused]] constexpr std::string_view EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define BW_NESTED_ENUM(Name, ...)                                             \
  enum class Name { __VA_ARGS__ };                                            \
  friend constexpr std::string_view EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace bw {

template <class E>
concept NamedEnum = requires(E value) { EnumSource(value); };

// The members of one enum, read from the text of its declaration.
class EnumTable {
 public:
  struct Member {
    std::string_view Name;
    int Value;
  };

  explicit EnumTable(std::string_view source);
  const std::vector<Member>& Members() const { return _members; }
  std::string NameOf(int value) const;
  // A member's name in any letter case, or a number.
  std::optional<int> ValueOf(std::string_view name) const;
  // A member's name in any letter case only.
  std::optional<int> ValueNamed(std::string_view name) const;

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumSource(E{}));
    return table;
  }

 private:
  std::vector<Member> _members;
};

// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

// Takes a member's name in any letter case, or a number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.Value));
  return values;
}

}  // namespace bw
