#pragma once
// The asset-download example's own UIManager (apart from the game's panel registry). At its
// first frame it asks how much of the label "remote" is still to download, downloads it while
// logging the percentage every 2 s of game time, and then fills its two lists from ItemList:
// each list shows its entries ten times over, one row (a copy of itemPref) per line.

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

namespace Orvik::Examples {

class UIItem;

/// The asset-download example's screen.
class UIManager : public engine::Component {
  public:
    engine::Ref<UIItem> itemPref;                          ///< The row template.
    engine::Ref<engine::Transform> normalScrollContent;    ///< Content of the normal list.
    engine::Ref<engine::Transform> onlyNameScrollContent;  ///< Content of the name-only list.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("itemPref", itemPref);
        v("normalScrollContent", normalScrollContent);
        v("onlyNameScrollContent", onlyNameScrollContent);
    }

    /// Starts the download routine.
    void OnFirstFrame() override;
    /// Nothing to do when the application quits.
    void OnQuit() override {}

    /// Ten rows per itemList entry under normalScrollContent, in list order, name text only.
    void LoadNormalItems();
    /// Ten rows per onlyNameItemList entry under onlyNameScrollContent, each loading its icon.
    void LoadOnlyNameItems();

  private:
    engine::Routine DownloadThenFill();
    // A copy of itemPref as row index of the list under content (none without a template).
    UIItem* MakeRow(const engine::Ref<engine::Transform>& content, int index);
};

}  // namespace Orvik::Examples
