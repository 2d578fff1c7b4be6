#pragma once
// AdOverlay: what the simulated ad libraries show. While a full-screen ad of the MAX or AdMob
// client is on screen it draws a top-most canvas naming network, format and placement with a
// countdown; when the countdown ends a close button "AdCloseButton" appears, and pressing it closes
// the ad through the client as earned (so a rewarded ad pays only after its countdown). A shown,
// loaded banner is a strip: a MAX banner at its position, an AdMob banner at the bottom. The
// overlay reads the clients each frame and keeps no state outside its own object.

#include <string>

#include "platform/core/Core.h"

namespace Orvik::Ads {

/// The on-screen picture of simulated ads.
class AdOverlay : public engine::Component {
  public:
    /// Seconds a full-screen ad shows before it can be closed.
    float countdownSeconds = 5;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("countdownSeconds", countdownSeconds);
    }

    /// The overlay of the loaded scenes; creates "AdOverlay" when none lives.
    static AdOverlay* Ensure();

    /// Follows the clients: builds, updates or removes the full-screen canvas and the banners.
    void OnFrame() override;
    /// Removes what it drew.
    void OnDestroyed() override;

    /// Seconds left on the countdown of the shown ad (0 when it can be closed or none is shown).
    float SecondsLeft() const { return shown_.empty() ? 0 : remaining_; }
    /// Closes the shown ad as earned when its countdown ended (the close button's action).
    void CloseShown();

  private:
    void Build(const std::string& network, const std::string& format, const std::string& placement);
    void UpdateBanners();
    void Clear();

    std::string shown_;  // "<network>/<format>/<unit>" of the ad drawn, "" for none
    bool shownIsMax_ = false;
    float remaining_ = 0;
    engine::Ref<engine::SceneObject> canvas_;
    engine::Ref<engine::SceneObject> countdown_;
    engine::Ref<engine::SceneObject> close_;
    engine::Ref<engine::SceneObject> banners_;
    std::string bannerKey_;
};

}  // namespace Orvik::Ads
