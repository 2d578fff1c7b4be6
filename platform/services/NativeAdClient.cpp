/*
 * Plays a native-ad library from scripts: a loader copies its unit's script when the load is asked
 * for, the answer builds an ad around that copy, and the ad's first accepted asset makes it raise
 * paid with the script's amount. Both answers travel through the hub, the load holding its loader
 * alive and the payment holding its ad only weakly. Each ad's mutex guards its registrations and
 * flags, the client's guards the script map and loader count, and neither is held while the hub
 * takes an answer.
 */
#include "platform/services/NativeAdClient.h"

#include <algorithm>

#include "platform/services/ServiceHub.h"

namespace engine::services {

namespace {

// Reads one unit's entry; a bad value is logged and keeps what the script had.
void ReadUnit(const Json& json, const std::string& where, NativeUnitScript& script) {
    if (!IsSettingObject(json, where))
        return;
    ReadSettingAnswer(json, "load", where, script.load);
    if (json.contains("refuse")) {
        const Json& refuse = json["refuse"];
        if (!refuse.is_array()) {
            Debug::LogError(where + ".refuse: expected a list of asset names");
        } else {
            // The list replaces the inherited one instead of adding to it: with Icon refused by
            // default, a unit listing only "Headline" accepts Icon again, and an empty list
            // refuses nothing. Unknown names are skipped one by one, so the good ones still count.
            script.refuse.clear();
            for (const Json& name : refuse) {
                std::optional<NativeAsset> asset;
                if (name.is_string())
                    asset = EnumFromName<NativeAsset>(name.get<std::string>());
                if (asset)
                    script.refuse.insert(*asset);
                else
                    Debug::LogError(where + ".refuse: unknown asset " + DumpJson(name));
            }
        }
    }
    ReadSettingFlag(json, "refuseImages", where, script.refuseImages);
    ReadSettingCount(json, "revenueMicros", where, script.revenueMicros);
    ReadSettingText(json, "headline", where, script.headline);
}

}  // namespace

NativeAd::NativeAd(ServiceHub& hub, std::string unit, NativeUnitScript script)
    : hub_(hub), unit_(std::move(unit)), script_(std::move(script)) {}

std::string NativeAd::Text(NativeAsset asset) const {
    switch (asset) {
        case NativeAsset::Headline:
            return script_.headline;
        case NativeAsset::CallToAction:
            return script_.callToAction;
        case NativeAsset::Advertiser:
            return script_.advertiser;
        case NativeAsset::Body:
            return script_.body;
        case NativeAsset::Store:
            return script_.store;
        case NativeAsset::Price:
            return script_.price;
        // These two are pictures, named by their own texture getters, so as text they are empty.
        case NativeAsset::Icon:
        case NativeAsset::AdChoicesLogo:
            break;
    }
    return {};
}

std::string NativeAd::IconTexture() const {
    return script_.iconTexture;
}

std::string NativeAd::AdChoicesTexture() const {
    return script_.adChoicesTexture;
}

bool NativeAd::RegisterAsset(NativeAsset asset, Ref<SceneObject> object) {
    {
        std::lock_guard lock(mutex_);
        if (destroyed_ || !object || script_.refuse.count(asset) > 0)
            return false;
        // Registering an asset again swaps its object, which keeps at most one entry per asset;
        // Registered relies on this when it returns the first match.
        auto it = std::find_if(assets_.begin(), assets_.end(),
                               [asset](const auto& entry) { return entry.first == asset; });
        if (it != assets_.end())
            it->second = object;
        else
            assets_.emplace_back(asset, object);
    }
    // Called after the lock's scope has closed, because Impression locks the same non-recursive
    // mutex.
    Impression();
    return true;
}

bool NativeAd::RegisterImages(std::vector<Ref<SceneObject>> objects) {
    std::lock_guard lock(mutex_);
    if (destroyed_ || script_.refuseImages)
        return false;
    // Replaces the whole list, and an empty one is accepted too. Images alone make no impression.
    images_ = std::move(objects);
    return true;
}

Ref<SceneObject> NativeAd::Registered(NativeAsset asset) const {
    std::lock_guard lock(mutex_);
    for (const auto& [registered, object] : assets_)
        if (registered == asset)
            return object;
    return {};
}

std::vector<Ref<SceneObject>> NativeAd::RegisteredImages() const {
    std::lock_guard lock(mutex_);
    return images_;
}

void NativeAd::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    assets_.clear();
    images_.clear();
}

bool NativeAd::Destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

void NativeAd::Impression() {
    {
        std::lock_guard lock(mutex_);
        // Tested and set under one lock, so two registrations racing each other still queue one
        // payment.
        if (paid_)
            return;
        paid_ = true;
    }
    // Registration runs inside a drain of the game's dispatcher; queueing for the delivery
    // straight away would take the delivery queue's lock under the dispatcher's (the opposite of
    // the order of a delivery that hands work to the dispatcher). An answer due at once arrives
    // at the next delivery instead. An ad nobody holds any more pays nobody.
    constexpr double kAtTheNextDelivery = 1e-9;
    const AdmobAdValue value{script_.revenueMicros, script_.currencyCode};
    hub_.Answer(
        {AnswerMode::Delayed, kAtTheNextDelivery}, NativeAdClient::kService, "NativePaid", [] {},
        [ad = weak_from_this(), value] {
            if (std::shared_ptr<NativeAd> live = ad.lock())
                live->paid.Raise(value);
        });
}

void NativeAdLoader::LoadAd() {
    // The script is copied at the request, so a SetScript made while the answer is pending affects
    // later loads only.
    const NativeUnitScript script = hub_.Client<NativeAdClient>().Script(unit_);
    std::optional<AdmobAdError> error;
    if (script.load.error)
        error = AdmobAdError{script.load.error->code, script.load.error->message};
    ServiceHub* hub = &hub_;
    // With times at 2 the callback runs twice, and each run of a successful load makes a separate
    // ad that can pay on its own.
    hub_.Answer(
        script.load.Timing(), NativeAdClient::kService, "LoadNative", [] {},
        [self = shared_from_this(), hub, script, error] {
            if (error) {
                self->failedToLoad.Raise(*error);
                return;
            }
            self->adLoaded.Raise(std::make_shared<NativeAd>(*hub, self->unit_, script));
        });
}

NativeAdClient::NativeAdClient(ServiceHub& hub) : hub_(hub) {
    // Set before the settings are read, since a scripted answer otherwise starts as Immediate; a
    // "default" entry that names no mode therefore still never answers.
    defaults.load.mode = AnswerMode::Never;
    const Json* section = hub.Settings(kService);
    if (!section || !section->contains("native"))
        return;
    const std::string where = ServiceHub::SettingsWhere(kService, "native");
    const Json& native = section->at("native");
    // Units start from the finished defaults: with a default load of Delayed and 1 second, a unit
    // giving only "times": 2 answers twice after 1 second.
    if (IsSettingObject(native, where))
        ReadUnitScripts(native, where, defaults, scripts_, ReadUnit);
}

std::shared_ptr<NativeAdLoader> NativeAdClient::MakeLoader(const std::string& unit) {
    std::lock_guard lock(mutex_);
    ++loadersMade_;
    return std::make_shared<NativeAdLoader>(hub_, unit);
}

int NativeAdClient::LoadersMade() const {
    std::lock_guard lock(mutex_);
    return loadersMade_;
}

NativeUnitScript NativeAdClient::Script(const std::string& unit) {
    std::lock_guard lock(mutex_);
    auto it = scripts_.find(unit);
    // Defaults are looked up at each call, so a later change to them reaches units without an
    // entry, but not units that already copied them.
    return it == scripts_.end() ? defaults : it->second;
}

void NativeAdClient::SetScript(const std::string& unit, NativeUnitScript script) {
    std::lock_guard lock(mutex_);
    // Replaces the unit's script whole, without merging the defaults: a fresh script whose load is
    // left alone answers at once.
    scripts_[unit] = std::move(script);
}

}  // namespace engine::services
