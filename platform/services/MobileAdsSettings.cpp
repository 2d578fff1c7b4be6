#include "platform/services/MobileAdsSettings.h"

#include <atomic>

namespace engine::services {

namespace {
std::atomic<bool>& RaiseOnMainThread() {
    static std::atomic<bool> value{true};
    return value;
}
}  // namespace

void MobileAdsSettings::SetRaiseAdEventsOnMainThread(bool value) {
    RaiseOnMainThread() = value;
}

bool MobileAdsSettings::RaiseAdEventsOnMainThread() {
    return RaiseOnMainThread();
}

}  // namespace engine::services
