#pragma once
// AssetReference: a designer's reference to an asset loadable by address. Two references to the
// same address are the same key of the asset loader, so they share one cached load.

#include <string>

namespace Tessik {

/// A reference to an asset by its address.
class AssetReference {
  public:
    AssetReference() = default;
    /// A reference to address.
    explicit AssetReference(std::string address) : address(std::move(address)) {}

    /// The asset's address (empty: no asset).
    std::string address;

    /// True when it names an asset.
    bool RuntimeKeyIsValid() const { return !address.empty(); }
    /// The text form used in log lines: the address.
    const std::string& ToString() const { return address; }

    bool operator==(const AssetReference& other) const { return address == other.address; }
    bool operator<(const AssetReference& other) const { return address < other.address; }

    template <class V>
    void VisitFields(V& v) {
        v("address", address);
    }
};

/// The address of a loader key (a text key is its own address).
inline const std::string& AssetAddress(const std::string& key) {
    return key;
}
/// The address of a loader key.
inline const std::string& AssetAddress(const AssetReference& key) {
    return key.address;
}

}  // namespace Tessik
