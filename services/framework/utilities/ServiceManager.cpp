/*
 * Carries a service from its first frame to a reported result. StartService only marks the start;
 * the subclass later calls the success or failure handler, and both end in the shared finish step.
 */
#include "services/framework/utilities/ServiceManager.h"

#include <stdexcept>
#include <utility>

namespace Orvik::Utilities {

void ServiceManager::AddOnInitSucceedListener(std::function<void()> action) {
    onInitSucceed.AddListener(this, std::move(action));
}

void ServiceManager::AddOnInitFailedListener(std::function<void()> action) {
    onInitFailed.AddListener(this, std::move(action));
}

void ServiceManager::AddOnInitFinishedListener(std::function<void()> action) {
    onInitFinished.AddListener(this, std::move(action));
}

void ServiceManager::OnFirstFrame() {
    StartRoutine(StartService());
}

engine::Routine ServiceManager::StartService() {
    engine::Debug::Log(GetSceneObject().Name() + " is starting...");
    // Checked before any field changes, so a refused start leaves the status as it was. A failed
    // service passes, since failure leaves the flag false.
    if (isInitialized)
        throw std::runtime_error("Cant start manager multiple times");
    status = ManagerStatus::Starting;
    isInitialized = false;
    co_return;
}

void ServiceManager::OnInitFailedHandler() {
    engine::Debug::Log(GetSceneObject().Name() + " init failed");
    onInitFailed.Invoke();
    OnInitFinishedHandler();
}

void ServiceManager::OnInitSucceedHandler() {
    engine::Debug::Log(GetSceneObject().Name() + " init succeed");
    // Set before the event, so success listeners already read IsInitialized() as true while the
    // status is still Starting.
    isInitialized = true;
    onInitSucceed.Invoke();
    OnInitFinishedHandler();
}

void ServiceManager::OnInitFinishedHandler() {
    engine::Debug::Log(GetSceneObject().Name() + " was finished");
    status = ManagerStatus::Finished;
    onInitFinished.Invoke();
}

}  // namespace Orvik::Utilities
