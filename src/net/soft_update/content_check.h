// Holds content from outside to the rules that the shipped content meets, before the game takes it. The program that
// ships the content check registers it; without one, nothing from outside passes.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bw::Core {

// From a file's name, without folder or extension, to its text.
using ContentFiles = std::map<std::string, std::string, std::less<>>;
using ContentRules = std::vector<std::string> (*)(const ContentFiles& files);

// From a file's name, without folder or extension, to its path.
using ContentListing = std::map<std::string, std::filesystem::path, std::less<>>;

// The name under which an installed soft update keeps its archive beside its files.
std::string UpdateArchiveName(int version);

// The files of a flat folder by name, as the game, its content check and `brasswick-check` all take those of a soft
// update: every file, whatever its ending, the archive that they came from among them, under its number; folders are
// passed over. Throws when two files share a name, naming both, as the game could read only one of them, and when a
// link or anything else that is neither file nor folder lies there, naming it.
ContentListing ListContentFolder(const std::filesystem::path& folder);

// The content of `ListContentFolder`, decoded to UTF-8: every file but the archive, which is no content. Throws, naming
// the file, when one cannot be read or decoded.
ContentFiles ReadContentFolder(const std::filesystem::path& folder);

// While the program's statics are made; the answer is only for a constant to hold.
bool RegisterContentRules(ContentRules rules);

// One line for each problem of the content that `files` would make, put in place of the shipped files of their names.
// Safe off the main thread while nothing is mounted or unmounted.
std::vector<std::string> FindContentProblems(const ContentFiles& files);

}  // namespace bw::Core
