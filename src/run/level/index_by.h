// Turns a list of records, or of pointers to records, into a table by one of their members.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ordered_map.h"

namespace bw::Game {

// Keeps their order. Throws when two have the same key.
template <class Row, class Key, class Owner>
OrderedMap<Key, Row> IndexBy(const std::vector<Row>& rows, Key Owner::* key) {
  OrderedMap<Key, Row> table;
  for (const Row& row : rows) table.Add(std::invoke(key, row), row);
  return table;
}

}  // namespace bw::Game
