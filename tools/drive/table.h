// A table whose rows are spread over many files, one a feature. A file adds its rows by defining a constant:
//
//   const Rows<Scene> ShopScenes{{"shop", OpenShop}, {"shop_chest", OpenChest}};
//
// Files come in no particular order, so whoever reads the table sorts it.
#pragma once

#include <initializer_list>
#include <vector>

namespace bw::drive {

template <class Row>
class Rows {
 public:
  Rows(std::initializer_list<Row> rows) { Table().insert(Table().end(), rows); }

  static std::vector<Row> All() { return Table(); }

 private:
  static std::vector<Row>& Table() {
    static std::vector<Row> table;
    return table;
  }
};

}  // namespace bw::drive
