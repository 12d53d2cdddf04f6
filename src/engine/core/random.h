// Random numbers. The rules draw from one replaceable source; decoration draws from another, so that what is on
// screen never changes how a seeded game plays out.
#pragma once

#include <cstdint>
#include <string>

namespace bw {

class IRandom {
 public:
  virtual ~IRandom() = default;
  // From `min` up to but without `max`; `min` when that leaves nothing.
  virtual int Int(int min, int max) = 0;
  // Between the bounds, both included.
  virtual float Float(float min, float max) = 0;
};

// Gives the same numbers for a seed on every machine.
class SeededRandom : public IRandom {
 public:
  explicit SeededRandom(uint64_t seed) : _state(seed) {}
  int Int(int min, int max) override;
  float Float(float min, float max) override;
  uint64_t Next();

 private:
  uint64_t _state;
};

namespace Random {

int Int(int min, int max);
float Float(float min, float max);
inline float Value() { return Float(0, 1); }
// True with that chance. It always draws, so that the order of the draws does not depend on the chances.
inline bool Roll(float chance) { return Value() < chance || chance >= 1; }

// For particles, shakes and other things that no rule looks at.
SeededRandom& Cosmetic();
// A version 4 identifier in its usual text form. Any thread may ask for one.
std::string NewGuid();

// Restarts all three streams. Until it is called they are seeded from the system.
void Seed(uint64_t seed);

// While it lives, the rules draw from `source`: how tests script their rolls.
class Override {
 public:
  explicit Override(IRandom& source);
  ~Override();
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;

 private:
  IRandom* _previous;
};

}  // namespace Random
}  // namespace bw
