#pragma once
// BreakAdsEvent: starts, stops or resets the break-advertisement countdown. A raiser writes its
// fields into the shared record `e` and publishes a copy on the event bus.

/// The kinds of break-advertisement events.
enum class BreakAdsEventType : int {
    StartInvokeBreakAds = 0,
    StopInvokeBreakAds = 1,
    ResetInvokeBreakAds = 2
};

/// The break-advertisement event record.
struct BreakAdsEvent {
    BreakAdsEventType EventType = BreakAdsEventType::StartInvokeBreakAds;

    BreakAdsEvent() = default;
    /// A record with all its fields.
    explicit BreakAdsEvent(BreakAdsEventType eventType) : EventType(eventType) {}

    /// The shared record the raisers write into.
    static BreakAdsEvent e;

    /// Raises StartInvokeBreakAds.
    static void StartInvokeBreakAds();
    /// Raises StopInvokeBreakAds.
    static void StopInvokeBreakAds();
    /// Raises ResetInvokeBreakAds.
    static void ResetInvokeBreakAds();
};
