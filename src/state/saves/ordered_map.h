#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gridwright {

// A hash map that iterates in the order its keys were first added. The saved stores use it so that
// a town is written, read and rebuilt in the order it was built, on every machine alike.
//
// As with a vector, adding or erasing invalidates iterators and pointers to values. Erasing takes
// linear time, everything else constant time. Never change a key through an iterator.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) {
    for (const auto& [key, value] : initial) Set(key, value);
  }

  // The value under `key`, or null.
  Value* Find(const Key& key) {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
  const Value* Find(const Key& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
  bool Contains(const Key& key) const { return positions.contains(key); }

  // The value under `key`; a missing key is added last, with a default value.
  Value& operator[](const Key& key) {
    const auto [position, isNew] = positions.try_emplace(key, entries.size());
    if (isNew) entries.emplace_back(key, Value{});
    return entries[position->second].second;
  }

  // Adds or replaces. A replaced entry keeps its place in the order.
  void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }

  // Returns whether there was such an entry.
  bool Erase(const Key& key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return false;
    const std::size_t erased = found->second;
    positions.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(erased));
    for (std::size_t i = erased; i < entries.size(); ++i) positions[entries[i].first] = i;
    return true;
  }

  void Clear() {
    entries.clear();
    positions.clear();
  }

  // Equal maps hold equal entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

  // NOLINTBEGIN(readability-identifier-naming): the names that ranges and loops look for.
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  // NOLINTEND(readability-identifier-naming)

 private:
  std::vector<Entry> entries;
  std::unordered_map<Key, std::size_t, Hash> positions;
};

}  // namespace gridwright
