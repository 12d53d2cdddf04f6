/*
 * Reads numbers into groups in the order of EnumValues; duplicates collapse, and numbers that
 * match no group are dropped.
 */
#include "net/packs/expansion_records.h"

#include "engine/json/serialize.h"

namespace bw::Core {

void ExpansionConvertor::Read(const JsonIn& in, std::vector<ResourceGroup>& groups) {
  const auto numbers = ReadAs<std::set<int>>(in);
  groups = EnumValues<ResourceGroup>();
  std::erase_if(groups, [&](ResourceGroup group) { return !numbers.contains(static_cast<int>(group)); });
}

}  // namespace bw::Core
