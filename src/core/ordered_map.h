#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace game {

// A map that iterates in insertion order, for a handful of entries where that
// order means something (the rows of a menu, which entry a search finds first).
// Lookups walk the entries, which beats hashing at this size. Clearing keeps
// the storage, so refilling does not allocate. It has the find/emplace/iteration
// surface of the standard maps, so the Extensions dictionary helpers work on it.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  const_iterator find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }

  // Like the standard maps: an existing key keeps its value.
  std::pair<iterator, bool> emplace(const K& key, const V& value) {
    if (auto it = find(key); it != entries_.end()) return {it, false};
    entries_.emplace_back(key, value);
    return {std::prev(entries_.end()), true};
  }

  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<value_type> entries_;
};

}  // namespace game
