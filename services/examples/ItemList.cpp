/*
 * Starts the icon load of a name-only item, giving the caller the handle at once and the sprite
 * later through a callback.
 */
#include "services/examples/ItemList.h"

namespace Orvik::Examples {

engine::AssetHandle<engine::Sprite> OnlyNameDataItem::LoadIcon(
    std::function<void(engine::Ref<engine::Sprite>)> onLoaded) const {
    auto handle = engine::AddressedAssets::LoadAssetAsync<engine::Sprite>("Items/" + name + ".png");
    handle.Completed(
        [onLoaded = std::move(onLoaded)](const engine::AssetHandle<engine::Sprite>& done) {
            // A failed load, or an empty callback, delivers nothing; the handle still needs
            // releasing.
            if (done.Status() == engine::AsyncOperationStatus::Succeeded && onLoaded)
                onLoaded(done.Result());
        });
    return handle;
}

}  // namespace Orvik::Examples
