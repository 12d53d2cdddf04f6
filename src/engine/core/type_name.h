// Names and keys of types. Both work on a type that is only declared.
#pragma once

#include <string_view>

namespace bw {

// The name of `T` without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  const size_t qualifier = name.substr(0, name.find('<')).rfind("::");
  return qualifier == name.npos ? name : name.substr(qualifier + 2);
}

// Its address tells one type from every other.
struct TypeKey {
  std::string_view Name;
};

template <class T>
inline TypeKey KeyOf{TypeName<T>()};

// What using an absent or destroyed object of the named type does.
[[noreturn]] void ThrowAbsent(std::string_view typeName);

}  // namespace bw
