// The desktop as a device. What concerns the frame loop is noted here, and read by the loop.
#pragma once

#include <optional>
#include <utility>

#include "engine/platform/device.h"

namespace bw {

class IFileSystem;

class DesktopDevice final : public IDevice {
 public:
  // Needs the window to be open.
  explicit DesktopDevice(IFileSystem& files);

  DeviceFacts Facts() const override { return _facts; }
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void CaptureScreen(const std::string& path) override { _capture = path; }
  void SetTyping(bool typing) override;
  void SetKeepAwake(bool awake) override;
  void SetTargetFrameRate(int framesPerSecond) override { _frameRate = framesPerSecond; }

  std::optional<std::string> TakeCaptureRequest() { return std::exchange(_capture, {}); }
  // Below 1, as fast as the machine goes.
  int TargetFrameRate() const { return _frameRate; }

 private:
  DeviceFacts _facts;
  std::optional<std::string> _capture;
  int _frameRate = 60;
};

}  // namespace bw
