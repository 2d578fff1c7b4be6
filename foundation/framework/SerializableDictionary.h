#pragma once
// SerializableDictionary<K, V>: a map saved as the list `dicts` of {Key, Value} entries in
// insertion order (JSON: {"dicts": [{"Key": ..., "Value": ...}, ...]}), with a hash-map cache for
// lookups that is rebuilt from the list when it is stale or when the two counts differ.
//
// Keys compare by value for numbers, enumerations and text, by identity for engine::Ref. Values
// are copied in and out: an object value (engine::Ref, Tessik::Shared) is a handle, so the entry
// and the cache share the object. A missing key gives V{}: 0, the enumeration value 0, false, a
// none handle or a zero vector.
//
// The list is the only saved state. Whatever visits the fields (the serialiser populating it, an
// Instantiate copy, a scene load) may replace the list, so every visit marks the cache stale.
// Main thread only.

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tessik {

/// An insertion-ordered map stored as a list of entries.
template <class K, class V>
class SerializableDictionary {
  public:
    /// One entry of the saved list.
    struct Dict {
        K Key{};
        V Value{};
        template <class Vis>
        void VisitFields(Vis& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    /// The entries in insertion order: the saved state (designers and the serialiser fill it).
    std::vector<Dict> dicts;

    /// An empty map whose cache is stale.
    SerializableDictionary() = default;

    /// Saved fields: the entry list.
    template <class Vis>
    void VisitFields(Vis& v) {
        v("dicts", dicts);
        _isCacheDirty = true;
    }

    /// The value of key; V{} when the key is absent.
    V GetValueByKey(const K& key) {
        EnsureCache();
        auto it = _runtimeDict.find(key);
        return it == _runtimeDict.end() ? V{} : it->second;
    }

    /// Sets the value of a present key (its first entry and the cache); an absent key is added
    /// only when addIfNotExist.
    void SetValueByKey(const K& key, const V& value, bool addIfNotExist = false) {
        EnsureCache();
        auto it = _runtimeDict.find(key);
        if (it == _runtimeDict.end()) {
            if (addIfNotExist)
                Add(key, value);
            return;
        }
        for (Dict& d : dicts) {
            if (d.Key == key) {
                d.Value = value;
                break;
            }
        }
        it->second = value;
    }

    /// Appends the entry unless the key is present (an existing value is never overwritten).
    void Add(const K& key, const V& value) {
        if (Contains(key))
            return;
        dicts.push_back(Dict{key, value});
        _runtimeDict[key] = value;
    }

    /// Removes that very entry (identity: an element of `dicts`) and marks the cache stale.
    void Remove(const Dict& dict) {
        for (std::size_t i = 0; i < dicts.size(); ++i) {
            if (&dicts[i] == &dict) {
                dicts.erase(dicts.begin() + static_cast<std::ptrdiff_t>(i));
                _isCacheDirty = true;
                return;
            }
        }
    }

    /// Removes every entry of key (last to first) and the key's cache slot.
    void RemoveByKey(const K& key) {
        for (std::size_t i = dicts.size(); i-- > 0;) {
            if (dicts[i].Key == key)
                dicts.erase(dicts.begin() + static_cast<std::ptrdiff_t>(i));
        }
        _runtimeDict.erase(key);
    }

    /// True when the key is present.
    bool Contains(const K& key) {
        EnsureCache();
        return _runtimeDict.count(key) > 0;
    }

    /// Empties the list and the cache; the cache is fresh afterwards.
    void Clear() {
        dicts.clear();
        _runtimeDict.clear();
        _isCacheDirty = false;
    }

    /// Replaces the list with new entries copied from other's, in order (object values shared).
    void CloneFrom(const SerializableDictionary& other) {
        std::vector<Dict> copy;
        copy.reserve(other.dicts.size());
        for (const Dict& d : other.dicts)
            copy.push_back(Dict{d.Key, d.Value});
        dicts = std::move(copy);
        _isCacheDirty = true;
    }

    /// Rebuilds the cache when stale or when its count differs from the list's (the first entry
    /// of a repeated key wins).
    void EnsureCache() {
        if (!_isCacheDirty && _runtimeDict.size() == dicts.size())
            return;
        _runtimeDict.clear();
        for (const Dict& d : dicts)
            _runtimeDict.try_emplace(d.Key, d.Value);
        _isCacheDirty = false;
    }

  private:
    std::unordered_map<K, V> _runtimeDict;
    bool _isCacheDirty = true;
};

}  // namespace Tessik
