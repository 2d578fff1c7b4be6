/*
 * Waits for the base start, asks the analytics client to check its dependencies, and turns the
 * answer into the service's success or failure. The Starting status guards the outcome: an answer
 * decides it only while the manager is still in that state.
 */
#include "services/framework/firebase/FirebaseManager.h"

#include "platform/services/Services.h"

namespace Orvik::Firebase {

using engine::services::AnalyticsClient;
using engine::services::DependencyStatus;

FirebaseManager* FirebaseManager::Existing() {
    return engine::FindObjectOfType<FirebaseManager>(true).Get();
}

engine::Routine FirebaseManager::StartService() {
    co_await SingletonServiceManager<FirebaseManager>::StartService();
    engine::Debug::Log("FirebaseManager: Firebase dependencies checking starting...");
    // The check may answer after this component is gone, so the callback holds a checked handle
    // instead of a raw this.
    engine::Ref<FirebaseManager> self(this);
    AnalyticsClient::Instance().CheckAndFixDependencies([self](DependencyStatus status) {
        FirebaseManager* manager = self.Get();
        if (!manager)
            return;  // the object died while the check ran
        // An answer that finds another status runs neither handler, so it cannot overturn a
        // settled outcome.
        if (manager->GetManagerStatus() != Orvik::Utilities::ManagerStatus::Starting) {
            engine::Debug::LogWarning("FirebaseManager: a second dependency answer was ignored");
            return;
        }
        if (status == DependencyStatus::Available) {
            engine::Debug::Log("FirebaseManager: Firebase dependencies checking done");
            manager->OnInitSucceedHandler();
        } else {
            engine::Debug::LogError(
                std::string("FirebaseManager: Could not resolve all Firebase dependencies: ") +
                engine::services::DependencyStatusName(status));
            manager->OnInitFailedHandler();
        }
    });
}

}  // namespace Orvik::Firebase
