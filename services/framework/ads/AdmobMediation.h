#pragma once
// AdmobMediation: the AdMob back-end. For now a stand-in (see StandInMediation): it starts and
// serves nothing.

#include "services/framework/ads/StandInMediation.h"

namespace Orvik::Ads {

/// The AdMob back-end (stand-in).
class AdmobMediation : public StandInMediation {
  public:
    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        AdsMediation::VisitFields(v);
    }

  protected:
    const char* NetworkName() const override { return "AdMob"; }
};

}  // namespace Orvik::Ads
