#pragma once
// ListSerializedDictionary<TKey, TValue>: a map the engine's serialiser can store, as two parallel
// lists `keys` and `values` (values[i] belongs to keys[i]). The map keeps insertion order.
//
// OnBeforeSerialize copies the map into the lists; OnAfterDeserialize rebuilds the map from them.
// The data layer calls both hooks itself: OnBeforeSerialize before writing, OnAfterDeserialize
// after reading or copying the lists, so an owner needs no step of its own. Rebuilding logs an
// error for lists of unequal length and keeps the pairs both lists have; a key that occurs twice
// keeps its first pair, logs an error and goes on.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Core.h"

namespace Orvik::Utilities {

/// An insertion-ordered map stored as two lists.
template <class TKey, class TValue>
class ListSerializedDictionary {
  public:
    using Pair = std::pair<TKey, TValue>;

    /// An empty map.
    ListSerializedDictionary() = default;
    /// A map of these pairs, in order, held by the lists too (a repeated key keeps its first).
    explicit ListSerializedDictionary(const std::vector<Pair>& pairs) {
        for (const Pair& p : pairs) {
            if (!TryAdd(p.first, p.second))
                continue;
            keys.push_back(p.first);
            values.push_back(p.second);
        }
    }
    /// The same from a braced list of pairs.
    ListSerializedDictionary(std::initializer_list<Pair> pairs)
        : ListSerializedDictionary(std::vector<Pair>(pairs)) {}

    /// Saved fields: the two lists.
    template <class V>
    void VisitFields(V& v) {
        v("keys", keys);
        v("values", values);
    }

    /// Copies the map into the lists, in the map's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const Pair& p : entries_) {
            keys.push_back(p.first);
            values.push_back(p.second);
        }
    }
    /// Rebuilds the map from the lists (see the header comment for bad lists).
    void OnAfterDeserialize() {
        Clear();
        if (keys.size() != values.size()) {
            engine::Debug::LogError(
                "Tried to deserialize a SerializableDictionary, but the amount of keys (" +
                std::to_string(keys.size()) + ") does not match the number of values (" +
                std::to_string(values.size()) + ") which indicates that something went wrong");
        }
        const std::size_t count = keys.size() < values.size() ? keys.size() : values.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!TryAdd(keys[i], values[i])) {
                engine::Debug::LogError(
                    "Tried to deserialize a SerializableDictionary, but the key" +
                    KeyText(keys[i]) + " at index " + std::to_string(i) +
                    " occurs more than once; the first pair " + "is kept");
            }
        }
    }

    /// Number of pairs.
    int Count() const { return static_cast<int>(entries_.size()); }
    /// True when key is present.
    bool ContainsKey(const TKey& key) const { return index_.count(key) > 0; }
    /// Adds a pair; throws std::invalid_argument when key is already present.
    void Add(const TKey& key, const TValue& value) {
        if (!TryAdd(key, value))
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    /// Adds a pair unless key is present; false when it was.
    bool TryAdd(const TKey& key, const TValue& value) {
        if (ContainsKey(key))
            return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, value);
        return true;
    }
    /// The value of key, or null (valid until the map changes).
    TValue* Find(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    /// The value of key, or null (valid until the map changes).
    const TValue* Find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    /// Copies the value of key into value; false (value untouched) when absent.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (found)
            value = *found;
        return found != nullptr;
    }
    /// The value of key; throws std::out_of_range when absent.
    const TValue& At(const TKey& key) const {
        if (const TValue* found = Find(key))
            return *found;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }
    /// The value of key, added with a default value when absent.
    TValue& operator[](const TKey& key) {
        if (TValue* found = Find(key))
            return *found;
        TryAdd(key, TValue{});
        return entries_.back().second;
    }
    /// Removes key's pair; false when absent.
    bool Remove(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return false;
        const std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index_)
            if (i > at)
                --i;
        return true;
    }
    /// Removes every pair (the lists are left as they are).
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    /// The keys in order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const Pair& p : entries_)
            out.push_back(p.first);
        return out;
    }
    /// The values in order.
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const Pair& p : entries_)
            out.push_back(p.second);
        return out;
    }
    /// Iteration over the pairs in order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    std::vector<TKey> keys;      ///< Stored keys (filled by OnBeforeSerialize or the loader).
    std::vector<TValue> values;  ///< Stored values; values[i] belongs to keys[i].

  private:
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string>) {
            return " (" + std::string(key) + ")";
        } else if constexpr (std::is_arithmetic_v<TKey>) {
            return " (" + std::to_string(key) + ")";
        } else {
            (void)key;
            return "";
        }
    }

    std::vector<Pair> entries_;
    std::map<TKey, std::size_t> index_;
};

}  // namespace Orvik::Utilities
