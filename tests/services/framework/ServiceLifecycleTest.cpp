/*
 * Checks the start-up sequence of three service bases: from Idle to Starting to Finished, with
 * listeners called and log lines written on the way. One macro gives the three probe classes the
 * same start routine, and Attach hides their types behind a Subject made of closures, so the same
 * test bodies run on each of them. Step moves the frames on: the first starts the service, and the
 * probe reports its outcome a frame later. The later tests cover a refused second start, a retry
 * after a failure, and a service whose object is inactive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Core.h"
#include "services/framework/utilities/ServiceManager.h"
#include "services/framework/utilities/SingletonManager.h"
#include "services/framework/utilities/SingletonServiceManager.h"
#include "support/EngineTest.h"

namespace {

using Orvik::Utilities::ManagerStatus;
using Orvik::Utilities::ServiceManager;
using Orvik::Utilities::SingletonManager;
using Orvik::Utilities::SingletonServiceManager;

// The probe reads this only after its one-frame wait, so a test may set it at any time before the
// report.
enum class Outcome { Succeed, Fail };

// Each probe service reports `outcome` one frame after its base start routine, as a real
// service does when its client answers, and counts how often its own start-up work ran.
#define PROBE_SERVICE_BODY(Base)              \
  public:                                     \
    Outcome outcome = Outcome::Succeed;       \
    int ownWork = 0;                          \
    void Restart() {                          \
        StartRoutine(StartService());         \
    }                                         \
                                              \
  protected:                                  \
    engine::Routine StartService() override { \
        co_await Base::StartService();        \
        ++ownWork;                            \
        co_await engine::NextFrame{};         \
        if (outcome == Outcome::Succeed)      \
            OnInitSucceedHandler();           \
        else                                  \
            OnInitFailedHandler();            \
    }

// The macro is given the base so that the probe awaits that base's own start routine first. An
// error thrown there leaves the probe's routine before ownWork is raised, which is how a refused
// start shows in the count. The macro's text ends in a protected section, so a member added after
// it would be protected too.
class ProbeSingletonService : public SingletonServiceManager<ProbeSingletonService> {
    PROBE_SERVICE_BODY(SingletonServiceManager<ProbeSingletonService>)
};
class ProbeService : public ServiceManager {
    PROBE_SERVICE_BODY(ServiceManager)
};
class ProbeSingletonManager : public SingletonManager<ProbeSingletonManager> {
    PROBE_SERVICE_BODY(SingletonManager<ProbeSingletonManager>)
};
#undef PROBE_SERVICE_BODY

enum class Kind { SingletonService, Service, SingletonManager };

// What a scene sees of one service, whatever its base.
struct Subject {
    engine::SceneObject* object = nullptr;
    // These functions hold a plain pointer to the component, so a Subject can be used only while
    // its object lives.
    std::function<void(Outcome)> setOutcome;
    std::function<ManagerStatus()> status;
    std::function<bool()> initialized;
    std::function<int()> ownWork;
    std::function<void()> restart;
};

// Adds a service of type S to the object, subscribes recording listeners and wraps the typed calls
// in a Subject. The listeners keep a reference to events, so that vector must outlive every report
// the service can still make.
template <class S>
Subject Attach(engine::SceneObject* object, std::vector<std::string>& events, bool startEvent) {
    S* s = object->AddComponent<S>();
    // Builds a listener that notes the status and the flag as they are at the moment of the call.
    // An entry such as succeed:Starting:init thus shows that the flag is already set when the
    // succeed listeners run, while the status has not yet moved to Finished.
    auto record = [s, &events](const char* name) {
        return [s, &events, name] {
            events.push_back(std::string(name) + ":" + engine::EnumText(s->GetManagerStatus()) +
                             ":" + (s->IsInitialized() ? "init" : "not-init"));
        };
    };
    // For the other bases this branch is dropped at compile time, so they need no start listener
    // function, and startEvent has no effect on them.
    if constexpr (std::is_base_of_v<SingletonServiceManager<S>, S>) {
        if (startEvent)
            s->AddOnInitStartListener(record("start"));
    }
    s->AddOnInitSucceedListener(record("succeed"));
    s->AddOnInitFailedListener(record("failed"));
    s->AddOnInitFinishedListener(record("finished"));
    Subject out;
    out.object = object;
    out.setOutcome = [s](Outcome o) { s->outcome = o; };
    out.status = [s] { return s->GetManagerStatus(); };
    out.initialized = [s] { return s->IsInitialized(); };
    out.ownWork = [s] { return s->ownWork; };
    out.restart = [s] { s->Restart(); };
    return out;
}

struct LifecycleCase {
    const char* name;
    Kind kind;
    Outcome outcome;
    // Both lists are compared whole and in order, so an extra, missing or swapped entry fails the
    // case.
    std::vector<std::string> events;
    std::vector<std::string> logLines;
    bool initialized;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

class ServiceFixture : public engine::testing::EngineTest {
  protected:
    // The default name matters: LifecycleLines picks out log lines that begin with it, so a
    // service built under another name would lose its ordinary lines there.
    Subject Build(Kind kind, const char* objectName = "Svc") {
        auto* object = Make(objectName);
        switch (kind) {
            case Kind::SingletonService:
                return Attach<ProbeSingletonService>(object, events_, true);
            case Kind::Service:
                return Attach<ProbeService>(object, events_, false);
            case Kind::SingletonManager:
                return Attach<ProbeSingletonManager>(object, events_, false);
        }
        // Reached only with a value outside the enum. The functions in the Subject are then empty,
        // and calling one throws std::bad_function_call.
        return {};
    }
    // The lifecycle lines of the log, in order.
    std::vector<std::string> LifecycleLines() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so the first test is a
        // prefix test. The second catches the refusal of a repeated start, whose line begins with
        // the routine's error text and not with the object's name.
        for (const auto& e : log_->Entries())
            if (e.text.rfind("Svc ", 0) == 0 || e.text.find("Cant start") != std::string::npos)
                out.push_back(e.text);
        return out;
    }
    std::vector<std::string> events_;
};

class ServiceLifecycleTest : public ServiceFixture,
                             public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(ServiceLifecycleTest, ReportsStartOnceThenSucceedOrFailedThenFinished) {
    const LifecycleCase& c = GetParam();
    Subject s = Build(c.kind);
    // Adding the component does not start it; that waits for the first Step, so the outcome can
    // still be chosen here.
    s.setOutcome(c.outcome);
    EXPECT_EQ(s.status(), ManagerStatus::Idle);
    Step();  // Start: the base routine runs at once, the report waits a frame
    EXPECT_EQ(s.status(), ManagerStatus::Starting);
    EXPECT_FALSE(s.initialized());
    // One more frame is enough for the report. The other two are there so that a repeated event or
    // log line would show up in the comparisons.
    Step(3);
    EXPECT_EQ(events_, c.events);
    EXPECT_EQ(LifecycleLines(), c.logLines);
    EXPECT_EQ(s.status(), ManagerStatus::Finished);
    EXPECT_EQ(s.initialized(), c.initialized);
    EXPECT_EQ(s.ownWork(), 1);
}

// All six cases log the starting line, but only the singleton service has a start event to record,
// so its lists have three entries and the others two. Finished comes last after a failure as well,
// so that status alone does not mean success; the init flag tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Table, ServiceLifecycleTest,
    ::testing::Values(LifecycleCase{"SingletonServiceSucceeds",
                                    Kind::SingletonService,
                                    Outcome::Succeed,
                                    {"start:Starting:not-init", "succeed:Starting:init",
                                     "finished:Finished:init"},
                                    {"Svc is starting...", "Svc init succeed", "Svc was finished"},
                                    true},
                      LifecycleCase{"SingletonServiceFails",
                                    Kind::SingletonService,
                                    Outcome::Fail,
                                    {"start:Starting:not-init", "failed:Starting:not-init",
                                     "finished:Finished:not-init"},
                                    {"Svc is starting...", "Svc init failed", "Svc was finished"},
                                    false},
                      LifecycleCase{"ServiceSucceeds",
                                    Kind::Service,
                                    Outcome::Succeed,
                                    {"succeed:Starting:init", "finished:Finished:init"},
                                    {"Svc is starting...", "Svc init succeed", "Svc was finished"},
                                    true},
                      LifecycleCase{"ServiceFails",
                                    Kind::Service,
                                    Outcome::Fail,
                                    {"failed:Starting:not-init", "finished:Finished:not-init"},
                                    {"Svc is starting...", "Svc init failed", "Svc was finished"},
                                    false},
                      LifecycleCase{"SingletonManagerSucceeds",
                                    Kind::SingletonManager,
                                    Outcome::Succeed,
                                    {"succeed:Starting:init", "finished:Finished:init"},
                                    {"Svc is starting...", "Svc init succeed", "Svc was finished"},
                                    true},
                      LifecycleCase{"SingletonManagerFails",
                                    Kind::SingletonManager,
                                    Outcome::Fail,
                                    {"failed:Starting:not-init", "finished:Finished:not-init"},
                                    {"Svc is starting...", "Svc init failed", "Svc was finished"},
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SecondStartCase {
    const char* name;
    Kind kind;
    const char* error;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SecondStartCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondStartTest : public ServiceFixture,
                        public ::testing::WithParamInterface<SecondStartCase> {};

// Lets a service succeed, then runs its start routine again. The refusal is thrown inside the
// routine and reported by the engine as a routine error, so the caller of restart sees no
// exception and the test has to look at the log.
TEST_P(SecondStartTest, StartedServiceRefusesASecondStartAndChangesNothing) {
    Subject s = Build(GetParam().kind);
    Step(4);
    // The probe's default outcome is success, and only a successful start blocks the next one, so
    // the test has no meaning unless this holds.
    ASSERT_TRUE(s.initialized());
    const std::vector<std::string> eventsBefore = events_;
    log_->Clear();
    s.restart();
    Step(3);
    // The starting line is written before the refusal, so even a refused start leaves it in the
    // log. The listeners and the status, checked below, are not touched.
    EXPECT_EQ(LifecycleLines(), (std::vector<std::string>{"Svc is starting...", GetParam().error}));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(events_, eventsBefore);
    EXPECT_EQ(s.status(), ManagerStatus::Finished);
    EXPECT_TRUE(s.initialized());
    EXPECT_EQ(s.ownWork(), 1);  // the subclass's own start-up work did not run again
}

// The whole log line is compared, including the class name and the punctuation: the singleton
// manager's message ends with a full stop and the other two do not.
INSTANTIATE_TEST_SUITE_P(
    Table, SecondStartTest,
    ::testing::Values(
        SecondStartCase{"SingletonService", Kind::SingletonService,
                        "Exception in routine of ProbeSingletonService on 'Svc': Cant start "
                        "manager multiple times"},
        SecondStartCase{"Service", Kind::Service,
                        "Exception in routine of ProbeService on 'Svc': Cant start manager "
                        "multiple times"},
        SecondStartCase{"SingletonManager", Kind::SingletonManager,
                        "Exception in routine of ProbeSingletonManager on 'Svc': Cant start "
                        "manager multiple times."}),
    [](const auto& info) { return std::string(info.param.name); });

using ServiceRestartTest = engine::testing::EngineTest;

// The counterpart of the refused second start: what blocks a new start is an earlier success, not
// the mere fact that the service has run.
TEST_F(ServiceRestartTest, FailedServiceMayStartAgainAndThenSucceed) {
    std::vector<std::string> events;
    Subject s = Attach<ProbeSingletonService>(Make("Svc"), events, true);
    s.setOutcome(Outcome::Fail);
    Step(4);
    ASSERT_EQ(s.status(), ManagerStatus::Finished);
    ASSERT_FALSE(s.initialized());
    // Removes the entries of the failed attempt, so that the comparison below covers the second
    // attempt alone.
    events.clear();
    s.setOutcome(Outcome::Succeed);
    s.restart();
    // No Step lies between the restart and this check: the base routine runs inside the restart
    // call up to the probe's wait, so the status has already left Finished.
    EXPECT_EQ(s.status(), ManagerStatus::Starting);
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start:Starting:not-init", "succeed:Starting:init",
                                                "finished:Finished:init"}));
    EXPECT_TRUE(s.initialized());
    // The failed attempt counts as well, since the probe's own work comes before its report: one
    // run for each attempt gives 2.
    EXPECT_EQ(s.ownWork(), 2);
}

TEST_F(ServiceRestartTest, ServiceOnAnInactiveObjectStartsOnlyOnceActivated) {
    std::vector<std::string> events;
    auto* object = Make("Svc");
    // The object is switched off before the service is added, so the service has no active frame
    // in which it could start.
    object->SetActive(false);
    Subject s = Attach<ProbeSingletonService>(object, events, true);
    // The same three frames complete the service once the object is active, so staying Idle here
    // is not a matter of too little time.
    Step(3);
    EXPECT_EQ(s.status(), ManagerStatus::Idle);
    EXPECT_TRUE(events.empty());
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(s.status(), ManagerStatus::Finished);
    // Start, succeed and finished arrive once each, so the frames spent inactive neither lost nor
    // doubled an event.
    EXPECT_EQ(events.size(), 3u);
}

}  // namespace
