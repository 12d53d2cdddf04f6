// What the fuzz targets share. A reader may refuse any input by throwing; it may never crash, hang or corrupt memory,
// and what it accepts it must write back in a form that it reads again the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

namespace bw::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Runs one reading. A thrown error is a refusal, and refusing is allowed.
template <class Reading>
void Refusable(Reading&& reading) {
  try {
    reading();
  } catch (const std::exception&) {
  }
}

// A broken promise of a reader: the run stops here, and the fuzzer keeps the input that did it.
[[noreturn]] inline void Broken() { __builtin_trap(); }

}  // namespace bw::fuzz
