// Replaces a folder all at once, or not at all, and clears at the next start what a replacement that was killed left.
#pragma once

#include <filesystem>
#include <functional>

namespace bw::Core {

// Has `fill` write into a new folder beside `folder`, which then takes its place. When `fill` throws, the new folder
// is removed, `folder` stays as it was and the error is passed on.
void ReplaceFolder(const std::filesystem::path& folder, const std::function<void(const std::filesystem::path&)>& fill);

// For a start, before anything in `parent` is read: what a replacement of a folder in it that was killed on its way
// left beside that folder goes. The new folder is removed, whole or in part; so is the old one, unless the kill came
// between the two moves, when it takes its place again. Anything else in `parent` stays, and so does a `parent` that
// is missing or no folder.
void ClearKilledReplacements(const std::filesystem::path& parent);

}  // namespace bw::Core
