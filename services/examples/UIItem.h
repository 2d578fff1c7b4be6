#pragma once
// UIItem: one row of the asset-download example's lists: a name text and an icon. A row filled
// from an OnlyNameDataItem loads its icon by address and keeps the load's handle; when the row
// goes inactive it releases every valid handle it holds.

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

namespace Orvik::Examples {

struct OnlyNameDataItem;

/// One row of the example's lists.
class UIItem : public engine::Component {
  public:
    engine::Ref<engine::Text> itemName;  ///< The name text.
    engine::Ref<engine::Image> icon;     ///< The icon.
    /// Handle of an icon load (none is made by the example; released when valid).
    engine::AssetHandle<engine::Sprite> iconLoadHandle;
    /// Handle of the icon load that SetData(OnlyNameDataItem) started.
    engine::AssetHandle<engine::Sprite> onlyNameIconLoadHandle;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("itemName", itemName);
        v("icon", icon);
    }

    /// Sets the name text only (the icon is not used).
    void SetData(const std::string& name, const engine::Ref<engine::Sprite>& itemIcon);
    /// Sets the name and loads the icon by address into icon.
    void SetData(const OnlyNameDataItem& data);

    /// Logs the step, releases every valid handle, then logs the name text element.
    void OnDeactivate() override;
};

}  // namespace Orvik::Examples
