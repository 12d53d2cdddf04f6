/*
 * Keeps three separate SplitMix64 streams, for rules, decoration and identifiers, so that draws
 * from one never shift another. Rule draws go through a pointer that an Override can redirect;
 * only the identifier stream is locked for use by several threads.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <mutex>
#include <random>
#include <utility>

namespace bw {
namespace {

uint64_t SystemSeed() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

SeededRandom rules(SystemSeed()), cosmetic(SystemSeed()), identifiers(SystemSeed());
std::mutex identifiersMutex;
IRandom* current = &rules;

}  // namespace

// SplitMix64.
uint64_t SeededRandom::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int SeededRandom::Int(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the distance between two ints can exceed an int: from -2^31 to 2^31 - 1
  // it is 2^32 - 1.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float SeededRandom::Float(float min, float max) {
  // A float holds 2^24 - 1 exactly, so the top draw divides to exactly 1 and the upper bound can
  // occur.
  constexpr uint32_t Steps = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() & Steps) / Steps);
}

int Random::Int(int min, int max) { return current->Int(min, max); }
float Random::Float(float min, float max) { return current->Float(min, max); }
SeededRandom& Random::Cosmetic() { return cosmetic; }

std::string Random::NewGuid() {
  std::scoped_lock lock(identifiersMutex);
  const uint64_t high = identifiers.Next(), low = identifiers.Next();
  // The literal 4 marks the version, and 0x8000 over 14 random bits makes the fourth group start
  // with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

void Random::Seed(uint64_t seed) {
  SeededRandom seeds(seed);
  std::scoped_lock lock(identifiersMutex);
  for (SeededRandom* stream : {&rules, &cosmetic, &identifiers}) *stream = SeededRandom(seeds.Next());
}

// Each override remembers the source before it, so nested ones must end in reverse order, and
// `source` must outlive its override.
Random::Override::Override(IRandom& source) : _previous(std::exchange(current, &source)) {}
Random::Override::~Override() { current = _previous; }

}  // namespace bw
