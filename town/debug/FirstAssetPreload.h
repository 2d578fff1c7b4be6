#pragma once
// FirstAssetPreload: asks the asset loader for a sprite at its first frame, so that the load
// handle is cached before anything needs the sprite. The load's result is not used here.

#include "foundation/framework/AssetReference.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// Preloads a sprite by address.
class FirstAssetPreload : public engine::Component {
  public:
    void OnFirstFrame() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("assetReference", assetReference);
    }

  private:
    Tessik::AssetReference assetReference;
};
