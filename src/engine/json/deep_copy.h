// A private copy of a record graph. What was shared stays shared within the copy, cycles stay cycles, and no event of
// the copy has subscribers. Include it in source files only.
#pragma once

#include <unordered_map>

#include "engine/json/record_traits.h"

namespace bw {

// Turns a member-by-member copy into a deep one, by replacing every pointer in it.
class Copier : public detail::MemberVisitor<Copier> {
 public:
  template <class T>
  void Deepen(T& value) {
    using namespace detail;
    if constexpr (Described<T, Copier>) {
      value.Describe(*this);
    } else if constexpr (Pointer<T>) {
      if (value) value = CopyOf(*value);
    } else if constexpr (IsA<T, std::optional>) {
      if (value) Deepen(*value);
    } else if constexpr (Observed<T>) {
      auto inner = value.Value();
      Deepen(inner);
      value = T(std::move(inner));
    } else if constexpr (IsA<T, ObservableList>) {
      Deepen(RecordAccess::Items(value));
    } else if constexpr (Mapping<T>) {
      for (auto& entry : value) Deepen(entry.second);
    } else if constexpr (Listing<T>) {
      for (auto&& element : value) Deepen(element);
    }
  }

  template <class T, detail::Use use, class Converter>
  void Visit([[maybe_unused]] const detail::Field<T, use, Converter>& field) {
    if constexpr (use != detail::Use::WriteOnly) Deepen(field.Value);
  }

 private:
  template <class T>
  Ptr<T> CopyOf(const T& source) {
    if constexpr (detail::Polymorphic<T>) {
      return std::static_pointer_cast<T>(T::Kinds().Of(source).Copy(*this, source));
    } else {
      if (typeid(source) != typeid(T)) throw std::logic_error(Format("{0} needs a table of kinds", KeyOf<T>.Name));
      return CopyExactly(*this, source);
    }
  }

  template <class T>
  friend Ptr<T> CopyExactly(Copier& copier, const T& source);

  std::unordered_map<const void*, std::shared_ptr<void>> _copies;
};

// `T` is the very class of `source`.
template <class T>
Ptr<T> CopyExactly(Copier& copier, const T& source) {
  const auto known = copier._copies.find(&source);
  if (known != copier._copies.end()) return std::static_pointer_cast<T>(known->second);
  const Ptr<T> copy = Make<T>(source);
  copier._copies.emplace(&source, copy);
  copier.Deepen(*copy);
  return copy;
}

// Takes a record, a `Ptr` to one, or a container of either.
template <class T>
T DeepCopy(const T& source) {
  T copy = source;
  Copier().Deepen(copy);
  return copy;
}

}  // namespace bw
