// The machine around the game: what it is, and the small services that it offers. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace bw {

// What is not known is empty or 0.
struct DeviceFacts {
  std::string UniqueId;  // The same at every start; tells nothing about the machine.
  std::string Kind = "Desktop";
  std::string Name, Model;
  std::string OperatingSystem;
  std::string OperatingSystemFamily = "Linux";
  std::string Language = "English";  // As an English word.
  std::string ProcessorType;
  int ProcessorCount = 0;
  int ProcessorMegahertz = 0;
  int MemoryMegabytes = 0;
  float BatteryLevel = -1;                // From 0 to 1; -1 without a battery.
  std::string BatteryStatus = "Unknown";  // Or Charging, Discharging, Full.
  std::string GraphicsName, GraphicsVendor, GraphicsType, GraphicsVersion;
  int MaxTextureSize = 0;
};

class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual DeviceFacts Facts() const = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // In the browser. Anything but a web address is refused with a warning.
  virtual void OpenUrl(const std::string& url) = 0;
  // Writes the next frame that is drawn to a PNG file.
  virtual void CaptureScreen(const std::string& path) = 0;

  // While a text field has the focus; a phone shows its keyboard.
  virtual void SetTyping(bool typing) = 0;
  virtual void SetKeepAwake(bool awake) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

class IVibrator {
 public:
  virtual ~IVibrator() = default;

  virtual bool HasVibrator() const = 0;
  virtual void Vibrate(int64_t milliseconds) = 0;
  // Milliseconds off and on by turns, repeated from the index `repeat` unless that is -1.
  virtual void Vibrate(std::span<const int64_t> pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

// Whether it begins with http:// or https:// and holds no space or control character.
bool IsWebAddress(std::string_view url);

}  // namespace bw
