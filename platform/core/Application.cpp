/*
 * Static access to the application facts and requests that the current engine holds. Each call
 * looks the state up again through App, so nothing is cached here and an engine must be current.
 */
#include "platform/core/Application.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {
ApplicationState& App() {
    return Engine::Current().App();
}
}  // namespace

// The reference points into the engine's state, so don't keep it beyond that engine.
const std::string& Application::ProductName() {
    return App().productName;
}
const std::string& Application::Version() {
    return App().version;
}
RuntimePlatform Application::Platform() {
    return App().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    App().platform = platform;
}
const std::filesystem::path& Application::PersistentDataPath() {
    return App().persistentDataPath;
}
int Application::TargetFrameRate() {
    return App().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    App().targetFrameRate = fps;
}
NetworkReachability Application::InternetReachability() {
    return App().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    App().reachability = r;
}
void Application::SetUrlOpener(std::function<void(const std::string&)> o) {
    App().urlOpener = std::move(o);
}
// Only raises a flag; the caller runs on, and nothing here lowers it again.
void Application::Quit() {
    App().quitRequested = true;
}
bool Application::QuitRequested() {
    return App().quitRequested;
}

void Application::OpenURL(const std::string& url) {
    Debug::Log("Application: open " + url);
    // Calling an empty std::function throws, hence the test.
    if (App().urlOpener)
        App().urlOpener(url);
}

}  // namespace engine
