/*
 * Rebuilds an enum's names and values from the text of its member list, numbering them as the
 * compiler does, and looks them up by scanning in declaration order. Names are held as views, so
 * the text must outlive the table.
 */
#include "engine/core/enum.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace bw {

EnumTable::EnumTable(std::string_view source) {
  int next = 0;
  for (std::string_view item : Split(source, ',')) {
    const auto sides = Split(item, '=');
    if (sides.size() > 1) {
      const auto value = ParseNumber<int>(sides[1]);
      if (!value) throw std::logic_error("Not a plain number in an enum: " + std::string(item));
      next = *value;
    }
    // "None, Common = 10, Rare" gives 0, 10 and 11. An empty piece, as after a trailing comma,
    // takes no number.
    if (const auto name = Trim(sides[0]); !name.empty()) _members.push_back({name, next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Member& member : _members) {
    if (member.Value == value) return std::string(member.Name);
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto named = ValueNamed(name);
  return named ? named : ParseNumber<int>(name);
}

std::optional<int> EnumTable::ValueNamed(std::string_view name) const {
  std::optional<int> loosely;
  for (const Member& member : _members) {
    if (member.Name == name) return member.Value;
    // An exact match further on still beats this one.
    if (!loosely && EqualsIgnoreCase(member.Name, name)) loosely = member.Value;
  }
  return loosely;
}

}  // namespace bw
