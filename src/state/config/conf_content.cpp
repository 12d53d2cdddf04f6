/*
 * Compares and hashes cells by their type and their group, ignoring white space around the group.
 */
#include "state/config/conf_content.h"

#include "engine/core/strings.h"

namespace bw::Core {

bool CellEquatable::Equals(const CellEquatable& other) const {
  return CellType == other.CellType && Trim(CellGroup) == Trim(other.CellGroup);
}

bool CellEquatable::WeakEquals(const CellEquatable& other) const {
  // Works one way only: an `other` without a group matches a cell of its type in any group, but
  // not the reverse.
  return other.CellGroup.empty() ? CellType == other.CellType : Equals(other);
}

size_t CellEquatable::GetHashCode() const {
  // Trims as `Equals` does, since equal cells must have equal hashes.
  return std::hash<std::string_view>()(Trim(CellGroup)) ^ static_cast<size_t>(CellType);
}

}  // namespace bw::Core
