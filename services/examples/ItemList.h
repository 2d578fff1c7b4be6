#pragma once
// The asset-download example's data: ItemList, a settings asset ("ItemList" in the resources
// folder, JSON copy "ItemList.json"), with the items the example lists. DataItem and
// OnlyNameDataItem are its entries; an OnlyNameDataItem loads its icon by address
// ("Items/<name>.png", downloaded content). Asset references are kept as addresses.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"
#include "services/framework/utilities/singleton/SavedSingletonAsset.h"

namespace Orvik::Examples {

/// An item with its icon and asset.
struct DataItem {
    std::string name;                  ///< The item's name.
    engine::Ref<engine::Sprite> icon;  ///< Its icon.
    std::string item;                  ///< Address of its asset.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("name", name);
        v("icon", icon);
        v("item", item);
    }
};

/// An item known by name only; its icon is loaded by address.
struct OnlyNameDataItem {
    std::string name;  ///< The item's name.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("name", name);
    }

    /// Starts loading the sprite at "Items/<name>.png"; onLoaded gets it when the load succeeds.
    engine::AssetHandle<engine::Sprite> LoadIcon(
        std::function<void(engine::Ref<engine::Sprite>)> onLoaded) const;
};

/// The example's item lists.
class ItemList : public Orvik::Utilities::Singleton::SavedSingletonAsset<ItemList> {
  public:
    std::string json;                                ///< Address of a text asset.
    std::vector<DataItem> itemList;                  ///< The normal items.
    std::vector<OnlyNameDataItem> onlyNameItemList;  ///< The items known by name.
    std::vector<std::string> itemList2;              ///< Created empty.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("json", json);
        v("itemList", itemList);
        v("onlyNameItemList", onlyNameItemList);
        v("itemList2", itemList2);
    }

    /// "ItemList.json".
    std::string FileName() override { return "ItemList.json"; }
    /// The data-loading step: empty.
    void LoadData() {}
};

}  // namespace Orvik::Examples
