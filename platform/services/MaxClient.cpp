/*
 * Simulates loading, showing and closing ads from per-unit scripts, and reports the results
 * through the events of the ad's format. A successful load marks its format and unit as ready,
 * Show uses that mark up and records the ad as on screen, and Close clears the record and raises
 * any reward and the hidden event. These methods work on a copy of the unit's script and give the
 * hub closures with their own data. The private state is guarded by a non-recursive mutex, so it
 * must be released before calling Script, Load or the hub.
 */
#include "platform/services/MaxClient.h"

#include "platform/core/Core.h"
#include "platform/services/ServiceHub.h"

namespace engine::services {

namespace {

// These names differ from kMaxAdFormatNames: Interstitial is "INTER" here. They fill
// MaxAdInfo::AdFormat and end the hub's operation names, as in "LoadINTER".
const char* FormatName(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::AppOpen:
            return "APPOPEN";
        case MaxAdFormat::Banner:
            return "BANNER";
        case MaxAdFormat::Interstitial:
            return "INTER";
        case MaxAdFormat::MRec:
            return "MREC";
        case MaxAdFormat::Rewarded:
            return "REWARDED";
    }
    return "UNKNOWN";
}

MaxErrorInfo ToMaxError(const ServiceError& error) {
    return MaxErrorInfo{error.code, error.message, error.message};
}

// Reads one unit's entry; a bad value is logged and keeps what the script had.
void ReadUnit(const Json& json, const std::string& where, MaxUnitScript& script) {
    // The script arrives already filled, so an absent key keeps its earlier value. The reward
    // label and amount are not read here and can only be changed in code.
    if (!IsSettingObject(json, where))
        return;
    ReadSettingAnswer(json, "load", where, script.load);
    ReadSettingAnswer(json, "show", where, script.show);
    ReadSettingAnswer(json, "close", where, script.close);
    ReadSettingFlag(json, "rewarded", where, script.rewarded);
    ReadSettingAmount(json, "revenue", where, script.revenue);
    ReadSettingText(json, "networkName", where, script.networkName);
}

}  // namespace

MaxClient::MaxClient(ServiceHub& hub) : hub_(hub) {
    // Set ahead of the early return and the settings read, so that it holds without a section and
    // a "default" entry can still replace it.
    defaults.load.mode = AnswerMode::Never;
    const Json* section = hub.Settings(kService);
    if (!section)
        return;
    const std::string where = ServiceHub::SettingsWhere(kService, "");
    ReadSettingAnswer(*section, "initialize", where, initialize);
    ReadSettingText(*section, "countryCode", where, countryCode);
    ReadUnitScripts(*section, where, defaults, scripts_, ReadUnit);
}

void MaxClient::SetSdkKey(std::string key) {
    std::lock_guard lock(mutex_);
    sdkKey_ = std::move(key);
}

std::string MaxClient::SdkKey() const {
    std::lock_guard lock(mutex_);
    return sdkKey_;
}

void MaxClient::Initialize() {
    {
        std::lock_guard lock(mutex_);
        ++initializeCalls_;
    }
    const bool ok = !initialize.error.has_value();
    hub_.Answer(
        initialize.Timing(), kService, "Initialize",
        [this, ok] {
            std::lock_guard lock(mutex_);
            // Success sticks: after one good initialise, a later failing one still raises
            // Initialized with false, but IsInitialized stays true.
            initializedOk_ = initializedOk_ || ok;
        },
        [this, ok] { initialized_.Raise(ok); });
}

bool MaxClient::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initializedOk_;
}

int MaxClient::InitializeCalls() const {
    std::lock_guard lock(mutex_);
    return initializeCalls_;
}

std::string MaxClient::CountryCode() const {
    std::lock_guard lock(mutex_);
    return countryCode;
}

MaxUnitScript& MaxClient::Script(const std::string& unit) {
    std::lock_guard lock(mutex_);
    auto it = scripts_.find(unit);
    // The first use copies the defaults, so changing them afterwards does not reach this unit. The
    // returned reference survives later insertions because std::map does not move its entries.
    if (it == scripts_.end())
        it = scripts_.emplace(unit, defaults).first;
    return it->second;
}

MaxAdInfo MaxClient::Info(MaxAdFormat format, const std::string& unit, const MaxUnitScript& script,
                          const std::string& placement) const {
    MaxAdInfo info;
    info.NetworkName = script.networkName;
    info.AdUnitIdentifier = unit;
    info.AdFormat = FormatName(format);
    info.Revenue = script.revenue;
    info.RevenuePrecision = "exact";
    info.Placement = placement;
    return info;
}

bool MaxClient::IsReady(MaxAdFormat format, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    return ready_.count({static_cast<int>(format), unit}) > 0;
}

int MaxClient::LoadCalls(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    // Looked up with find because operator[] would insert a zero entry and cannot be used in a
    // const method.
    auto it = loadCalls_.find(unit);
    return it == loadCalls_.end() ? 0 : it->second;
}

int MaxClient::ShowCalls(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    auto it = showCalls_.find(unit);
    return it == showCalls_.end() ? 0 : it->second;
}

void MaxClient::Load(MaxAdFormat format, const std::string& unit) {
    // Copied before the lock is taken, since Script locks the same mutex. Later edits to the
    // script affect the next load, not this one.
    const MaxUnitScript script = Script(unit);
    {
        std::lock_guard lock(mutex_);
        ++loadCalls_[unit];
    }
    const MaxAdInfo info = Info(format, unit, script, "");
    const std::optional<ServiceError> error = script.load.error;
    // Points into the client's own event array, so the client must outlive every answer still
    // pending.
    MaxFormatEvents* events = &Events(format);
    hub_.Answer(
        script.load.Timing(), kService, std::string("Load") + FormatName(format),
        [this, format, unit, ok = !error.has_value()] {
            // A failed load leaves an ad that was already ready in place.
            if (!ok)
                return;
            std::lock_guard lock(mutex_);
            // A set holds one mark per format and unit, so two successful loads in a row still
            // allow only one show.
            ready_.insert({static_cast<int>(format), unit});
            auto view = views_.find(unit);
            if (view != views_.end())
                view->second.loaded = true;
        },
        [events, unit, info, error] {
            // Raised without the lock and after the arrival step, so a subscriber to loaded finds
            // the unit ready and may call Show directly.
            if (error)
                events->loadFailed.Raise(unit, ToMaxError(*error));
            else
                events->loaded.Raise(unit, info);
        });
}

void MaxClient::Show(MaxAdFormat format, const std::string& unit, const std::string& placement) {
    const MaxUnitScript script = Script(unit);
    MaxFormatEvents* events = &Events(format);
    const MaxAdInfo info = Info(format, unit, script, placement);
    bool had = false;
    {
        std::lock_guard lock(mutex_);
        ++showCalls_[unit];
        // The erase both tests for a ready ad and uses it up, even when the scripted show then
        // fails; another show needs a new load.
        had = ready_.erase({static_cast<int>(format), unit}) > 0;
    }
    // A scripted error takes precedence over the -24 for a missing ad. Either failure goes out
    // through Post, without the show's scripted timing.
    if (!had || script.show.error) {
        const MaxErrorInfo error = script.show.error ? ToMaxError(*script.show.error)
                                                     : MaxErrorInfo{-24, "No ad ready to show", ""};
        hub_.Post(kService, std::string("Show") + FormatName(format),
                  [events, unit, error, info] { events->displayFailed.Raise(unit, error, info); });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Recorded during the call, not when the answer arrives, so Close works even while the
        // displayed event is still pending.
        onScreen_ = std::make_pair(format, unit);
        onScreenPlacement_ = placement;
    }
    hub_.Answer(
        script.show.Timing(), kService, std::string("Show") + FormatName(format), [] {},
        [events, unit, info] {
            events->displayed.Raise(unit, info);
            events->revenuePaid.Raise(unit, info);
        });
}

std::optional<std::pair<MaxAdFormat, std::string>> MaxClient::OnScreen() const {
    std::lock_guard lock(mutex_);
    return onScreen_;
}

std::string MaxClient::OnScreenPlacement() const {
    std::lock_guard lock(mutex_);
    // Close leaves the old placement text behind, so the on-screen record decides whether it still
    // counts.
    return onScreen_ ? onScreenPlacement_ : std::string();
}

std::vector<std::string> MaxClient::ViewUnits() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> units;
    for (const auto& [unit, view] : views_)
        units.push_back(unit);
    return units;
}

void MaxClient::Close(bool earned) {
    std::optional<std::pair<MaxAdFormat, std::string>> shown;
    std::string placement;
    {
        std::lock_guard lock(mutex_);
        shown = onScreen_;
        placement = onScreenPlacement_;
        // Cleared before the hidden event is raised, so its subscribers can show the next ad, and
        // a second Close returns early without raising anything.
        onScreen_.reset();
    }
    if (!shown)
        return;
    const MaxAdFormat format = shown->first;
    const std::string unit = shown->second;
    const MaxUnitScript script = Script(unit);
    const MaxAdInfo info = Info(format, unit, script, placement);
    MaxFormatEvents* events = &Events(format);
    // All three conditions must hold: closing an interstitial with earned set to true raises only
    // hidden.
    const bool pays = earned && format == MaxAdFormat::Rewarded && script.rewarded;
    const MaxRewardInfo reward{script.rewardLabel, script.rewardAmount};
    hub_.Answer(
        script.close.Timing(), kService, std::string("Close") + FormatName(format), [] {},
        [events, unit, info, pays, reward] {
            // The reward comes first, so a subscriber to hidden can already know whether it was
            // earned.
            if (pays)
                events->rewardReceived.Raise(unit, reward, info);
            events->hidden.Raise(unit, info);
        });
}

void MaxClient::CreateBanner(const std::string& unit, MaxAdViewPosition position, bool adaptive,
                             const float background[4]) {
    {
        std::lock_guard lock(mutex_);
        MaxAdView view;
        view.format = MaxAdFormat::Banner;
        view.position = position;
        view.adaptive = adaptive;
        // The caller must pass at least four floats; they are copied, so the array need not
        // outlive the call.
        for (int i = 0; i < 4; ++i)
            view.background[i] = background[i];
        // Creating the same unit again replaces its view, which puts shown and loaded back to
        // false.
        views_[unit] = view;
    }
    // Runs after the view is stored, so that even an answer arriving at once finds it and sets
    // loaded, and after the lock is released, because Load takes it again.
    Load(MaxAdFormat::Banner, unit);
}

void MaxClient::CreateMRec(const std::string& unit, MaxAdViewPosition position,
                           std::optional<Vector2> point) {
    {
        std::lock_guard lock(mutex_);
        MaxAdView view;
        view.format = MaxAdFormat::MRec;
        view.position = position;
        view.point = point;
        views_[unit] = view;
    }
    Load(MaxAdFormat::MRec, unit);
}

bool MaxClient::SetViewShown(const std::string& unit, bool shown) {
    std::lock_guard lock(mutex_);
    auto it = views_.find(unit);
    if (it == views_.end())
        return false;
    // Independent of loaded: a view can be switched to shown before its ad arrives.
    it->second.shown = shown;
    return true;
}

std::optional<MaxAdView> MaxClient::View(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    auto it = views_.find(unit);
    if (it == views_.end())
        return std::nullopt;
    // The caller gets a copy, so changing it does not alter the stored view.
    return it->second;
}

}  // namespace engine::services
