// The game's random choices: uniform, by weight, and without repetition.
#pragma once

#include <functional>
#include <ranges>
#include <span>
#include <vector>

#include "engine/core/random.h"

namespace bw::Core {

template <class T>
concept IWeighable = requires(const T& record) { record.WeightValue(); };

namespace EnumerableExtensions {

// Throws when there are no weights, or when their sum is not positive. A weight of 0 is never chosen.
size_t GetWeightedIndex(std::span<const int> weights);

// A default value when there is nothing to choose from.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> GetRandom(Range&& source) {
  const auto count = static_cast<int>(std::ranges::distance(source));
  if (count == 0) return {};
  return *std::ranges::next(std::ranges::begin(source), Random::Int(0, count));
}

template <std::ranges::forward_range Range, class Selector>
std::ranges::range_value_t<Range> GetWeightedRandom(Range&& source, Selector weightSelector) {
  std::vector<int> weights;
  for (const auto& element : source) weights.push_back(std::invoke(weightSelector, element));
  return *std::ranges::next(std::ranges::begin(source), GetWeightedIndex(weights));
}

// Of weighable records, or of pointers to them.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> GetWeightedRandom(Range&& source) {
  return GetWeightedRandom(source, []<class T>(const T& element) {
    if constexpr (IWeighable<T>) {
      return element.WeightValue();
    } else {
      return element->WeightValue();
    }
  });
}

}  // namespace EnumerableExtensions

namespace ListExtensions {

template <class List, class Roll>
void Shuffle(List& list, Roll roll) {
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    std::swap(list.at(roll(0, count)), list.at(count - 1));
  }
}

template <class List>
void Shuffle(List& list) {
  Shuffle(list, Random::Int);
}

}  // namespace ListExtensions

// A choice by fractional weights. Unlike `GetWeightedRandom` it checks nothing, and a roll of exactly 0 gives the first
// element whatever its weight.
template <class T>
struct WeightedList {
  struct WeightedElement {
    T Data;
    float Weight = 0;
  };

  // Null for an empty list.
  const WeightedElement* GetRandomElement() const {
    float total = 0;
    for (const WeightedElement& element : Elements) total += element.Weight;
    const float roll = Random::Float(0, total);

    float reached = 0;
    for (const WeightedElement& element : Elements) {
      reached += element.Weight;
      if (reached >= roll) return &element;
    }
    return nullptr;
  }

  std::vector<WeightedElement> Elements;
};

// A bag that gives every element once before it is filled again. It varies sounds and hints, so it draws from the
// cosmetic source.
template <class T>
class RandomList {
 public:
  explicit RandomList(std::vector<T> originalList = {}) : _originalList(std::move(originalList)) { Refill(); }

  // Throws when the list has no elements.
  T GetRandomElement() {
    if (_shuffledList.empty()) Refill();
    const int index = Roll(0, static_cast<int>(_shuffledList.size()));
    T element = std::move(_shuffledList.at(index));
    _shuffledList.erase(_shuffledList.begin() + index);
    return element;
  }

  const T& GetItem(int index) const { return _originalList.at(index); }
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(_originalList, item);
    return found == _originalList.end() ? -1 : static_cast<int>(found - _originalList.begin());
  }
  void ShuffleList() { ListExtensions::Shuffle(_shuffledList, Roll); }

 private:
  static int Roll(int min, int max) { return Random::Cosmetic().Int(min, max); }
  void Refill() {
    _shuffledList = _originalList;
    ShuffleList();
  }

  std::vector<T> _originalList;
  std::vector<T> _shuffledList;
};

}  // namespace bw::Core
