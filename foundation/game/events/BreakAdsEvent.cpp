/*
 * Publishes the break-advertisement commands through one helper. Subscribers are given a copy, so
 * a handler that raises another command changes the shared record but not the one being delivered.
 */
#include "foundation/game/events/BreakAdsEvent.h"

#include "platform/events/EventBus.h"

BreakAdsEvent BreakAdsEvent::e;

namespace {
void RaiseType(BreakAdsEventType type) {
    BreakAdsEvent::e.EventType = type;
    engine::EventBus<BreakAdsEvent>::Raise(BreakAdsEvent(BreakAdsEvent::e));
}
}  // namespace

void BreakAdsEvent::StartInvokeBreakAds() {
    RaiseType(BreakAdsEventType::StartInvokeBreakAds);
}
void BreakAdsEvent::StopInvokeBreakAds() {
    RaiseType(BreakAdsEventType::StopInvokeBreakAds);
}
void BreakAdsEvent::ResetInvokeBreakAds() {
    RaiseType(BreakAdsEventType::ResetInvokeBreakAds);
}
