// What kind of build is running, as told by the application's version "release.playtest.dev".
#pragma once

#include <string>
#include <string_view>

namespace bw::Core::VersionOrigin {

// Called by the composition root before anything else asks. Until then the version is "0.0.0".
void SetStringVersion(std::string version, bool isDebugBuild = false);

const std::string& GetStringAppVersion();
std::string GetBranchName();

int GetReleaseVersion();
int GetPlayTestVersion();
// -1 for a version that lacks three parts, which therefore counts as a dev build.
int GetDevVersion();

bool IsReleaseVersion();
bool IsPlayTestVersion();
bool IsDevVersion();
bool IsCheatsEnabled();

// The number that saves and updates compare: 1.2.3 is 1002003. Zero when it cannot be worked out.
int ConvertStringVersionToInt(std::string_view version);
// Of the running application, unless another version is given.
int GetIntAppVersion(std::string_view customVersion = {});
// Whether `version` was written by an older build than this one.
bool VersionChanged(int version);

}  // namespace bw::Core::VersionOrigin
