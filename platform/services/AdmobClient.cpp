/*
 * Plays the part of an ad service by answering from scripts kept per ad unit, filled from the
 * hub's settings or copied from the defaults. Each request looks up its unit's script, fixes the
 * outcome at once and gives the hub callbacks that deliver it. A full-screen ad goes through Load,
 * Show and Close: Show remembers the ad and its reward callback, and Close takes both back to
 * finish. Banners are owned by the caller and tracked here through weak references.
 */
#include "platform/services/AdmobClient.h"

#include "platform/core/Core.h"
#include "platform/services/MobileAdsSettings.h"
#include "platform/services/ServiceHub.h"

namespace engine::services {

namespace {

// Completes the call name passed to the hub, so a rewarded load is named "LoadRewarded".
const char* FormatName(AdmobFormat format) {
    switch (format) {
        case AdmobFormat::AppOpen:
            return "AppOpen";
        case AdmobFormat::Interstitial:
            return "Interstitial";
        case AdmobFormat::Rewarded:
            return "Rewarded";
    }
    return "Unknown";
}

AdmobAdError ToAdmobError(const ServiceError& error) {
    return AdmobAdError{error.code, error.message};
}

// Reads one unit's entry; a bad value is logged and keeps what the script had.
void ReadUnit(const Json& json, const std::string& where, AdmobUnitScript& script) {
    if (!IsSettingObject(json, where))
        return;
    ReadSettingAnswer(json, "load", where, script.load);
    ReadSettingAnswer(json, "show", where, script.show);
    ReadSettingFlag(json, "loadAnswersNeither", where, script.loadAnswersNeither);
    ReadSettingCount(json, "revenueMicros", where, script.revenueMicros);
}

}  // namespace

std::string AdmobAdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message;
}

// Show sets shown_ and nothing here clears it, so an ad can be put on screen once; a further Show
// raises failedToShow.
bool AdmobAd::CanShowAd() const {
    std::lock_guard lock(mutex_);
    return !shown_ && !destroyed_;
}

void AdmobAd::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
}

bool AdmobAd::Destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

AdmobClient::AdmobClient(ServiceHub& hub) : hub_(hub) {
    // Set ahead of the early return, so it also holds when the hub has no settings for this
    // service.
    defaults.load.mode = AnswerMode::Never;
    const Json* section = hub.Settings(kService);
    if (!section)
        return;
    const std::string where = ServiceHub::SettingsWhere(kService, "");
    ReadSettingAnswer(*section, "initialize", where, initialize);
    if (section->contains("adapters") && section->at("adapters").is_object()) {
        // Configured adapters replace the existing ones instead of merging with them. Entries that
        // are not strings are dropped, so an empty object leaves no adapters.
        adapters.clear();
        for (auto it = section->at("adapters").begin(); it != section->at("adapters").end(); ++it)
            if (it.value().is_string())
                adapters[it.key()] = it.value().get<std::string>();
    }
    ReadUnitScripts(*section, where, defaults, scripts_, ReadUnit);
}

void AdmobClient::SetRaiseAdEventsOnMainThread(bool value) {
    MobileAdsSettings::SetRaiseAdEventsOnMainThread(value);
}

void AdmobClient::SetIosAppPauseOnBackground(bool value) {
    pauseOnBackground_ = value;
}

// A scripted error still calls done, but with a default Status. The status is copied now, so later
// changes to adapters do not affect an answer already under way.
void AdmobClient::Initialize(std::function<void(const Status&)> done) {
    Status status;
    if (!initialize.error)
        status = adapters;
    hub_.Answer(
        initialize.Timing(), kService, "Initialize", [] {},
        [done, status] {
            if (done)
                done(status);
        });
}

// The first use of a unit copies the defaults into its own script, so changing defaults afterwards
// does not reach that unit.
AdmobUnitScript& AdmobClient::Script(const std::string& unit) {
    auto it = scripts_.find(unit);
    if (it == scripts_.end())
        it = scripts_.emplace(unit, defaults).first;
    return it->second;
}

// Load and LoadBanner share this count, and they raise it before the outcome is known, so failed
// loads count too.
int AdmobClient::LoadCalls(const std::string& unit) const {
    auto it = loadCalls_.find(unit);
    return it == loadCalls_.end() ? 0 : it->second;
}

void AdmobClient::Load(AdmobFormat format, const std::string& unit, LoadCallback done) {
    // A copy, so edits to the script after this call leave this load's outcome alone.
    const AdmobUnitScript script = Script(unit);
    ++loadCalls_[unit];
    std::optional<AdmobAdError> error;
    if (script.load.error)
        error = ToAdmobError(*script.load.error);
    const bool neither = script.loadAnswersNeither;
    hub_.Answer(
        script.load.Timing(), kService, std::string("Load") + FormatName(format), [] {},
        [format, unit, error, neither, done] {
            if (!done)
                return;
            // This case wins over a scripted error and passes neither an ad nor an error, so
            // callers must not take a missing error to mean success.
            if (neither)
                done(nullptr, std::nullopt);
            else if (error)
                done(nullptr, error);
            else
                done(std::make_shared<AdmobAd>(format, unit), std::nullopt);
        });
}

void AdmobClient::Show(const std::shared_ptr<AdmobAd>& ad,
                       std::function<void(const AdmobReward&)> onReward) {
    if (!ad)
        return;
    const AdmobUnitScript script = Script(ad->Unit());
    // A scripted error takes precedence over the built-in code 3. This path returns before shown_
    // or the on-screen ad is touched, so an ad refused by its script can be tried again.
    if (!ad->CanShowAd() || script.show.error) {
        const AdmobAdError error = script.show.error ? ToAdmobError(*script.show.error)
                                                     : AdmobAdError{3, "The ad can not be shown"};
        hub_.Post(kService, "Show", [ad, error] { ad->failedToShow.Raise(error); });
        return;
    }
    {
        std::lock_guard lock(ad->mutex_);
        ad->shown_ = true;
    }
    // Held until Close; another successful Show before then replaces both the ad and its reward
    // callback.
    onScreen_ = ad;
    onScreenReward_ = std::move(onReward);
    const AdmobAdValue value{script.revenueMicros, script.currencyCode};
    hub_.Answer(
        script.show.Timing(), kService, "Show", [] {},
        [ad, value] {
            ad->opened.Raise();
            ad->paid.Raise(value);
            ad->impressionRecorded.Raise();
        });
}

void AdmobClient::Close(bool earned) {
    // Both members are emptied before anything is posted, so a second Close finds no ad and does
    // nothing. The explicit resets matter because a moved-from std::function has no specified
    // content.
    std::shared_ptr<AdmobAd> ad = std::move(onScreen_);
    std::function<void(const AdmobReward&)> reward = std::move(onScreenReward_);
    onScreen_.reset();
    onScreenReward_ = nullptr;
    if (!ad)
        return;
    // The reward is read from the script at closing time, so it can still be changed while the ad
    // is on screen.
    const AdmobReward granted = Script(ad->Unit()).reward;
    const bool pays = earned && ad->Format() == AdmobFormat::Rewarded && reward;
    hub_.Post(kService, "Close", [ad, reward, granted, pays] {
        // The reward is paid before closed is raised, so closed handlers can already see its
        // effect.
        if (pays)
            reward(granted);
        ad->closed.Raise();
    });
}

std::shared_ptr<AdmobBannerView> AdmobClient::CreateBanner(const std::string& unit) {
    ++bannersCreated_;
    auto view = std::make_shared<AdmobBannerView>(unit);
    banners_.push_back(view);
    return view;
}

std::vector<std::shared_ptr<AdmobBannerView>> AdmobClient::BannerViews() const {
    std::vector<std::shared_ptr<AdmobBannerView>> live;
    // Views that have expired or are marked destroyed are left out of the result, but their
    // entries stay in banners_.
    for (const auto& weak : banners_)
        if (auto view = weak.lock(); view && !view->destroyed)
            live.push_back(std::move(view));
    return live;
}

void AdmobClient::LoadBanner(const std::shared_ptr<AdmobBannerView>& view) {
    if (!view)
        return;
    const AdmobUnitScript script = Script(view->Unit());
    ++loadCalls_[view->Unit()];
    std::optional<AdmobAdError> error;
    if (script.load.error)
        error = ToAdmobError(*script.load.error);
    // The first callback marks the view filled and the second raises the event. A failed load
    // leaves filled_ as it was, so an earlier fill is kept.
    hub_.Answer(
        script.load.Timing(), kService, "LoadBanner",
        [view, ok = !error.has_value()] {
            if (ok)
                view->filled_ = true;
        },
        [view, error] {
            if (error)
                view->loadFailed.Raise(*error);
            else
                view->loaded.Raise();
        });
}

}  // namespace engine::services
