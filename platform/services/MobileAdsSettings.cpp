/*
 * Both methods reach one flag through the current hub on each call, so a value set under one hub
 * is not seen under another, where the flag starts as true.
 */
#include "platform/services/MobileAdsSettings.h"

#include <atomic>

#include "platform/services/ServiceHub.h"

namespace engine::services {

namespace {

// The simulated AdMob client's settings, one per hub.
struct MobileAdsState {
    explicit MobileAdsState(ServiceHub&) {}
    std::atomic<bool> raiseOnMainThread{true};
};

}  // namespace

void MobileAdsSettings::SetRaiseAdEventsOnMainThread(bool value) {
    ServiceHub::Current().Client<MobileAdsState>().raiseOnMainThread = value;
}

bool MobileAdsSettings::RaiseAdEventsOnMainThread() {
    return ServiceHub::Current().Client<MobileAdsState>().raiseOnMainThread;
}

}  // namespace engine::services
