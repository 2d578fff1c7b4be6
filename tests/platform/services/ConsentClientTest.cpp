/*
 * Drives the simulated consent client through its update, its consent form and its privacy form,
 * and checks when the status moves and when callbacks run. A test sets a script, through Reset or
 * the settings file, makes its requests and then runs deliveries, because a callback waits in the
 * hub's queue until then. A held answer takes two steps: DeliverDelayed releases it and the next
 * delivery runs its callback. Status, call counts and script live in the one client of the current
 * engine, so tests that loop over cases call Reset before each case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Services.h"
#include "support/EngineTest.h"

namespace engine::services {
namespace {

// What the callbacks of one request left behind: count adds up over repeated answers, while error
// and thread keep the latest one. Before the first answer, thread is the id that stands for no
// thread.
struct Answered {
    int count = 0;
    std::optional<ConsentError> error;
    std::thread::id thread;
};

class ConsentClientTest : public engine::testing::EngineTest {
  protected:
    static ConsentClient& Client() { return ConsentClient::Instance(); }
    // Runs the queued callbacks without stepping an engine frame.
    static std::size_t Deliver() { return ServiceHub::Current().Deliver(); }
    // The callback keeps a reference to the given record, so the record must outlive any answer
    // that can still arrive.
    static ConsentClient::Callback Record(Answered& into) {
        return [&into](const std::optional<ConsentError>& error) {
            ++into.count;
            into.error = error;
            into.thread = std::this_thread::get_id();
        };
    }
};

// Each answer mode of the update, with and without an error: when the status moves, when the
// callback runs (never inside the request: always at a delivery, on the main thread).
TEST_F(ConsentClientTest, UpdateAnswersAsScripted) {
    const ConsentError failure{2, "offline"};
    struct Case {
        const char* name;
        AnswerMode mode;
        std::optional<ConsentError> error;
        // Counts are running totals. A Delayed answer with no delay set is held, so its row has 0
        // here and 1 after the release; Never has 0 in both.
        int answeredAtFirstDelivery;
        int answeredAfterRelease;
        // A successful update moves the status to the script's default, Obtained. A failed or
        // missing answer leaves it Unknown.
        ConsentStatus statusAfter;
    } cases[] = {
        {"immediate ok", AnswerMode::Immediate, std::nullopt, 1, 1, ConsentStatus::Obtained},
        {"immediate error", AnswerMode::Immediate, failure, 1, 1, ConsentStatus::Unknown},
        {"delayed ok", AnswerMode::Delayed, std::nullopt, 0, 1, ConsentStatus::Obtained},
        {"never", AnswerMode::Never, std::nullopt, 0, 0, ConsentStatus::Unknown},
        {"worker ok", AnswerMode::WorkerThread, std::nullopt, 1, 1, ConsentStatus::Obtained},
        {"worker error", AnswerMode::WorkerThread, failure, 1, 1, ConsentStatus::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentScript script;
        script.update = {c.mode, c.error};
        // Puts the status back to Unknown and the call counts to 0. Without it an Obtained from
        // the row before would show through in the error and never rows, and the updates count
        // would grow past 1.
        Client().Reset(script);
        Answered answered;
        Client().RequestConsentInfoUpdate({}, Record(answered));
        EXPECT_EQ(answered.count, 0);
        // The worker must have handed over its answer before the delivery, or the count would
        // depend on thread timing.
        Client().JoinWorkers();
        Deliver();
        EXPECT_EQ(answered.count, c.answeredAtFirstDelivery);
        // Returns how many held answers it released: 1 for the Delayed row and 0 for the others.
        // The callback itself runs in the Deliver that follows.
        EXPECT_EQ(Client().DeliverDelayed(), c.mode == AnswerMode::Delayed ? 1 : 0);
        Deliver();
        EXPECT_EQ(answered.count, c.answeredAfterRelease);
        if (answered.count > 0) {
            EXPECT_EQ(answered.error.has_value(), c.error.has_value());
            EXPECT_EQ(answered.thread, std::this_thread::get_id());
        }
        EXPECT_EQ(Client().GetConsentStatus(), c.statusAfter);
        // The request is counted even when it fails or is never answered.
        EXPECT_EQ(Client().Calls().updates, 1);
    }
}

// The form is shown only when the update left the status Required; ads follow the status.
TEST_F(ConsentClientTest, FormOnlyWhenRequired) {
    struct Case {
        ConsentStatus afterUpdate;
        std::optional<ConsentError> formError;
        // Stays 0 when the update ends in Obtained or NotRequired, yet the form callback still
        // runs once in those rows.
        int formsShown;
        bool canRequestAds;
        ConsentStatus finalStatus;
    } cases[] = {
        {ConsentStatus::Obtained, std::nullopt, 0, true, ConsentStatus::Obtained},
        {ConsentStatus::NotRequired, std::nullopt, 0, true, ConsentStatus::NotRequired},
        {ConsentStatus::Required, std::nullopt, 1, true, ConsentStatus::Obtained},
        {ConsentStatus::Required, ConsentError{7, "dismissed"}, 1, false, ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ConsentStatusName(c.afterUpdate));
        ConsentScript script;
        script.statusAfterUpdate = c.afterUpdate;
        script.form.error = c.formError;
        Client().Reset(script);
        Answered update, form;
        EXPECT_FALSE(Client().CanRequestAds());  // nothing known before the update
        Client().RequestConsentInfoUpdate({}, Record(update));
        // Called before any delivery. The form decision can already rely on the new status,
        // because an Immediate update moves it inside the request and leaves only the callback for
        // later.
        Client().LoadAndShowConsentFormIfRequired(Record(form));
        Deliver();
        EXPECT_EQ(form.count, 1);
        EXPECT_EQ(form.error.has_value(), c.formError.has_value());
        // A form that ends in an error counts as shown, but the status stays Required and ads stay
        // refused.
        EXPECT_EQ(Client().Calls().formsShown, c.formsShown);
        EXPECT_EQ(Client().CanRequestAds(), c.canRequestAds);
        EXPECT_EQ(Client().GetConsentStatus(), c.finalStatus);
    }
}

// Covers the second form, the privacy options one, and the script's override of CanRequestAds.
TEST_F(ConsentClientTest, PrivacyOptionsAndParameters) {
    ConsentScript script;
    script.privacyOptions = PrivacyOptionsRequirementStatus::Required;
    script.privacyForm.error = ConsentError{3, "no form"};
    script.canRequestAds = false;
    Client().Reset(script);
    // The script says Required, but the client does not tell before an update has been answered.
    EXPECT_EQ(Client().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Unknown);
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = true;
    // A null callback is accepted. The checks below need no delivery, since the Immediate answer
    // has already changed the client's state.
    Client().RequestConsentInfoUpdate(parameters, nullptr);
    EXPECT_TRUE(Client().Calls().lastParameters.tagForUnderAgeOfConsent);
    EXPECT_EQ(Client().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Required);
    EXPECT_FALSE(Client().CanRequestAds());  // the script overrides the obtained status
    Answered shown;
    Client().ShowPrivacyOptionsForm(Record(shown));
    Deliver();
    // Stops the test if there is no error, because the next line dereferences it.
    ASSERT_TRUE(shown.error);
    EXPECT_EQ(shown.error->ToString(), "FormError(code=3, message=no form)");
    EXPECT_EQ(Client().Calls().privacyFormsShown, 1);
}

// Reset forgets answers still on their way: none of them reaches its callback afterwards.
TEST_F(ConsentClientTest, ResetDropsHeldAndQueuedAnswers) {
    ConsentScript script;
    script.update.mode = AnswerMode::Delayed;
    Client().Reset(script);
    Answered held, queued;
    Client().RequestConsentInfoUpdate({}, Record(held));
    // Swaps in the default script, which answers at once, so the second answer goes to the queue
    // while the first was asked for under Delayed.
    Client().SetScript({});
    Client().RequestConsentInfoUpdate({}, Record(queued));
    Client().Reset();
    // Nothing is left to release, and the step after it shows that nothing was left in the queue
    // either.
    EXPECT_EQ(Client().DeliverDelayed(), 0);
    Step(2);
    EXPECT_EQ(held.count + queued.count, 0);
    EXPECT_EQ(Client().Calls().updates, 0);
}

// The consent script read from the services settings file; bad values are named and ignored.
TEST_F(ConsentClientTest, ScriptFromTheSettingsFile) {
    // Written before this test first uses the client, so no ReloadSettings call is needed. Three
    // values are bad: the form's mode, statusAfterForm and the privacy form's times.
    Files::WriteAllText(ServiceHub::kSettingsFile, R"({"Consent": {
        "update": {"mode": "Delayed", "delaySeconds": 0.5, "times": 2},
        "statusAfterUpdate": "Required",
        "form": {"mode": "Sometimes", "error": {"code": 5, "message": "form failed"}},
        "statusAfterForm": "Maybe", "canRequestAds": false,
        "privacyOptions": "Required", "privacyForm": {"times": -1}}})");
    Answered update, form;
    Client().RequestConsentInfoUpdate({}, Record(update));
    // 0.4 seconds falls short of the scripted 0.5; the further 0.2 makes 0.6 and passes it.
    StepSeconds(0.4);
    EXPECT_EQ(update.count, 0);
    StepSeconds(0.2);
    EXPECT_EQ(update.count, 2);  // answered twice, as scripted
    EXPECT_EQ(Client().GetConsentStatus(), ConsentStatus::Required);
    EXPECT_EQ(Client().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Required);
    Client().LoadAndShowConsentFormIfRequired(Record(form));
    Step();
    ASSERT_EQ(form.count, 1);  // the bad mode kept Immediate
    ASSERT_TRUE(form.error);
    // The error comes from the same "form" object as the bad mode, so one bad field does not
    // discard its neighbours.
    EXPECT_EQ(form.error->ToString(), "FormError(code=5, message=form failed)");
    EXPECT_FALSE(Client().CanRequestAds());
    const std::vector<std::string> errors = {
        "SimulatedServices.json: Consent.form.mode: unknown answer mode \"Sometimes\"; the "
        "setting is ignored",
        "SimulatedServices.json: Consent.statusAfterForm: unknown state \"Maybe\"; the setting "
        "is ignored",
        "SimulatedServices.json: Consent.privacyForm.times: expected a count from 0 to 100, got "
        "-1; the setting is ignored",
    };
    for (const std::string& line : errors)
        EXPECT_TRUE(log_->Contains(line)) << line;
    // Exactly one error for each bad value, so no good value was complained about.
    EXPECT_EQ(log_->Count(LogLevel::Error), 3);
}

// The setting starts as true and is put back to true at the end.
TEST_F(ConsentClientTest, MainThreadEventsSetting) {
    EXPECT_TRUE(MobileAdsSettings::RaiseAdEventsOnMainThread());
    MobileAdsSettings::SetRaiseAdEventsOnMainThread(false);
    EXPECT_FALSE(MobileAdsSettings::RaiseAdEventsOnMainThread());
    MobileAdsSettings::SetRaiseAdEventsOnMainThread(true);
}

}  // namespace
}  // namespace engine::services
