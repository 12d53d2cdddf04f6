#include "net/soft_update/content_check.h"

namespace bw::Core {
namespace {

ContentRules& Registered() {
  static ContentRules rules = nullptr;
  return rules;
}

}  // namespace

bool RegisterContentRules(ContentRules rules) {
  Registered() = rules;
  return true;
}

std::vector<std::string> FindContentProblems(const ContentFiles& files) {
  if (!Registered()) return {"this build holds no content check"};
  return Registered()(files);
}

}  // namespace bw::Core
