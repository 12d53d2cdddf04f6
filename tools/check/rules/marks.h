// The marks of where a Japanese line may break: where they stand in a text, and how the text files write them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "check/content.h"
#include "state/locale/language_source.h"

namespace bw::check {

// Every text of `language`, whose code is `code`, as it shows.
void CheckBreakMarks(Content& content, const std::string& code, const Core::LanguageSource& language);

// The text files as they are written, texts/<code>/*.json under `folder`: a mark that no one can see in them is a
// fault, as they write each one \u200b. One line for each, naming the file and the key.
std::vector<std::string> FindRawBreakMarks(const std::filesystem::path& folder);

// Every text of the written file `json`, one a line after its key, with each mark shown as MarkSign.
inline constexpr std::string_view MarkSign = "|";
std::string ShowBreakMarks(std::string_view json);

}  // namespace bw::check
