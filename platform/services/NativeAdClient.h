#pragma once
// NativeAdClient: the simulated native-ad library of the AdMob network. A loader asks for one
// native ad of its unit; its answer (an ad or an error) comes through the loader's events. The
// caller fills its own layout from the ad's texts and textures and registers the scene object of
// each asset with the ad; the library counts touches on registered objects as touches on the ad
// (a test raises the loader's clicked event). The first successful registration is the ad's
// impression: the ad then raises paid once.
//
// Answers are scripted per ad unit (ScriptedAnswer), in code by tests or under "native" in the
// "AdMob" section of the services settings file:
//   "AdMob": {"native": {"default": {"load": {"mode": "Delayed", "delaySeconds": 1}},
//                        "units": {"ca-app-pub-0000000000000000/0000000002":
//                                  {"load": {"times": 2}, "refuse": ["Headline"],
//                                   "refuseImages": true, "revenueMicros": 1500}}}}
// ("refuse" lists the assets whose registration the library refuses, by the names of
// kNativeAssetNames). Without a "default" a load never answers (no fill). Every answer reaches
// the loader's subscribers on the main thread through the services hub's delivery.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/core/EnumNames.h"
#include "platform/services/AdmobClient.h"
#include "platform/services/ClientEvent.h"
#include "platform/services/ScriptedAnswer.h"

namespace engine::services {

class ServiceHub;

/// An asset of a native ad that a layout registers with the library.
enum class NativeAsset : int {
    Icon = 0,
    Headline = 1,
    AdChoicesLogo = 2,
    CallToAction = 3,
    Advertiser = 4,
    Body = 5,
    Store = 6,
    Price = 7,
};
/// Name table of NativeAsset.
inline constexpr EnumName<NativeAsset> kNativeAssetNames[] = {
    {"Icon", NativeAsset::Icon},
    {"Headline", NativeAsset::Headline},
    {"AdChoicesLogo", NativeAsset::AdChoicesLogo},
    {"CallToAction", NativeAsset::CallToAction},
    {"Advertiser", NativeAsset::Advertiser},
    {"Body", NativeAsset::Body},
    {"Store", NativeAsset::Store},
    {"Price", NativeAsset::Price}};
/// The name table of NativeAsset.
constexpr std::span<const EnumName<NativeAsset>> EnumNames(NativeAsset) {
    return kNativeAssetNames;
}

/// The scripted answers and contents of one native ad unit.
struct NativeUnitScript {
    ScriptedAnswer<ServiceError> load;         ///< A load: an ad, or the error.
    std::set<NativeAsset> refuse;              ///< Assets whose registration is refused.
    bool refuseImages = false;                 ///< The image list's registration is refused.
    long long revenueMicros = 1000;            ///< Paid value of the impression.
    std::string currencyCode = "USD";          ///< Its currency.
    std::string headline = "Townlet Friends";  ///< Headline text.
    std::string body = "Dress up a whole town of friends.";  ///< Body text.
    std::string callToAction = "Install";                    ///< Call-to-action text.
    std::string advertiser = "Orvik Games";                  ///< Advertiser text.
    std::string store = "Play Store";                        ///< Store text.
    std::string price = "Free";                              ///< Price text.
    std::string iconTexture = "Ads/NativeIcon";              ///< Icon texture name.
    std::string adChoicesTexture = "Ads/NativeAdChoices";    ///< Ad-choices logo texture.
};

/// A loaded native ad.
class NativeAd : public std::enable_shared_from_this<NativeAd> {
  public:
    /// Made by a loader's answer (always held by a shared handle).
    NativeAd(ServiceHub& hub, std::string unit, NativeUnitScript script);
    ClientEvent<const AdmobAdValue&> paid;  ///< The impression paid (once, at the first asset).

    /// The text of a text asset (Headline, CallToAction, Advertiser, Body, Store, Price; else "").
    std::string Text(NativeAsset asset) const;
    /// The icon's texture name.
    std::string IconTexture() const;
    /// The ad-choices logo's texture name.
    std::string AdChoicesTexture() const;
    /// Registers object as asset; false when refused (a destroyed ad refuses everything).
    bool RegisterAsset(NativeAsset asset, Ref<SceneObject> object);
    /// Registers objects as the ad's images; false when refused.
    bool RegisterImages(std::vector<Ref<SceneObject>> objects);
    /// The object registered as asset (none when not registered).
    Ref<SceneObject> Registered(NativeAsset asset) const;
    /// The objects registered as images.
    std::vector<Ref<SceneObject>> RegisteredImages() const;
    /// Destroys the ad: its registrations are dropped and later ones refused.
    void Destroy();
    /// True after Destroy.
    bool Destroyed() const;
    /// The unit it was loaded for.
    const std::string& Unit() const { return unit_; }

  private:
    void Impression();

    ServiceHub& hub_;
    std::string unit_;
    NativeUnitScript script_;
    mutable std::mutex mutex_;
    std::vector<std::pair<NativeAsset, Ref<SceneObject>>> assets_;
    std::vector<Ref<SceneObject>> images_;
    bool destroyed_ = false;
    bool paid_ = false;
};

/// A loader of native ads for one unit.
class NativeAdLoader : public std::enable_shared_from_this<NativeAdLoader> {
  public:
    /// Made by the client.
    NativeAdLoader(ServiceHub& hub, std::string unit) : hub_(hub), unit_(std::move(unit)) {}
    ClientEvent<const AdmobAdError&> failedToLoad;           ///< The load failed.
    ClientEvent<const std::shared_ptr<NativeAd>&> adLoaded;  ///< A native ad arrived.
    ClientEvent<> clicked;                                   ///< A registered asset was touched.
    /// Asks for one ad as the unit's script says (main thread; the answer may come several
    /// times, and keeps the loader alive until it has).
    void LoadAd();
    /// The unit it loads for.
    const std::string& Unit() const { return unit_; }

  private:
    ServiceHub& hub_;
    std::string unit_;
};

/// The simulated native-ad library of one services hub.
class NativeAdClient {
  public:
    /// The settings-file section it reads its "native" entry from, and its log name.
    static constexpr const char* kService = "AdMob";

    /// A client of hub; reads its entry of the settings file.
    explicit NativeAdClient(ServiceHub& hub);

    /// A loader for unit (kept alive by whoever holds it).
    std::shared_ptr<NativeAdLoader> MakeLoader(const std::string& unit);
    /// Loaders made so far.
    int LoadersMade() const;
    /// The script of unit: its own, else the default.
    NativeUnitScript Script(const std::string& unit);
    /// Gives unit its own script (before the load it should answer).
    void SetScript(const std::string& unit, NativeUnitScript script);
    /// The script of units without their own (until scripted, loads never answer).
    NativeUnitScript defaults;

  private:
    ServiceHub& hub_;
    mutable std::mutex mutex_;
    std::map<std::string, NativeUnitScript> scripts_;
    int loadersMade_ = 0;
};

}  // namespace engine::services
