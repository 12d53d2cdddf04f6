/*
 * Takes the version string apart once, in `SetStringVersion`, and keeps the parts and the combined
 * number in one shared record that the getters read. The kind of build follows from which parts
 * are not zero. The same conversion to a number serves the running version and one passed in by a
 * caller.
 */
#include "shell/version_origin.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace bw::Core::VersionOrigin {
namespace {

constexpr size_t PartCount = 3;
constexpr size_t DigitsInPart = 3;
constexpr std::string_view MalformedVersion = "check application version in project settings";

struct Version {
  std::string Text = "0.0.0";
  bool IsDebugBuild = false;
  int Release = 0;
  int PlayTest = 0;
  int Dev = 0;
  int Number = 0;
};

Version current;

// A part that cannot be parsed, or that is negative, counts as 0.
int ParsePart(std::string_view part) { return std::max(ParseNumber<int>(part).value_or(0), 0); }

}  // namespace

// Everything is worked out here, so that the analytics thread may ask without a lock.
void SetStringVersion(std::string version, bool isDebugBuild) {
  // Replaces the whole record, so Release and PlayTest are back at 0 when the new text does not
  // have three parts.
  current = {.Text = std::move(version), .IsDebugBuild = isDebugBuild};
  if (const auto parts = Split(current.Text, '.'); parts.size() == PartCount) {
    current.Release = ParsePart(parts[0]);
    current.PlayTest = ParsePart(parts[1]);
    current.Dev = ParsePart(parts[2]);
  } else {
    Log::Error(MalformedVersion);
    current.Dev = -1;
  }
  current.Number = ConvertStringVersionToInt(current.Text);
}

const std::string& GetStringAppVersion() { return current.Text; }
std::string GetBranchName() { return "NotDefinedBranch"; }

int GetReleaseVersion() { return current.Release; }
int GetPlayTestVersion() { return current.PlayTest; }
int GetDevVersion() { return current.Dev; }

// 1.0.0 is a release, 1.2.0 a play test and 1.0.3 a dev build. 0.0.0 is none of these, so cheats
// are enabled for it.
bool IsReleaseVersion() { return current.Release != 0 && !IsPlayTestVersion() && !IsDevVersion(); }
bool IsPlayTestVersion() { return current.PlayTest != 0; }
bool IsDevVersion() { return current.Dev != 0; }
bool IsCheatsEnabled() { return !IsReleaseVersion() || current.IsDebugBuild; }

int ConvertStringVersionToInt(std::string_view version) {
  const auto parts = Split(version, '.');
  if (parts.size() != PartCount) Log::Info(MalformedVersion);

  std::string digits;
  for (const std::string_view part : parts) {
    // Padding makes the numbers sort as the versions do: 1.10.0 gives 001010000, which is above
    // 001009000 for 1.9.0.
    if (!part.empty() && part.size() < DigitsInPart) digits.append(DigitsInPart - part.size(), '0');
    digits += part;
  }
  const std::optional<int> number = ParseNumber<int>(digits);
  if (!number) Log::Error("convert app version failed");
  return number.value_or(0);
}

int GetIntAppVersion(std::string_view customVersion) {
  return customVersion.empty() ? current.Number : ConvertStringVersionToInt(customVersion);
}

// Strictly less, so neither the same version nor a newer one counts as changed.
bool VersionChanged(int version) { return version < GetIntAppVersion(); }

}  // namespace bw::Core::VersionOrigin
