// A small map that keeps its keys in the order they were added (a removed key's place
// goes; a key added later goes to the end). The framework's keyed lists, pools and
// registries are short, so lookups are linear.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace framework {

template <class K, class V>
class InsertionMap {
public:
    using Entry = std::pair<K, V>;

    V* Find(const K& key) {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // The entry for key, added at the end (default value) when missing.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // Sets the value; a new key goes to the end, an existing one keeps its place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    bool Remove(const K& key) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Entry& At(size_t i) { return entries_[i]; }
    const Entry& At(size_t i) const { return entries_[i]; }
    std::vector<K> Keys() const {
        std::vector<K> out;
        for (auto& e : entries_) out.push_back(e.first);
        return out;
    }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace framework
