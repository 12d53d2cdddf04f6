// The baker's file handling. Whatever fails throws, naming the file.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bw::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

nlohmann::json ParseFile(const fs::path& file, const nlohmann::json::parser_callback_t& watch = nullptr);

// Leaves an identical file untouched, and replaces any other in one step, so that neither a running game nor a
// second baker sharing the cache ever reads half a file.
void WriteFile(const fs::path& file, std::string_view bytes);

// Every file under `folder` with that extension, sorted. None when there is no such folder.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension);

// The folders directly inside `folder`, sorted.
std::vector<fs::path> FoldersIn(const fs::path& folder);

// A short name that stands for these bytes.
std::string Fingerprint(std::string_view bytes);

}  // namespace bw::bake
