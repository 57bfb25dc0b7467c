#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// The members of a JSON object in the order they came, found by key through a sorted index rather than a
// search along the list, so that reading an object of n members costs n log n and not n squared. It serves
// nlohmann::basic_json as its object type, in place of the library's own ordered map, which searches. A
// tree, not a hash, keeps it so for keys that a hostile text has chosen to collide. The list is its own, and
// every change goes through the index: it offers what the library asks of an object and nothing that puts a
// member where the index does not look.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedMap {
  using Container = std::vector<std::pair<const Key, T>, Allocator>;

 public:
  using key_type = Key;
  using mapped_type = T;
  using value_type = typename Container::value_type;
  using allocator_type = Allocator;
  using size_type = typename Container::size_type;
  using difference_type = typename Container::difference_type;
  using reference = typename Container::reference;
  using const_reference = typename Container::const_reference;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  // The library takes its key comparison from here; equal_to<> lets it look up by any text.
  using key_compare = std::equal_to<>;

  IndexedMap() = default;
  explicit IndexedMap(const Allocator& allocator) : members(allocator) {}
  template <class It>
  IndexedMap(It first, It last, const Allocator& allocator = Allocator()) : members(allocator) {
    insert(first, last);
  }
  IndexedMap(std::initializer_list<value_type> list, const Allocator& allocator = Allocator())
      : members(allocator) {
    insert(list.begin(), list.end());
  }

  iterator begin() noexcept { return members.begin(); }
  iterator end() noexcept { return members.end(); }
  const_iterator begin() const noexcept { return members.begin(); }
  const_iterator end() const noexcept { return members.end(); }
  const_iterator cbegin() const noexcept { return members.cbegin(); }
  const_iterator cend() const noexcept { return members.cend(); }
  bool empty() const noexcept { return members.empty(); }
  size_type size() const noexcept { return members.size(); }
  size_type max_size() const noexcept { return members.max_size(); }

  // A key that is there keeps its place and its value.
  template <class K>
  std::pair<iterator, bool> emplace(K&& key, T&& value) {
    if (const auto found = index.find(key); found != index.end()) return {At(found->second), false};
    members.emplace_back(std::forward<K>(key), std::move(value));
    index.emplace(members.back().first, members.size() - 1);
    return {std::prev(end()), true};
  }

  template <class K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T()).first->second;
  }
  template <class K>
  const T& operator[](const K& key) const {
    return at(key);
  }

  template <class K>
  T& at(const K& key) {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("key not found");
    return found->second;
  }
  template <class K>
  const T& at(const K& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("key not found");
    return found->second;
  }

  template <class K>
  iterator find(const K& key) {
    const auto found = index.find(key);
    return found == index.end() ? end() : At(found->second);
  }
  template <class K>
  const_iterator find(const K& key) const {
    const auto found = index.find(key);
    return found == index.end() ? end() : begin() + static_cast<difference_type>(found->second);
  }

  template <class K>
  size_type count(const K& key) const {
    return index.find(key) == index.end() ? 0 : 1;
  }

  template <class K>
  size_type erase(const K& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  iterator erase(iterator place) { return erase(place, std::next(place)); }
  // The keys are const, so the members after the gap are made again in place, as the library's map does.
  iterator erase(iterator first, iterator last) {
    if (first == last) return first;
    const auto gap = std::distance(first, last);
    const auto offset = std::distance(begin(), first);
    for (auto it = first; std::next(it, gap) != end(); ++it) {
      it->~value_type();
      new (&*it) value_type(std::move(*std::next(it, gap)));
    }
    members.resize(members.size() - static_cast<size_type>(gap));
    Reindex();
    return begin() + offset;
  }

  std::pair<iterator, bool> insert(value_type&& member) {
    return emplace(member.first, std::move(member.second));
  }
  std::pair<iterator, bool> insert(const value_type& member) {
    return emplace(member.first, T(member.second));
  }
  template <class It>
    requires std::input_iterator<It>
  void insert(It first, It last) {
    for (; first != last; ++first) insert(*first);
  }

  void clear() noexcept {
    members.clear();
    index.clear();
  }

  // In the order of the members, as JSON values compare.
  friend bool operator==(const IndexedMap& a, const IndexedMap& b) { return a.members == b.members; }
  friend auto operator<=>(const IndexedMap& a, const IndexedMap& b) { return a.members <=> b.members; }

 private:
  iterator At(size_type position) { return begin() + static_cast<difference_type>(position); }

  void Reindex() {
    index.clear();
    for (size_type i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
  }

  Container members;
  std::map<Key, size_type, std::less<>> index;
};

}  // namespace engine
