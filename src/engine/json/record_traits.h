// How the JSON reader, the writer and the deep copy tell the shapes of members apart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/observable.h"
#include "engine/json/kind_table.h"
#include "engine/json/record.h"

namespace bw {

struct RecordAccess {
  template <class T>
  static std::vector<T>& Items(ObservableList<T>& list) {
    return list._items;
  }
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
concept Pointer = IsA<T, Ptr> || IsA<T, std::shared_ptr>;
template <class T>
concept Observed = requires { typename T::ObservedType; };
template <class T>
concept Mapping = requires { typename T::mapped_type; };
template <class T>
concept Listing = !std::is_convertible_v<T, std::string_view> && requires(T& list) { list.begin(); };
template <class T>
concept Polymorphic = requires { T::Kinds(); };
template <class T, class Visitor>
concept Described = requires(T& record, Visitor& visitor) { record.Describe(visitor); };

// Whether `T` declares `Kinds` itself, and does not merely inherit it.
template <class T>
concept HeadsItsFamily = std::is_same_v<decltype(T::Kinds()), const KindTable<T>&>;

// Takes the first name off the text of a member list.
std::string_view NextMemberName(std::string_view& list);
// A plain member's name is its key, so it must be a plain name; and every piece of the list must be a member. Either
// fails where the list splits at a comma that is no member's end (one inside template arguments): the keys would all
// move one place, and the saved files with them.
void CheckPlainMemberName(std::string_view name);
void CheckMemberListEnd(std::string_view rest);

// Turns a member list into calls of `Derived::Visit(field)`.
template <class Derived>
struct MemberVisitor {
  template <class... Members>
  void operator()([[maybe_unused]] std::string_view list, Members&&... members) {
    (Dispatch(NextMemberName(list), members), ...);
    CheckMemberListEnd(list);
  }

 private:
  template <class T>
  void Dispatch(std::string_view name, T& member) {
    CheckPlainMemberName(name);
    static_cast<Derived*>(this)->Visit(Field<T&>{name, member});
  }
  template <class T, Use use, class Converter>
  void Dispatch(std::string_view, Field<T, use, Converter>& field) {
    static_cast<Derived*>(this)->Visit(field);
  }
  template <class Base>
  void Dispatch(std::string_view, Inherited<Base>& base) {
    base.Value.Describe(*this);
  }
};

}  // namespace detail
}  // namespace bw
