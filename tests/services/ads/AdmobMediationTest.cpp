// The AdMob back-end over the simulated AdMob client: load answers per format, the one held ad
// per format, the app-open lifetime, revenue, the banner view, rewards, MRecs, the quit order and
// native ads rendered into their view.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/AdmobMediation.h"
#include "services/framework/ads/MySimpleNativeAdView.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using namespace Orvik::Ads;
using engine::services::AdmobAdValue;
using engine::services::AdmobClient;
using engine::services::AnswerMode;
using engine::services::NativeUnitScript;
using engine::services::ServiceError;
using engine::services::ServiceHub;

const std::string kUnit = "ca-app-pub-0000000000000000/0000000001";
const std::string kOther = "ca-app-pub-0000000000000000/0000000002";

// Keeps a journal of callbacks as "format:event:unit" strings, so a test can compare both which
// events came and in what order. The tests script the simulated client, call Start, run the
// mediation's load routines by stepping time, and then read the journal and the log.
class AdmobMediationTest : public engine::testing::EngineTest {
  protected:
    AdmobClient& Client() { return ServiceHub::Current().Client<AdmobClient>(); }
    // Brings up an initialized mediation with an empty journal. The callbacks are connected before
    // the first step, so nothing raised during the start is missed; the journal is then cleared so
    // that tests see only their own events. Native and MRec slots are not recorded here.
    void Start() {
        admob_ = engine::SceneObject::Create("Admob")->AddComponent<AdmobMediation>();
        // The mediation reads the time through this function, so a test ages an ad by moving now_
        // instead of stepping through hours.
        admob_->localClock = [this] { return now_; };
        auto record = [this](const std::string& format, AdEventCallbacks& r) {
            r._onAdLoadedEvent += [this, format](const std::string& u) {
                events_.push_back(format + ":Loaded:" + u);
            };
            r._onAdLoadFailedEvent += [this, format](const std::string& u, const AdErrorInfo& e) {
                events_.push_back(format + ":LoadFailed:" + u + ":" + std::to_string(e.Code) + ":" +
                                  e.Message);
            };
            r._onAdDisplayedEvent += [this, format](const std::string& u) {
                events_.push_back(format + ":Displayed:" + u);
            };
            r._onAdClosedEvent += [this, format](const std::string& u) {
                events_.push_back(format + ":Closed:" + u);
            };
            r._onAdImpressionEvent += [this, format](const std::string& u, const AdRevenueInfo&) {
                events_.push_back(format + ":Impression:" + u);
            };
            r._onAdReceivedRewardEvent += [this, format](const std::string& u, const AdReward& w) {
                events_.push_back(format + ":Reward:" + u + ":" + w.Label);
            };
        };
        record("AppOpen", admob_->AppOpenCallbacks());
        record("Banner", admob_->BannerCallbacks());
        record("Inter", admob_->InterCallbacks());
        record("Rewarded", admob_->RewardedAdCallbacks());
        StepSeconds(0.2);
        ASSERT_TRUE(admob_->IsInitialized());
        events_.clear();
    }
    // Makes the client answer loads of this unit at once and, with no error scripted, with an ad.
    void Fill(const std::string& unit) { Client().Script(unit).load.mode = AnswerMode::Immediate; }

    // Null until Start, or the test itself, has created the component.
    AdmobMediation* admob_ = nullptr;
    std::vector<std::string> events_;
    std::chrono::system_clock::time_point now_{std::chrono::hours(1000)};
};

TEST_F(AdmobMediationTest, AStartHandsOverTheFlagsAndLogsEachAdapter) {
    Start();
    EXPECT_TRUE(log_->Contains("AdmobMediation: Adapter GADMobileAds is Ready"));
    EXPECT_TRUE(log_->Contains("AdmobMediation: Google Mobile Ads initialization complete."));
    EXPECT_TRUE(engine::services::MobileAdsSettings::RaiseAdEventsOnMainThread());
}

// The error must be scripted before the component exists, because its start asks the client during
// the following steps. Start is not used here, as it asserts that the initialization succeeded.
TEST_F(AdmobMediationTest, AFailedStartIsLogged) {
    Client().initialize.error = ServiceError{1, "offline"};
    admob_ = engine::SceneObject::Create("Admob")->AddComponent<AdmobMediation>();
    StepSeconds(0.2);
    EXPECT_TRUE(log_->Contains("AdmobMediation: Google Mobile Ads initialization failed."));
    EXPECT_FALSE(admob_->IsInitialized());
}

// Each format is loaded three times in a row: the client answers with an error, then with an ad,
// then with neither. The client's error passes through with its own code 2, while an answer with
// neither is reported as a load failure with code 0 and a text naming the format.
TEST_F(AdmobMediationTest, LoadAnswersPerFormatByErrorAdOrNeither) {
    Start();
    struct Row {
        const char* name;
        std::function<engine::Routine(const std::string&)> load;
        std::string expectedFailure;  // for an answer with neither ad nor error
        std::string expectedLog;
    };
    const std::vector<Row> rows = {
        {"AppOpen", [&](const std::string& u) { return admob_->LoadAppOpenAd(u); },
         "AppOpen:LoadFailed:" + kUnit + ":0:Admob AppOpen Ad unknown error",
         "AdmobMediation: Unexpected error: App open ad load event fired with  null ad and null "
         "error."},
        {"Inter", [&](const std::string& u) { return admob_->LoadInterAd(u); },
         "Inter:LoadFailed:" + kUnit + ":0:Admob Inter Ad unknown error",
         "AdmobMediation:LoadInterAd: Unexpected error: Inter ad load event fired with  null ad "
         "and null error."},
        {"Rewarded", [&](const std::string& u) { return admob_->LoadRewardedAd(u); },
         "Rewarded:LoadFailed:" + kUnit + ":0:Admob Rewarded Ad unknown error",
         "AdmobMediation:LoadRewardedAd: Unexpected error: Rewarded ad load event fired with  "
         "null ad and null error."},
    };
    // A reference into the client, so the changes made in the loop take effect on the next load
    // without handing the script over again.
    auto& script = Client().Script(kUnit);
    script.load.mode = AnswerMode::Immediate;
    for (const Row& row : rows) {
        script.load.error = ServiceError{2, "No fill"};
        // The previous row ended with this flag set; left on, it would still be in force for this
        // row's error answer.
        script.loadAnswersNeither = false;
        events_.clear();
        admob_->StartRoutine(row.load(kUnit));
        StepSeconds(1.5);
        // Without the error the same script now yields an ad, which gives the Loaded event in the
        // middle of the expected list.
        script.load.error.reset();
        admob_->StartRoutine(row.load(kUnit));
        StepSeconds(1.5);
        script.loadAnswersNeither = true;
        admob_->StartRoutine(row.load(kUnit));
        StepSeconds(1.5);
        EXPECT_EQ(events_, (std::vector<std::string>{
                               std::string(row.name) + ":LoadFailed:" + kUnit + ":2:No fill",
                               std::string(row.name) + ":Loaded:" + kUnit, row.expectedFailure}))
            << row.name;
        EXPECT_TRUE(log_->Contains(row.expectedLog)) << row.name;
    }
}

// A listener that asks IsInterAdReady from inside the loaded callback is told no, because the
// event is raised before the ad is stored. Code that wants to show at once has to wait until the
// callback has returned.
TEST_F(AdmobMediationTest, TheInterstitialLoadedCallbackRunsBeforeTheAdIsHeld) {
    Fill(kUnit);
    Start();
    std::vector<bool> readyInside;
    admob_->InterCallbacks()._onAdLoadedEvent +=
        [&](const std::string& u) { readyInside.push_back(admob_->IsInterAdReady(u)); };
    admob_->StartRoutine(admob_->LoadInterAd(kUnit));
    StepSeconds(1.5);
    EXPECT_EQ(readyInside, std::vector<bool>{false});
    EXPECT_TRUE(admob_->IsInterAdReady(kUnit));
}

// Only one interstitial is held, whatever its unit. Starting a load destroys the ad held so far,
// and an answer that arrives while another ad is held destroys that one too.
TEST_F(AdmobMediationTest, OneAdIsHeldPerFormatAndASecondLoadOrAnswerReplacesIt) {
    Fill(kUnit);
    Fill(kOther);
    Client().Script(kOther).load.times = 2;  // the client answers twice
    Start();
    admob_->StartRoutine(admob_->LoadInterAd(kUnit));
    StepSeconds(1.5);
    // This shared pointer keeps the first ad object alive after the mediation lets go of it, so
    // its Destroyed state can still be read.
    std::shared_ptr<engine::services::AdmobAd> first = admob_->HeldInterAd();
    admob_->StartRoutine(admob_->LoadInterAd(kOther));
    StepSeconds(1.5);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Destroyed());
    ASSERT_TRUE(admob_->HeldInterAd());
    EXPECT_EQ(admob_->HeldInterAd()->Unit(), kOther);
    EXPECT_FALSE(admob_->HeldInterAd()->Destroyed());
    const std::vector<std::string> texts = log_->Texts();
    // One line comes from the load of kOther dropping the kUnit ad, the other from the second
    // answer for kOther dropping the ad of the first answer.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "AdmobMediation: Destroying inter ad."),
              2);  // the load, the answer
    // The impression shows that the ad which replaced the others has its events connected as well.
    admob_->ShowInterAd(kOther, "p");
    Step();
    EXPECT_EQ(events_.back(), "Inter:Impression:" + kOther);
}

// The lifetime is closed at its end: one second before four hours the ad is ready, at exactly four
// hours it is not. The limit is the mediation's own check against localClock, since the client's
// CanShowAd stays true.
TEST_F(AdmobMediationTest, AnAppOpenAdExpiresFourHoursAfterItArrived) {
    Fill(kUnit);
    Start();
    admob_->StartRoutine(admob_->LoadAppOpenAd(kUnit));
    StepSeconds(1.5);
    EXPECT_TRUE(admob_->IsAppOpenAdReady(kUnit));
    now_ += std::chrono::hours(4) - std::chrono::seconds(1);
    EXPECT_TRUE(admob_->IsAppOpenAdReady(kUnit));
    now_ += std::chrono::seconds(1);
    EXPECT_FALSE(admob_->IsAppOpenAdReady(kUnit));
    EXPECT_TRUE(admob_->HeldAppOpenAd()->CanShowAd());  // the client still says it can
}

// The client counts in millionths of a currency unit, so 1500 becomes 1500 / 1000000 = 0.0015.
// RevenuePrecision carries that same value as text, and Placement stays empty. The conversion is
// static and needs no started mediation.
TEST_F(AdmobMediationTest, TheRevenueRecordTakesMicroUnits) {
    const AdRevenueInfo info =
        AdmobMediation::GetAdRevenueInfo(AdmobAdValue{1500, "EUR"}, kUnit, "REWARDED");
    EXPECT_DOUBLE_EQ(info.Value, 0.0015);
    EXPECT_EQ(info.AdPlatform, "admob");
    EXPECT_EQ(info.AdSource, "ADMOB");
    EXPECT_EQ(info.Currency, "EUR");
    EXPECT_EQ(info.AdFormat, "REWARDED");
    EXPECT_EQ(info.RevenuePrecision, "0.0015");
    EXPECT_TRUE(info.Placement.empty());
}

TEST_F(AdmobMediationTest, ARewardedShowPaysOnlyWhenEarnedAndClosed) {
    Fill(kUnit);
    Start();
    // The second pass loads again because closing has used up the ad of the first pass.
    for (bool earned : {true, false}) {
        events_.clear();
        admob_->StartRoutine(admob_->LoadRewardedAd(kUnit));
        StepSeconds(1.5);
        admob_->ShowRewardedAd(kUnit, "gold");
        Step();
        Client().Close(earned);
        Step();
        std::vector<std::string> expected = {"Rewarded:Loaded:" + kUnit,
                                             "Rewarded:Displayed:" + kUnit,
                                             "Rewarded:Impression:" + kUnit};
        // The reward is reported before the close and only if it was earned; without it the order
        // of the other events is unchanged.
        if (earned)
            expected.push_back("Rewarded:Reward:" + kUnit + ":coin");
        expected.push_back("Rewarded:Closed:" + kUnit);
        EXPECT_EQ(events_, expected) << earned;
        EXPECT_FALSE(admob_->IsRewardedAdReady(kUnit));
    }
}

TEST_F(AdmobMediationTest, TheBannerViewIsCreatedOnceAtTheFirstShowAndFills) {
    Fill(kUnit);
    Start();
    // Hiding while no view exists does nothing: it must not create a view just to hide it.
    admob_->StartRoutine(admob_->ShowBanner(kUnit, false));
    EXPECT_FALSE(admob_->BannerView());
    admob_->StartRoutine(admob_->ShowBanner(kUnit, true));
    StepSeconds(1.5);
    // A later show reuses the existing view even for another unit id. The view keeps kUnit, and no
    // second Loaded event follows.
    admob_->StartRoutine(admob_->ShowBanner(kOther, true));
    StepSeconds(1.5);
    EXPECT_EQ(Client().BannersCreated(), 1);
    ASSERT_TRUE(admob_->BannerView());
    EXPECT_EQ(admob_->BannerView()->Unit(), kUnit);
    EXPECT_TRUE(admob_->BannerView()->shown);
    EXPECT_EQ(events_, std::vector<std::string>{"Banner:Loaded:" + kUnit});
    // Hiding keeps the view and takes effect inside StartRoutine, so no step is needed before the
    // check.
    admob_->StartRoutine(admob_->ShowBanner(kUnit, false));
    EXPECT_FALSE(admob_->BannerView()->shown);
}

// The exception comes from the call itself, before there is a routine to start, so a caller can
// catch it directly.
TEST_F(AdmobMediationTest, ShowMRecIsNotOffered) {
    Start();
    EXPECT_THROW(admob_->ShowMRec(kUnit, true), std::logic_error);
}

// The ads are loaded in another order than they are destroyed, which shows that the order comes
// from OnQuit and not from the order of arrival.
TEST_F(AdmobMediationTest, QuittingDestroysAppOpenRewardedInterAndBannerInOrder) {
    Fill(kUnit);
    Start();
    admob_->StartRoutine(admob_->LoadInterAd(kUnit));
    admob_->StartRoutine(admob_->LoadRewardedAd(kUnit));
    admob_->StartRoutine(admob_->LoadAppOpenAd(kUnit));
    admob_->StartRoutine(admob_->ShowBanner(kUnit, true));
    StepSeconds(1.5);
    // Drops what the loads have logged, so the list holds only lines written while quitting.
    log_->Clear();
    admob_->OnQuit();
    std::vector<std::string> destroyed;
    for (const std::string& text : log_->Texts())
        if (text.rfind("AdmobMediation: Destroying", 0) == 0)
            destroyed.push_back(text);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"AdmobMediation: Destroying app open ad.",
                                                   "AdmobMediation: Destroying rewarded ad.",
                                                   "AdmobMediation: Destroying inter ad.",
                                                   "AdmobMediation: Destroying banner ad."}));
}

// --- Native ads ---

// A panel with the four required slots, inactive until a render shows it.
MySimpleNativeAdView* MakeNativeView() {
    // The root starts inactive, so an active panel later on can only mean that a render went
    // through.
    engine::SceneObject* root = engine::SceneObject::Create("NativeAd");
    root->SetActive(false);
    auto* view = root->AddComponent<MySimpleNativeAdView>();
    auto slot = [root](const char* name) {
        engine::SceneObject* object =
            &engine::UiTransform::Create(name, &root->GetTransform())->GetSceneObject();
        object->AddComponent<engine::BoxCollider>();
        return object;
    };
    view->icon = slot("Icon")->AddComponent<engine::TextureImage>();
    view->headline = slot("Headline")->AddComponent<engine::Text>();
    view->adChoises = slot("AdChoices")->AddComponent<engine::TextureImage>();
    // The button and its caption share one object, so the call to action has a single collider for
    // both.
    engine::SceneObject* cta = slot("CallToAction");
    view->callToAction = cta->AddComponent<engine::Button>();
    view->callToActionText = cta->AddComponent<engine::Text>();
    return view;
}

// Runs one native load per row through the whole path: request, answer, caller's callback,
// rendering, events. Each row scripts the client's answer and lists the events, log line, panel
// state and callback counts that must follow.
TEST_F(AdmobMediationTest, ANativeAnswerRendersIntoItsViewOrSaysWhyNot) {
    const std::string native = "ca-app-pub-0000000000000000/0000000009";
    struct Row {
        const char* name;
        std::function<void(NativeUnitScript&)> script;
        // Destroys the panel between the request and the answer, so the answer finds no view to
        // render into.
        bool destroyViewMeanwhile;
        std::vector<std::string> events;
        std::string log;
        bool shown;  // rendered and activated
        int loaded;
        int failed;
    };
    const std::vector<Row> rows = {
        {"fills",
         [](NativeUnitScript&) {},
         false,
         {"Loaded:" + native, "Impression:" + native + ":NATIVE"},
         "",
         true,
         1,
         0},
        {"fails",
         [](NativeUnitScript& s) {
             // A failed load calls only the failure callback and leaves the panel inactive.
             s.load.error = ServiceError{3, "No fill"};
         },
         false,
         {"LoadFailed:" + native + ":3:No fill"},
         "",
         false,
         0,
         1},
        {"view destroyed meanwhile",
         [](NativeUnitScript& s) { s.load.mode = AnswerMode::Delayed; },
         true,
         {"Loaded:" + native},
         "AdmobMediation:HandleAdLoadedEvent: ad view destroyed",
         false,
         1,
         0},
        {"headline refused",
         [](NativeUnitScript& s) { s.refuse = {engine::services::NativeAsset::Headline}; },
         false,
         {"Loaded:" + native, "FailedToDisplay:" + native + ":0:Can't register headline view",
          "Impression:" + native + ":NATIVE"},
         "AdmobMediation: Can't register headline view",
         false,
         1,
         0},
        {"twice from a worker",
         [](NativeUnitScript& s) {
             // Two answers from a worker thread count as two loads and two Loaded events, but the
             // one view gives a single impression.
             s.load.mode = AnswerMode::WorkerThread;
             s.load.times = 2;
         },
         false,
         {"Loaded:" + native, "Loaded:" + native, "Impression:" + native + ":NATIVE"},
         "",
         true,
         2,
         0},
    };
    // The dispatcher's queue outlives a test, so leftovers from an earlier one would otherwise run
    // during these steps.
    Orvik::Utilities::MainThreadDispatcher::DiscardPending();
    Start();
    AdEventCallbacks& r = admob_->NativeCallbacks();
    r._onAdLoadedEvent += [this](const std::string& u) { events_.push_back("Loaded:" + u); };
    r._onAdLoadFailedEvent += [this](const std::string& u, const AdErrorInfo& e) {
        events_.push_back("LoadFailed:" + u + ":" + std::to_string(e.Code) + ":" + e.Message);
    };
    r._onAdFailedToDisplayEvent += [this](const std::string& u, const AdErrorInfo& e) {
        events_.push_back("FailedToDisplay:" + u + ":" + std::to_string(e.Code) + ":" + e.Message);
    };
    r._onAdImpressionEvent += [this](const std::string& u, const AdRevenueInfo& info) {
        events_.push_back("Impression:" + u + ":" + info.AdFormat);
    };
    auto& natives = ServiceHub::Current().Client<engine::services::NativeAdClient>();
    for (const Row& row : rows) {
        events_.clear();
        log_->Clear();
        NativeUnitScript script;
        script.load.mode = AnswerMode::Immediate;
        row.script(script);
        natives.SetScript(native, script);
        MySimpleNativeAdView* view = MakeNativeView();
        // This reference becomes empty when the panel is destroyed, unlike the raw pointer, and so
        // tells later code whether the view still exists.
        engine::Ref<MySimpleNativeAdView> viewRef(view);
        int loaded = 0, failed = 0;
        bool heldAtLoaded = false;
        admob_->StartRoutine(admob_->LoadNativeAd(
            viewRef, native,
            [&] {
                ++loaded;
                // Looks for an ad in the view while the caller is being told of the load; it must
                // find none on each call, as rendering comes afterwards.
                heldAtLoaded = heldAtLoaded || (viewRef && viewRef->NativeAd());
            },
            [&] { ++failed; }));
        if (row.destroyViewMeanwhile) {
            engine::DestroyNow(&view->GetSceneObject());
            // The scripted answer is held back until this call, which puts the destruction surely
            // before it.
            ServiceHub::Current().ReleaseHeld();
        }
        for (int i = 0; i < 4; ++i) {
            // Waits for the workers before stepping, so that whatever they have posted is in the
            // queue when the frame drains it. Without this the result would depend on thread
            // timing.
            ServiceHub::Current().JoinWorkers();
            Step();
        }
        EXPECT_EQ(events_, row.events) << row.name;
        if (!row.log.empty())
            EXPECT_TRUE(log_->Contains(row.log)) << row.name;
        EXPECT_EQ(loaded, row.loaded) << row.name;
        EXPECT_EQ(failed, row.failed) << row.name;
        EXPECT_FALSE(heldAtLoaded) << row.name << ": the caller hears of the load first";
        // Whatever the outcome, no view may remain on the waiting list.
        EXPECT_EQ(admob_->WaitingViewCount(), 0u) << row.name;
        if (viewRef) {
            EXPECT_EQ(viewRef->GetSceneObject().ActiveSelf(), row.shown) << row.name;
            // A refused headline leaves the icon registered, so the icon has already been handled
            // by then, yet the panel is not activated.
            EXPECT_EQ(viewRef->NativeAd() != nullptr &&
                          viewRef->NativeAd()->Registered(engine::services::NativeAsset::Icon),
                      row.shown || std::string(row.name) == "headline refused")
                << row.name;
            engine::DestroyNow(&viewRef->GetSceneObject());
        }
    }
    Orvik::Utilities::MainThreadDispatcher::DiscardPending();
}

}  // namespace
