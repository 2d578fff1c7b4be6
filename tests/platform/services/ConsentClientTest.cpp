#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Services.h"

namespace engine::services {
namespace {

struct Answered {
    int count = 0;
    std::optional<ConsentError> error;
    std::thread::id thread;
};

class ConsentClientTest : public ::testing::Test {
  protected:
    void SetUp() override { Client().Reset(); }
    void TearDown() override { Client().Reset(); }
    static ConsentClient& Client() { return ConsentClient::Instance(); }
    static ConsentClient::Callback Record(Answered& into) {
        return [&into](const std::optional<ConsentError>& error) {
            ++into.count;
            into.error = error;
            into.thread = std::this_thread::get_id();
        };
    }
};

// Each answer mode of the update, with and without an error: when the callback runs, on which
// thread, and whether the status moved.
TEST_F(ConsentClientTest, UpdateAnswersAsScripted) {
    const ConsentError failure{2, "offline"};
    struct Case {
        const char* name;
        AnswerMode mode;
        std::optional<ConsentError> error;
        int answeredInCall;
        int answeredAfterRelease;
        bool onWorker;
        ConsentStatus statusAfter;
    } cases[] = {
        {"immediate ok", AnswerMode::Immediate, std::nullopt, 1, 1, false, ConsentStatus::Obtained},
        {"immediate error", AnswerMode::Immediate, failure, 1, 1, false, ConsentStatus::Unknown},
        {"delayed ok", AnswerMode::Delayed, std::nullopt, 0, 1, false, ConsentStatus::Obtained},
        {"never", AnswerMode::Never, std::nullopt, 0, 0, false, ConsentStatus::Unknown},
        {"worker ok", AnswerMode::WorkerThread, std::nullopt, -1, 1, true, ConsentStatus::Obtained},
        {"worker error", AnswerMode::WorkerThread, failure, -1, 1, true, ConsentStatus::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentScript script;
        script.update = {c.mode, c.error};
        Client().Reset(script);
        Answered answered;
        Client().RequestConsentInfoUpdate({}, Record(answered));
        if (c.answeredInCall >= 0)
            EXPECT_EQ(answered.count, c.answeredInCall);
        Client().DeliverDelayed();
        Client().JoinWorkers();
        EXPECT_EQ(answered.count, c.answeredAfterRelease);
        if (answered.count > 0) {
            EXPECT_EQ(answered.error.has_value(), c.error.has_value());
            EXPECT_EQ(answered.thread != std::this_thread::get_id(), c.onWorker);
        }
        EXPECT_EQ(Client().GetConsentStatus(), c.statusAfter);
        EXPECT_EQ(Client().Calls().updates, 1);
    }
}

// The form is shown only when the update left the status Required; ads follow the status.
TEST_F(ConsentClientTest, FormOnlyWhenRequired) {
    struct Case {
        ConsentStatus afterUpdate;
        std::optional<ConsentError> formError;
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
        Client().LoadAndShowConsentFormIfRequired(Record(form));
        EXPECT_EQ(form.count, 1);
        EXPECT_EQ(form.error.has_value(), c.formError.has_value());
        EXPECT_EQ(Client().Calls().formsShown, c.formsShown);
        EXPECT_EQ(Client().CanRequestAds(), c.canRequestAds);
        EXPECT_EQ(Client().GetConsentStatus(), c.finalStatus);
    }
}

TEST_F(ConsentClientTest, PrivacyOptionsAndParameters) {
    ConsentScript script;
    script.privacyOptions = PrivacyOptionsRequirementStatus::Required;
    script.privacyForm.error = ConsentError{3, "no form"};
    script.canRequestAds = false;
    Client().Reset(script);
    EXPECT_EQ(Client().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Unknown);
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = true;
    Client().RequestConsentInfoUpdate(parameters, nullptr);
    EXPECT_TRUE(Client().Calls().lastParameters.tagForUnderAgeOfConsent);
    EXPECT_EQ(Client().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Required);
    EXPECT_FALSE(Client().CanRequestAds());  // the script overrides the obtained status
    Answered shown;
    Client().ShowPrivacyOptionsForm(Record(shown));
    ASSERT_TRUE(shown.error);
    EXPECT_EQ(shown.error->ToString(), "FormError(code=3, message=no form)");
    EXPECT_EQ(Client().Calls().privacyFormsShown, 1);
}

TEST(MobileAdsSettingsTest, MainThreadEventsSetting) {
    EXPECT_TRUE(MobileAdsSettings::RaiseAdEventsOnMainThread());
    MobileAdsSettings::SetRaiseAdEventsOnMainThread(false);
    EXPECT_FALSE(MobileAdsSettings::RaiseAdEventsOnMainThread());
    MobileAdsSettings::SetRaiseAdEventsOnMainThread(true);
}

}  // namespace
}  // namespace engine::services
