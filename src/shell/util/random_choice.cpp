/*
 * Picks an index with a chance in proportion to its weight, by rolling a number from 1 to the sum
 * and walking along the weights until the roll is used up.
 */
#include "shell/util/random_choice.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace bw::Core {
namespace {

// From 1 to `total`.
int64_t RollUpTo(int64_t total) {
  constexpr int Widest = std::numeric_limits<int>::max();
  if (total <= Widest) return Random::Int(0, static_cast<int>(total)) + 1;
  return static_cast<int64_t>(static_cast<double>(Random::Int(0, Widest)) / Widest * static_cast<double>(total)) + 1;
}

}  // namespace

size_t EnumerableExtensions::GetWeightedIndex(std::span<const int> weights) {
  if (weights.empty()) throw std::logic_error("The sequence should not be empty");
  const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (total <= 0) throw std::logic_error("The sum of the weights must be positive");

  size_t index = 0;
  // With weights 2, 0, 3 a roll of 3 leaves 1 after index 0, passes index 1 because 1 > 0, and
  // stops at index 2.
  for (int64_t left = RollUpTo(total); left > weights[index]; ++index) left -= weights[index];
  return index;
}

}  // namespace bw::Core
