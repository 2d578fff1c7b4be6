/*
 * Runs the consent flow against a scripted consent client and checks when it completes, what it
 * logs and stores, and what it asks of the client. A ConsentScript describes the client's answers;
 * MakeFlow installs it and creates the flow, and stepped frames then carry the answers through the
 * dispatcher to the flow and its listeners. The client is one shared instance, so the fixture
 * resets it around each test. Scripts and flow fields have to be in place before the first frame,
 * when the flow starts and sends its request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/ump/ConsentFlow.h"
#include "services/framework/ump/ConsentFlowSettings.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using engine::services::AnswerMode;
using engine::services::ConsentClient;
using engine::services::ConsentError;
using engine::services::ConsentScript;
using engine::services::ConsentStatus;
using Orvik::UMP::ConsentFlow;

// Stands in for the ad manager: starts advertising only once the consent step completed.
class AdStarter : public engine::Component {
  public:
    bool started = false;
    void OnFirstFrame() override { StartRoutine(Run()); }

  private:
    engine::Routine Run() {
        // Suspends across frames; a flow that never completes leaves the routine here and started
        // false.
        co_await ConsentFlow::WaitConsentFlowComplete();
        started = true;
    }
};

// The listeners added by MakeFlow record into events_ and eventThreads_, while the log capture of
// the base class holds the flow's own account of its steps.
class ConsentFlowTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        Client().Reset();
    }
    void TearDown() override {
        // Client and dispatcher are cleared while the engine still exists; the base teardown at
        // the end destroys it.
        Client().Reset();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    static ConsentClient& Client() { return ConsentClient::Instance(); }

    // The script goes in before the component exists, so the flow cannot meet an older one.
    // Nothing starts until a frame is stepped, which leaves the caller room to set fields such as
    // readyCheckInterval or the popup parts. The scene object owns the flow; flow_ merely points
    // at it.
    ConsentFlow* MakeFlow(ConsentScript script = {}) {
        Client().Reset(script);
        flow_ = Make("ConsentFlow")->AddComponent<ConsentFlow>();
        flow_->AddOnStartListener([this] {
            events_.push_back("start");
            eventThreads_.push_back(std::this_thread::get_id());
        });
        flow_->AddOnCompletedListener([this] {
            events_.push_back("completed");
            eventThreads_.push_back(std::this_thread::get_id());
        });
        return flow_;
    }
    // Runs frames, letting worker-thread answers land before each one.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            // Joining first makes the result independent of thread scheduling: a worker's answer
            // has been given before the frame that is to handle it.
            Client().JoinWorkers();
            Step();
        }
    }
    bool Logged(const std::string& text) const { return log_->Contains(text); }

    ConsentFlow* flow_ = nullptr;
    std::vector<std::string> events_;
    // The thread each listener ran on, to show that answers given on a worker thread still reach
    // listeners on the test's thread.
    std::vector<std::thread::id> eventThreads_;
};

// The two errors differ in code and message, so the log tells a failed update from a failed form.
const ConsentError kOffline{2, "offline"};
const ConsentError kDismissed{5, "form failed"};

// One mode times both the update and the form. The status after the form keeps the script's
// default unless a test sets it.
ConsentScript Script(ConsentStatus afterUpdate, AnswerMode mode = AnswerMode::Immediate) {
    ConsentScript s;
    s.statusAfterUpdate = afterUpdate;
    s.update.mode = mode;
    s.form.mode = mode;
    return s;
}

// The library's outcomes and what the flow makes of them: whether the step completes (and so
// advertising may start), the log lines it leaves and whether a form was shown.
TEST_F(ConsentFlowTest, OutcomesOfTheConsentStep) {
    // completes stands for more than the flow's flag: the loop also holds the advertising start,
    // the "completed" event and three closing log lines against it. The length of errors is the
    // exact number of error lines allowed.
    struct Case {
        const char* name;
        ConsentScript script;
        bool completes;
        std::vector<std::string> logs;
        std::vector<std::string> errors;
        int formsShown;
    };
    // A failed update or form is logged and the step still completes, so an error does not hold
    // advertising back. A form closed with the status still Required, or a library that stays
    // silent, does.
    ConsentScript updateFails = Script(ConsentStatus::Obtained);
    updateFails.update.error = kOffline;
    ConsentScript formFails = Script(ConsentStatus::Required);
    formFails.form.error = kDismissed;
    ConsentScript adsRefused = Script(ConsentStatus::Required);
    adsRefused.statusAfterForm = ConsentStatus::Required;  // closed without a choice
    ConsentScript noAnswer = Script(ConsentStatus::Obtained, AnswerMode::Never);
    // The closing line of a run without errors; the error cases complete without it.
    const std::string done = "ConsentFlow:OnConsentInfoUpdated: Completed";
    const Case cases[] = {
        {"obtained",
         Script(ConsentStatus::Obtained),
         true,
         {"ConsentFlow:OnConsentInfoUpdated: Obtained", done},
         {},
         0},
        {"not required",
         Script(ConsentStatus::NotRequired),
         true,
         {"ConsentFlow:OnConsentInfoUpdated: NotRequired", done},
         {},
         0},
        {"form answered",
         Script(ConsentStatus::Required),
         true,
         {"ConsentFlow:OnConsentInfoUpdated: Required", done},
         {},
         1},
        {"worker thread",
         Script(ConsentStatus::Required, AnswerMode::WorkerThread),
         true,
         {"ConsentFlow:OnConsentInfoUpdated: Required", done},
         {},
         1},
        {"update fails",
         updateFails,
         true,
         {},
         {"ConsentFlow:OnConsentInfoUpdated: FormError(code=2, message=offline)"},
         0},
        {"form fails",
         formFails,
         true,
         {"ConsentFlow:OnConsentInfoUpdated: Required"},
         {"ConsentFlow:OnConsentInfoUpdated: FormError(code=5, message=form failed)"},
         1},
        {"ads refused", adsRefused, false, {"ConsentFlow:OnConsentInfoUpdated: Required"}, {}, 1},
        {"no answer", noAnswer, false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cycling the fixture by hand gives each case its own engine, log and data folder. The
        // calls stay paired, because the framework's own SetUp precedes the first TearDown here
        // and its TearDown follows the last SetUp.
        TearDown();
        SetUp();
        // The recorded events are fixture members that SetUp leaves alone, so they would otherwise
        // pile up from case to case.
        events_.clear();
        eventThreads_.clear();
        MakeFlow(c.script);
        auto* ads = Make("Ads")->AddComponent<AdStarter>();
        // Five seconds give the polling wait time to notice completion, and show for the last two
        // cases that no timeout ends the wait within that span.
        Run(5);
        EXPECT_EQ(flow_->isCompleted, c.completes);
        EXPECT_EQ(ads->started, c.completes);
        const std::vector<std::string> expectedEvents =
            c.completes ? std::vector<std::string>{"start", "completed"}
                        : std::vector<std::string>{"start"};
        EXPECT_EQ(events_, expectedEvents);
        // Matters for the worker-thread case, where a listener called straight from the library's
        // answer would record another id.
        for (auto id : eventThreads_)
            EXPECT_EQ(id, std::this_thread::get_id());
        for (const auto& line : c.logs)
            EXPECT_TRUE(Logged(line)) << line;
        for (const auto& line : c.errors) {
            EXPECT_TRUE(Logged(line)) << line;
            EXPECT_FALSE(Logged(done));
        }
        // The exact count also catches error lines that the case does not list.
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), static_cast<int>(c.errors.size()));
        EXPECT_EQ(Logged("ConsentFlow:OnFinished"), c.completes);
        EXPECT_EQ(Logged("ConsentFlow:ShowATTPopup: done"), c.completes);
        EXPECT_EQ(Logged("ConsentFlow:WaitConsentFlowComplete: completed"), c.completes);
        EXPECT_EQ(Client().Calls().formsShown, c.formsShown);
        // One request per run, also after a failed update: the flow does not ask again in these
        // five seconds.
        EXPECT_EQ(Client().Calls().updates, 1);
        EXPECT_FALSE(Client().Calls().lastParameters.tagForUnderAgeOfConsent);
    }
}

// Advertising waits through every poll until the library answers, then starts within one
// interval of completion; the request asked the ad client for main-thread events.
TEST_F(ConsentFlowTest, AdvertisingStartsOnlyAfterCompletion) {
    // Switched off first, so the true checked below has to come from the flow.
    engine::services::MobileAdsSettings::SetRaiseAdEventsOnMainThread(false);
    MakeFlow(Script(ConsentStatus::Obtained, AnswerMode::Delayed));
    flow_->readyCheckInterval = 0.5f;
    auto* ads = Make("Ads")->AddComponent<AdStarter>();
    // At an interval of 0.5 s this spans about six polls, none of which may let advertising start.
    Run(3);
    EXPECT_TRUE(engine::services::MobileAdsSettings::RaiseAdEventsOnMainThread());
    EXPECT_EQ(events_, std::vector<std::string>{"start"});
    EXPECT_FALSE(ads->started);
    // Just the update is outstanding, as no form follows while it is unanswered.
    EXPECT_EQ(Client().DeliverDelayed(), 1);
    EXPECT_FALSE(Logged("ConsentFlow:OnConsentInfoUpdated: Obtained"))
        << "handled inside the library's call instead of on the dispatcher";
    Run(3 * kFrame);  // the dispatcher hands the answers over
    ASSERT_TRUE(flow_->isCompleted);
    // Completion can fall right after a poll, so a whole interval may pass before the next one;
    // two frames of slack cover the frame steps.
    Run(0.5 + 2 * kFrame);
    EXPECT_TRUE(ads->started);
}

// A library that answers each request twice (on a worker thread or at once) still runs the step
// once: one completion, one form, the second answers ignored with a warning.
TEST_F(ConsentFlowTest, ALibraryAnsweringTwiceCompletesOnce) {
    for (AnswerMode mode : {AnswerMode::Immediate, AnswerMode::WorkerThread}) {
        SCOPED_TRACE(engine::services::AnswerModeName(mode));
        TearDown();
        SetUp();
        events_.clear();
        ConsentScript script = Script(ConsentStatus::Required, mode);
        // Two requests with two answers each give four answers: two are used and two ignored,
        // which is the count expected at the end.
        script.update.times = 2;
        script.form.times = 2;
        MakeFlow(script);
        Run(3);
        EXPECT_TRUE(flow_->isCompleted);
        EXPECT_EQ(events_, (std::vector<std::string>{"start", "completed"}));
        EXPECT_EQ(Client().Calls().formRequests, 1);
        int finished = 0, ignored = 0;
        for (const std::string& line : log_->Texts()) {
            // Each comparison adds 0 or 1, and whole lines are compared, so a line that merely
            // contains the text does not count.
            finished += line == "ConsentFlow:OnFinished";
            ignored += line == "ConsentFlow: a second answer to one request was ignored";
        }
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(ignored, 2);
    }
}

// A fresh install, a reinstall and an earlier refusal all start with the agreement stored as 1,
// before the first wait.
TEST_F(ConsentFlowTest, AgreementStoredAtEveryStart) {
    // An empty optional means no stored value, 0 an earlier refusal and 1 an earlier agreement.
    for (std::optional<int> before :
         {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}}) {
        TearDown();
        SetUp();
        // Stored after SetUp, which brings a new engine and data folder, and before the flow's
        // start, which overwrites it.
        if (before)
            engine::PreferenceStore::SetInt("ConsentFlow_PolicyAgree", *before);
        // The client never answers, which shows that storing the agreement does not depend on the
        // consent request.
        MakeFlow(Script(ConsentStatus::Obtained, AnswerMode::Never));
        // The fallback -1 tells a missing value from a stored 0; creating the flow must not write
        // anything yet.
        EXPECT_EQ(engine::PreferenceStore::GetInt("ConsentFlow_PolicyAgree", -1),
                  before.value_or(-1));
        Step();  // Start
        EXPECT_EQ(engine::PreferenceStore::GetInt("ConsentFlow_PolicyAgree", -1), 1);
        EXPECT_TRUE(flow_->isPrivacyAgreed);
        EXPECT_TRUE(Logged("ConsentFlow:WaitPrivacyPolicyComplete: completed"));
        // Withdrawing writes 0 at once, without another frame.
        flow_->SetPrivacyPolicyAgreement(false);
        EXPECT_EQ(engine::PreferenceStore::GetInt("ConsentFlow_PolicyAgree", -1), 0);
    }
}

// The popup: the title shows the product name and the link; Continue agrees and hides it; the
// link opens the configured page whatever link was hit.
TEST_F(ConsentFlowTest, PopupTitleContinueAndLink) {
    auto* popup = Make("Popup");
    auto* title = Make("Title", &popup->GetTransform())->AddComponent<engine::Text>();
    auto* button = Make("Continue", &popup->GetTransform())->AddComponent<engine::Button>();
    MakeFlow(Script(ConsentStatus::Obtained, AnswerMode::Never));
    // Assigned before the first frame, in which the flow writes the title and connects the button.
    flow_->canvasContainer = popup;
    flow_->privacyPolicyTitle = title;
    flow_->btnContinue = button;
    flow_->privacyPolicyUrl = "https://example.test/policy";
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Step();
    const std::string expected = "To use " + engine::Application::ProductName() +
                                 " you must affirm that you have reviewed and acknowledged our "
                                 "<link=\"Policy\"><b><u>Privacy Policy</u></b></link>.";
    EXPECT_EQ(title->GetText(), expected);
    EXPECT_EQ(flow_->titleString, expected);
    // An assertion that stops the test, since the lines below index the first link.
    ASSERT_EQ(title->Links().size(), 1u);
    EXPECT_EQ(title->Links()[0].id, "Policy");
    EXPECT_EQ(title->Links()[0].text, "Privacy Policy");

    // The start has already stored 1, so going back to 0 makes the later 1 the work of the click.
    engine::PreferenceStore::SetInt("ConsentFlow_PolicyAgree", 0);
    button->OnClick().Invoke();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(engine::PreferenceStore::GetInt("ConsentFlow_PolicyAgree"), 1);

    // None of these arguments match the title's link, yet the configured page opens.
    flow_->OnPolicyLinkClick("Other", "anything", 3);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/policy"});
    engine::Application::SetUrlOpener(nullptr);
}

// The privacy-options form asked for before the start step waits for the agreement; its error
// is logged with the message; the requirement follows the library.
TEST_F(ConsentFlowTest, PrivacyOptionsFormWaitsForAgreement) {
    ConsentScript script = Script(ConsentStatus::Obtained);
    script.privacyOptions = engine::services::PrivacyOptionsRequirementStatus::Required;
    script.privacyForm.error = ConsentError{9, "no options"};
    MakeFlow(script);
    // Still false although the script says Required; it turns true once the flow has run its
    // request.
    EXPECT_FALSE(ConsentFlow::IsPrivacyOptionsRequired());
    // The call is logged right away, but the form is held back until the start step has stored the
    // agreement, hence no form yet and one after three frames.
    ConsentFlow::ShowPolicyOptionsForm();  // before Start
    EXPECT_TRUE(Logged("ConsentFlow: Showing privacy options form."));
    EXPECT_EQ(Client().Calls().privacyFormsShown, 0);
    Run(3 * kFrame);
    EXPECT_EQ(Client().Calls().privacyFormsShown, 1);
    EXPECT_TRUE(ConsentFlow::IsPrivacyOptionsRequired());
    // The form's error is an answer too, so it gets further frames to reach the log.
    Run(2 * kFrame);
    EXPECT_TRUE(Logged("ConsentFlow: Error showing privacy options form with error: no options"));
}

// An answer arriving after the flow was destroyed is dropped; it does not create a new flow.
TEST_F(ConsentFlowTest, LateAnswerForDestroyedFlowIsDropped) {
    MakeFlow(Script(ConsentStatus::Obtained, AnswerMode::Delayed));
    // The first frame makes the flow send its request, so an answer is pending when the flow goes
    // away.
    Step();
    engine::Destroy(&flow_->GetSceneObject());
    Step();
    Client().DeliverDelayed();
    // Frames go on after the answer, so anything queued on the dispatcher would run and show up in
    // the checks below.
    Run(3 * kFrame);
    EXPECT_EQ(engine::FindObjectOfType<ConsentFlow>(true), nullptr);
    EXPECT_FALSE(Logged("ConsentFlow:OnConsentInfoUpdated: Obtained"));
}

// Two texts are pinned as literals, the placeholder in braces still unreplaced. Title and address
// are compared with a newly constructed object, so they may change as long as both sides agree.
TEST_F(ConsentFlowTest, SettingsDefaultsMatchTheAsset) {
    const Orvik::UMP::ConsentFlowSettings defaults;
    auto* settings = Orvik::UMP::ConsentFlowSettings::Instance();
    EXPECT_EQ(settings->PolicyMessage,
              "Please press \"Continue\" to agree our {privacy_policy} and start using our app.");
    EXPECT_EQ(settings->NSUserTrackingUsageDescription,
              "This only uses device info for more interesting and relevant ads");
    EXPECT_EQ(settings->PolicyTitle, defaults.PolicyTitle);
    EXPECT_EQ(settings->PolicyUrl, defaults.PolicyUrl);
}

}  // namespace
