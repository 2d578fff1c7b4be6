#pragma once
// MaxClient: the simulated AppLovin MAX mediation library. It keeps the loaded ad of every ad unit
// and raises per-format events carrying the unit id; its answers are scripted (ScriptedAnswer)
// per unit, in code by tests or in the "AppLovinMax" section of the services settings file:
//   "AppLovinMax": {"countryCode": "VN", "initialize": {"error": {"code": 1, "message": "x"}},
//                   "units": {"5123456789abcdef": {"load": {"mode": "WorkerThread", "times": 2},
//                                                  "show": {}, "close": {"times": 2},
//                                                  "rewarded": true,
//                                                  "revenue": 0.0015}},
//                   "default": {"load": {"mode": "Delayed", "delaySeconds": 1}}}
// A unit without its own entry uses "default"; without a "default" a load never answers (no
// fill), so a game without the section shows no ads. Every event reaches its subscribers on the
// main thread through the services hub's delivery, whatever thread the answer arrived on.
//
// A load fills the unit (or fails with the scripted error); a show of a full-screen ad raises
// displayed and revenue paid, or display failed; the ad then stays on screen until Close, which
// raises reward received (rewarded units scripted to pay, when asked to) and hidden. Banners and
// medium rectangles load by themselves when their view is created.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/math/Vector2.h"
#include "platform/services/ClientEvent.h"
#include "platform/services/ScriptedAnswer.h"

namespace engine::services {

class ServiceHub;

/// An ad format of the mediation library.
enum class MaxAdFormat : int { AppOpen = 0, Banner = 1, Interstitial = 2, MRec = 3, Rewarded = 4 };
/// Name table of MaxAdFormat.
inline constexpr EnumName<MaxAdFormat> kMaxAdFormatNames[] = {
    {"AppOpen", MaxAdFormat::AppOpen},
    {"Banner", MaxAdFormat::Banner},
    {"Interstitial", MaxAdFormat::Interstitial},
    {"MRec", MaxAdFormat::MRec},
    {"Rewarded", MaxAdFormat::Rewarded}};
/// The name table of MaxAdFormat.
constexpr std::span<const EnumName<MaxAdFormat>> EnumNames(MaxAdFormat) {
    return kMaxAdFormatNames;
}

/// The nine named screen positions of an ad view.
enum class MaxAdViewPosition : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    Centered = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};
/// Name table of MaxAdViewPosition.
inline constexpr EnumName<MaxAdViewPosition> kMaxAdViewPositionNames[] = {
    {"TopLeft", MaxAdViewPosition::TopLeft},
    {"TopCenter", MaxAdViewPosition::TopCenter},
    {"TopRight", MaxAdViewPosition::TopRight},
    {"CenterLeft", MaxAdViewPosition::CenterLeft},
    {"Centered", MaxAdViewPosition::Centered},
    {"CenterRight", MaxAdViewPosition::CenterRight},
    {"BottomLeft", MaxAdViewPosition::BottomLeft},
    {"BottomCenter", MaxAdViewPosition::BottomCenter},
    {"BottomRight", MaxAdViewPosition::BottomRight}};
/// The name table of MaxAdViewPosition.
constexpr std::span<const EnumName<MaxAdViewPosition>> EnumNames(MaxAdViewPosition) {
    return kMaxAdViewPositionNames;
}

/// The library's error record.
struct MaxErrorInfo {
    int Code = 0;                   ///< Error code.
    std::string Message;            ///< Message.
    std::string AdLoadFailureInfo;  ///< Load-failure detail.
};

/// The library's information on an ad.
struct MaxAdInfo {
    std::string NetworkName;       ///< The network that filled it.
    std::string AdUnitIdentifier;  ///< Its unit.
    std::string AdFormat;          ///< Its format's name.
    double Revenue = 0;            ///< Revenue of its impression.
    std::string RevenuePrecision;  ///< Precision label of Revenue.
    std::string Placement;         ///< The placement it was shown under.
};

/// The library's reward record.
struct MaxRewardInfo {
    std::string Label;     ///< What is granted.
    long long Amount = 0;  ///< How much.
};

/// The events of one ad format.
struct MaxFormatEvents {
    ClientEvent<const std::string&, const MaxAdInfo&> loaded;         ///< An ad loaded.
    ClientEvent<const std::string&, const MaxErrorInfo&> loadFailed;  ///< A load failed.
    ClientEvent<const std::string&, const MaxAdInfo&> displayed;      ///< Full-screen shown.
    ClientEvent<const std::string&, const MaxErrorInfo&, const MaxAdInfo&>
        displayFailed;                                              ///< A show failed.
    ClientEvent<const std::string&, const MaxAdInfo&> clicked;      ///< The user clicked.
    ClientEvent<const std::string&, const MaxAdInfo&> revenuePaid;  ///< An impression paid.
    ClientEvent<const std::string&, const MaxAdInfo&> hidden;       ///< Full-screen closed.
    ClientEvent<const std::string&, const MaxAdInfo&> expanded;     ///< A view expanded.
    ClientEvent<const std::string&, const MaxAdInfo&> collapsed;    ///< A view collapsed.
    ClientEvent<const std::string&, const MaxRewardInfo&, const MaxAdInfo&>
        rewardReceived;  ///< A reward earned.
};

/// The scripted answers of one ad unit.
struct MaxUnitScript {
    ScriptedAnswer<ServiceError> load;  ///< A load: fills, or fails with the error.
    ScriptedAnswer<ServiceError> show;  ///< A show: displayed, or display failed with the error.
    /// A close of the shown ad: its reward (when earned) and hidden, as often as scripted.
    ScriptedAnswer<ServiceError> close;
    bool rewarded = true;                  ///< A rewarded ad pays when closed after being earned.
    double revenue = 0.001;                ///< Revenue of one impression.
    std::string networkName = "AppLovin";  ///< The network that fills.
    std::string rewardLabel = "coin";      ///< The reward's label.
    long long rewardAmount = 1;            ///< The reward's amount.
};

/// A created banner or medium rectangle.
struct MaxAdView {
    MaxAdFormat format = MaxAdFormat::Banner;                   ///< Banner or MRec.
    MaxAdViewPosition position = MaxAdViewPosition::TopCenter;  ///< Named position.
    std::optional<Vector2> point;        ///< A custom point instead of the named position.
    bool adaptive = false;               ///< Adaptive banner.
    float background[4] = {0, 0, 0, 0};  ///< Background colour (r, g, b, a).
    bool shown = false;                  ///< Shown on screen.
    bool loaded = false;                 ///< Holds an ad.
};

/// The simulated AppLovin MAX library of one services hub.
class MaxClient {
  public:
    /// The settings-file section and log name.
    static constexpr const char* kService = "AppLovinMax";

    /// A client of hub; reads its section of the settings file.
    explicit MaxClient(ServiceHub& hub);

    /// Sets the SDK key handed over at initialise.
    void SetSdkKey(std::string key);
    /// The SDK key set last.
    std::string SdkKey() const;
    /// The initialised event: true when the library started.
    ClientEvent<bool>& Initialized() { return initialized_; }
    /// Starts the library; answers through Initialized.
    void Initialize();
    /// True after a successful initialise arrived.
    bool IsInitialized() const;
    /// How often Initialize was called.
    int InitializeCalls() const;
    /// The user's country code ("US" unless scripted).
    std::string CountryCode() const;

    /// The events of format.
    MaxFormatEvents& Events(MaxAdFormat format) { return events_[static_cast<int>(format)]; }

    /// True when unit holds a loaded full-screen ad of format.
    bool IsReady(MaxAdFormat format, const std::string& unit) const;
    /// Loads an ad of format into unit as scripted.
    void Load(MaxAdFormat format, const std::string& unit);
    /// Loads made so far, per unit.
    int LoadCalls(const std::string& unit) const;
    /// Shows unit's ad of format under placement; it stays on screen until Close.
    void Show(MaxAdFormat format, const std::string& unit, const std::string& placement);
    /// The full-screen ad on screen: its format and unit, if any.
    std::optional<std::pair<MaxAdFormat, std::string>> OnScreen() const;
    /// The placement the ad on screen was shown under ("" when none is on screen).
    std::string OnScreenPlacement() const;
    /// Closes the ad on screen; earned: a rewarded unit scripted to pay raises its reward first.
    void Close(bool earned);
    /// Shows made so far, per unit.
    int ShowCalls(const std::string& unit) const;

    /// Creates unit's banner at position (the library then loads it).
    void CreateBanner(const std::string& unit, MaxAdViewPosition position, bool adaptive,
                      const float background[4]);
    /// Creates unit's medium rectangle at position, or at point when given.
    void CreateMRec(const std::string& unit, MaxAdViewPosition position,
                    std::optional<Vector2> point);
    /// Shows or hides unit's view (no view: nothing, false).
    bool SetViewShown(const std::string& unit, bool shown);
    /// The view of unit, if created.
    std::optional<MaxAdView> View(const std::string& unit) const;
    /// The units of every created view, in unit order.
    std::vector<std::string> ViewUnits() const;

    /// The script of unit (made from the default on first use); change it before the request.
    MaxUnitScript& Script(const std::string& unit);
    /// The script of units without their own (until scripted, loads never answer).
    MaxUnitScript defaults;
    /// The initialise answer.
    ScriptedAnswer<ServiceError> initialize;
    /// The country code CountryCode reports.
    std::string countryCode = "US";

  private:
    MaxAdInfo Info(MaxAdFormat format, const std::string& unit, const MaxUnitScript& script,
                   const std::string& placement) const;

    ServiceHub& hub_;
    mutable std::mutex mutex_;  // what arrive steps may touch from a worker
    std::string sdkKey_;
    bool initializedOk_ = false;
    int initializeCalls_ = 0;
    std::set<std::pair<int, std::string>> ready_;
    std::map<std::string, int> loadCalls_;
    std::map<std::string, int> showCalls_;
    std::map<std::string, MaxUnitScript> scripts_;
    std::map<std::string, MaxAdView> views_;
    std::optional<std::pair<MaxAdFormat, std::string>> onScreen_;
    std::string onScreenPlacement_;
    ClientEvent<bool> initialized_;
    MaxFormatEvents events_[5];
};

}  // namespace engine::services
