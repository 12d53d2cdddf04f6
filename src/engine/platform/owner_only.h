// Everything that the game writes is for its player alone: the logs carry the player's id. These make files and
// folders owner-only whatever the process's umask, for writers that do not go through `IFileSystem`.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace bw {

inline constexpr auto OwnerOnlyFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr auto OwnerOnlyFolder = std::filesystem::perms::owner_all;

// With the parents that are missing, each owner-only; a folder that is there is made owner-only too, unless the path is
// a link to it.
void CreateOwnerOnlyFolders(const std::filesystem::path& folder);
void MakeOwnerOnly(const std::filesystem::path& file);
// Creates or truncates the file, owner-only before anything is written to it. Throws when it cannot be opened.
std::ofstream CreateOwnerOnly(const std::filesystem::path& file);
// Throws when the bytes are not all written.
void WriteOwnerOnly(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bw
