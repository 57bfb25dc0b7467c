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
// tree, not a hash, keeps it so for keys that a hostile text has chosen to collide.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedMap : public std::vector<std::pair<const Key, T>, Allocator> {
 public:
  using Container = std::vector<std::pair<const Key, T>, Allocator>;
  using key_type = Key;
  using mapped_type = T;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using value_type = typename Container::value_type;
  // The library takes its key comparison from here; equal_to<> lets it look up by any text.
  using key_compare = std::equal_to<>;

  IndexedMap() = default;
  explicit IndexedMap(const Allocator& allocator) : Container(allocator) {}
  template <class It>
  IndexedMap(It first, It last, const Allocator& allocator = Allocator()) : Container(allocator) {
    insert(first, last);
  }
  IndexedMap(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
      : Container(allocator) {
    insert(members.begin(), members.end());
  }

  // A key that is there keeps its place and its value.
  template <class K>
  std::pair<iterator, bool> emplace(K&& key, T&& value) {
    if (const auto found = index.find(key); found != index.end()) return {At(found->second), false};
    Container::emplace_back(std::forward<K>(key), std::move(value));
    index.emplace(this->back().first, this->size() - 1);
    return {std::prev(this->end()), true};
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
    if (found == this->end()) throw std::out_of_range("key not found");
    return found->second;
  }
  template <class K>
  const T& at(const K& key) const {
    const auto found = find(key);
    if (found == this->end()) throw std::out_of_range("key not found");
    return found->second;
  }

  template <class K>
  iterator find(const K& key) {
    const auto found = index.find(key);
    return found == index.end() ? this->end() : At(found->second);
  }
  template <class K>
  const_iterator find(const K& key) const {
    const auto found = index.find(key);
    return found == index.end() ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(found->second);
  }

  template <class K>
  size_type count(const K& key) const {
    return index.find(key) == index.end() ? 0 : 1;
  }

  template <class K>
  size_type erase(const K& key) {
    const auto found = find(key);
    if (found == this->end()) return 0;
    erase(found);
    return 1;
  }
  iterator erase(iterator place) { return erase(place, std::next(place)); }
  // The keys are const, so the members after the gap are made again in place, as the library's map does.
  iterator erase(iterator first, iterator last) {
    if (first == last) return first;
    const auto gap = std::distance(first, last);
    const auto offset = std::distance(this->begin(), first);
    for (auto it = first; std::next(it, gap) != this->end(); ++it) {
      it->~value_type();
      new (&*it) value_type(std::move(*std::next(it, gap)));
    }
    Container::resize(this->size() - static_cast<size_type>(gap));
    Reindex();
    return this->begin() + offset;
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
    Container::clear();
    index.clear();
  }

 private:
  iterator At(size_type position) { return this->begin() + static_cast<std::ptrdiff_t>(position); }

  void Reindex() {
    index.clear();
    for (size_type i = 0; i < this->size(); ++i) index.emplace(Container::operator[](i).first, i);
  }

  std::map<Key, size_type, std::less<>> index;
};

}  // namespace engine
