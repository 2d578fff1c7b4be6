/*
 * Starts the sprite load at the first frame without waiting for it; an unset reference ends in a
 * warning before the loader is asked.
 */
#include "town/debug/FirstAssetPreload.h"

#include "foundation/framework/AssetLoaderService.h"
#include "platform/ui/Ui.h"

void FirstAssetPreload::OnFirstFrame() {
    if (!assetReference.RuntimeKeyIsValid()) {
        engine::Debug::LogWarning("FirstAssetPreload: '" + GetSceneObject().Name() +
                                  "' has no assetReference");
        return;
    }
    Tessik::AssetLoaderService::LoadAssetAsync<Tessik::AssetReference, engine::Sprite>(
        assetReference);
}
