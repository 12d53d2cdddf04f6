// Replaces a folder all at once, or not at all.
#pragma once

#include <filesystem>
#include <functional>

namespace bw::Core {

// Has `fill` write into a new folder beside `folder`, which then takes its place. When `fill` throws, the new folder
// is removed, `folder` stays as it was and the error is passed on.
void ReplaceFolder(const std::filesystem::path& folder, const std::function<void(const std::filesystem::path&)>& fill);

}  // namespace bw::Core
