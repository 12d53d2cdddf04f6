// A map that iterates in insertion order. It searches a vector, which suits the game's tables of a few dozen entries.
// As with a vector, adding or erasing an entry invalidates references to the others.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/format.h"

namespace bw {

template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  auto find(const Key& key) { return std::find_if(begin(), end(), HasKey(key)); }
  auto find(const Key& key) const { return std::find_if(begin(), end(), HasKey(key)); }
  bool contains(const Key& key) const { return find(key) != end(); }
  bool erase(const Key& key) { return std::erase_if(_entries, HasKey(key)) > 0; }

  // The value, or null when the key is absent.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto entry = find(key);
    return entry == end() ? nullptr : &entry->second;
  }

  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map: " + KeyText(key));
  }

  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value{}).second;
  }

  // Throws when the key is already there.
  Value& Add(Key key, Value value) {
    if (contains(key)) throw std::invalid_argument("The key is already in the map: " + KeyText(key));
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  static auto HasKey(const Key& key) {
    return [&key](const value_type& entry) { return entry.first == key; };
  }
  static std::string KeyText([[maybe_unused]] const Key& key) {
    if constexpr (requires { ToText(key); }) return ToText(key);
    return "?";
  }

  std::vector<value_type> _entries;
};

}  // namespace bw
