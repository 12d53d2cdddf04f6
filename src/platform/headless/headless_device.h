// A device that is the same on every machine, and that remembers what it was asked so that a test can look.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/device.h"

namespace bw {

class HeadlessDevice final : public IDevice {
 public:
  DeviceFacts Facts() const override { return Described; }
  std::string Clipboard() const override { return Copied; }
  void SetClipboard(const std::string& text) override { Copied = text; }
  void OpenUrl(const std::string& url) override {
    if (IsWebAddress(url)) OpenedUrls.push_back(url);
  }
  void CaptureScreen(const std::string& path) override { CaptureRequests.push_back(path); }
  void SetTyping(bool typing) override { Typing = typing; }
  void SetKeepAwake(bool awake) override { KeptAwake = awake; }
  void SetTargetFrameRate(int) override {}

  DeviceFacts Described{.UniqueId = "00000000-0000-4000-8000-000000000001",
                        .Name = "headless",
                        .Model = "Headless",
                        .OperatingSystem = "Linux",
                        .ProcessorCount = 1,
                        .MemoryMegabytes = 4096};
  std::string Copied;
  std::vector<std::string> OpenedUrls, CaptureRequests;
  bool Typing = false, KeptAwake = false;
};

}  // namespace bw
