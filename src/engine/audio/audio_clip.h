// A baked sound. Every one is a WAV file of the same plain format, so its length follows from its size.
#pragma once

#include "engine/assets/asset.h"

namespace bw {

struct AudioClip {
  // One channel of 16-bit samples.
  static constexpr int SampleRate = 44100, BytesPerSample = 2, HeaderBytes = 44;

  explicit AudioClip(const SoundAsset& asset)
      : Asset(&asset),
        Samples(std::max(static_cast<int>(std::filesystem::file_size(asset.File)) - HeaderBytes, 0) / BytesPerSample) {}

  float Length() const { return static_cast<float>(Samples) / SampleRate; }

  const SoundAsset* Asset;
  int Samples;
};

}  // namespace bw
