#pragma once
// AssetLoaderService: loads assets by address and keeps, per (key type, asset type) pair, the
// handle of each key's first successful load for the whole run (never released). A failed load
// logs "Load Failed: <key>" and is not cached, so the next request loads again. Requests made
// before the first load of a key completes each start their own load; the first to succeed is
// kept. A completion callback added to a handle that has already completed runs at once, with
// the same asset.
//
// A cached handle whose asset is gone (the engine that loaded it has ended) counts as uncached.

#include <map>

#include "foundation/framework/AssetReference.h"
#include "foundation/framework/ProjectSingleton.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

namespace Tessik {

/// The cached load handles of one (key type, asset type) pair.
template <class TKey, class TValue>
class AssetLoaderHandler : public ProjectSingleton<AssetLoaderHandler<TKey, TValue>> {
  public:
    /// Key to the handle of its first successful load.
    std::map<TKey, engine::AssetHandle<TValue>> loadHandles;
};

/// Loading by address with a per-key cache (static).
class AssetLoaderService {
  public:
    /// The handle of key's TValue asset: the cached one, else a new load. Register a completion
    /// callback on it and take the asset there.
    template <class TKey, class TValue>
    static engine::AssetHandle<TValue> LoadAssetAsync(const TKey& key);
};

template <class TKey, class TValue>
engine::AssetHandle<TValue> AssetLoaderService::LoadAssetAsync(const TKey& key) {
    using Handler = AssetLoaderHandler<TKey, TValue>;
    auto& handles = Handler::Instance().loadHandles;
    if (auto it = handles.find(key); it != handles.end()) {
        if (it->second.Result())
            return it->second;
        handles.erase(it);  // its asset went with an earlier engine
    }
    engine::AssetHandle<TValue> handle =
        engine::AddressedAssets::LoadAssetAsync<TValue>(AssetAddress(key));
    handle.Completed([key](const engine::AssetHandle<TValue>& done) {
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Debug::LogError("Load Failed: " + AssetAddress(key));
            return;
        }
        Handler::Instance().loadHandles.emplace(key, done);  // an earlier success stays
    });
    return handle;
}

}  // namespace Tessik
