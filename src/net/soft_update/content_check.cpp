#include "net/soft_update/content_check.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "net/http/text_decoding.h"

namespace bw::Core {
namespace {

namespace fs = std::filesystem;

ContentRules& Registered() {
  static ContentRules rules = nullptr;
  return rules;
}

}  // namespace

ContentFiles ReadContentFolder(const fs::path& folder) {
  ContentFiles texts;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".zip") continue;
    try {
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      if (!file && !file.eof()) throw std::runtime_error("it cannot be read");
      texts[entry.path().stem()] = DecodeText(bytes);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", entry.path().filename().string(), error.what()));
    }
  }
  return texts;
}

bool RegisterContentRules(ContentRules rules) {
  Registered() = rules;
  return true;
}

std::vector<std::string> FindContentProblems(const ContentFiles& files) {
  if (!Registered()) return {"this build holds no content check"};
  return Registered()(files);
}

}  // namespace bw::Core
