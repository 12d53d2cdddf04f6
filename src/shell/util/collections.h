// Small operations on lists and grids.
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace bw::Core {

namespace ListExtensions {

template <class T>
void AddIfNotContains(std::vector<T>& list, const std::type_identity_t<T>& element) {
  if (std::ranges::find(list, element) == list.end()) list.push_back(element);
}

// Destroys the nodes, or the nodes of the components, that are still there, and empties the list.
template <class T>
void DestroyList(std::vector<Ref<T>>& list) {
  for (const Ref<T>& item : std::exchange(list, {})) {
    if (!item) continue;
    if constexpr (std::same_as<T, Node>) {
      item->Destroy();
    } else {
      item->GetNode().Destroy();
    }
  }
}

template <class Range, class Action>
Range& ForEach(Range& source, Action action) {
  std::ranges::for_each(source, action);
  return source;
}

}  // namespace ListExtensions

namespace EnumerableExtensions {

// for (auto [element, index] : Enumerate(list)) ...
template <std::ranges::random_access_range Range>
auto Enumerate(Range& sequence) {
  using Pair = std::pair<std::ranges::range_reference_t<Range>, int>;
  return std::views::iota(0, static_cast<int>(std::ranges::size(sequence))) |
         std::views::transform([&sequence](int index) { return Pair(sequence[index], index); });
}

}  // namespace EnumerableExtensions

// Walks every position of a grid of any number of dimensions, the first dimension changing fastest.
class ArrayTraverse {
 public:
  explicit ArrayTraverse(std::vector<int> lengths) : Position(lengths.size()), _lengths(std::move(lengths)) {}

  // False once the last position has been reached.
  bool Step() {
    for (size_t dimension = 0; dimension < Position.size(); ++dimension) {
      if (Position[dimension] + 1 >= _lengths[dimension]) continue;
      ++Position[dimension];
      std::fill_n(Position.begin(), dimension, 0);
      return true;
    }
    return false;
  }

  std::vector<int> Position;

 private:
  std::vector<int> _lengths;
};

namespace ArrayExtensions {

inline void ForEach(const std::vector<int>& lengths, const std::function<void(std::span<const int>)>& action) {
  if (lengths.empty() || std::ranges::min(lengths) <= 0) return;
  ArrayTraverse walker(lengths);
  do action(walker.Position);
  while (walker.Step());
}

}  // namespace ArrayExtensions

}  // namespace bw::Core
