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

// The files of a flat folder, as the game reads those of a soft update: by name, decoded to UTF-8. The archive that
// they came from is left out. Throws, naming the file, when one cannot be read or decoded.
ContentFiles ReadContentFolder(const std::filesystem::path& folder);

// While the program's statics are made; the answer is only for a constant to hold.
bool RegisterContentRules(ContentRules rules);

// One line for each problem of the content that `files` would make, put in place of the shipped files of their names.
// Safe off the main thread while nothing is mounted or unmounted.
std::vector<std::string> FindContentProblems(const ContentFiles& files);

}  // namespace bw::Core
