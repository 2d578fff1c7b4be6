#pragma once
// Application facts and requests of the current engine: product name, version, platform kind,
// persistent data folder, target frame rate, internet reachability, opening a web address, quit.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/EnumNames.h"

namespace engine {

/// Where the game runs; the desktop build answers Desktop, tests may set any.
enum class RuntimePlatform : int {
    Desktop = 0,       ///< The desktop build.
    Android = 1,       ///< An Android phone or tablet.
    IPhonePlayer = 2,  ///< An iPhone or iPad.
    Editor = 3         ///< A development tool run.
};

/// The names of RuntimePlatform values, as texts spell them.
inline constexpr EnumName<RuntimePlatform> kRuntimePlatformNames[] = {
    {"Desktop", RuntimePlatform::Desktop},
    {"Android", RuntimePlatform::Android},
    {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
    {"Editor", RuntimePlatform::Editor},
};
/// The name table of RuntimePlatform.
constexpr std::span<const EnumName<RuntimePlatform>> EnumNames(RuntimePlatform) {
    return kRuntimePlatformNames;
}

/// Network reachability as the game sees it.
enum class NetworkReachability : int {
    NotReachable = 0,          ///< No network.
    ReachableViaCarrier = 1,   ///< Through the mobile network.
    ReachableViaLocalArea = 2  ///< Through a local network (the desktop default).
};

/// Application facts of the current engine.
class Application {
  public:
    /// Product name ("Townlet").
    static const std::string& ProductName();
    /// Version text of the build.
    static const std::string& Version();
    /// Platform kind (Desktop unless a test or flag sets another).
    static RuntimePlatform Platform();
    /// Sets the platform kind (tests).
    static void SetPlatform(RuntimePlatform platform);
    /// True on Android.
    static bool IsAndroid() { return Platform() == RuntimePlatform::Android; }
    /// True on an iPhone.
    static bool IsIPhone() { return Platform() == RuntimePlatform::IPhonePlayer; }
    /// True in the editor.
    static bool IsEditor() { return Platform() == RuntimePlatform::Editor; }
    /// The persistent data folder (created on first use of the engine).
    static const std::filesystem::path& PersistentDataPath();
    /// The target frame rate (-1 = platform default); stored, the front end honours it.
    static int TargetFrameRate();
    /// Sets the target frame rate.
    static void SetTargetFrameRate(int fps);
    /// Current reachability (ReachableViaLocalArea by default; switchable in tests and by a flag).
    static NetworkReachability InternetReachability();
    /// Sets the reachability.
    static void SetInternetReachability(NetworkReachability reachability);
    /// Opens a web address: logs it and hands it to the front end's opener when one is set.
    static void OpenURL(const std::string& url);
    /// Sets the opener the front end provides (empty: only log).
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    /// Asks the application to quit; the front end's loop ends and runs the quit callbacks.
    static void Quit();
    /// True once Quit was asked.
    static bool QuitRequested();
};

/// Application state owned by Engine.
struct ApplicationState {
    std::string productName = "Townlet";  ///< Product name, also the data folder's name.
    std::string version = "0.1.0";        ///< Version text of the build.
    RuntimePlatform platform = RuntimePlatform::Desktop;  ///< Platform the game runs on.
    std::filesystem::path
        persistentDataPath;    ///< Folder for saved data, made when the engine starts.
    int targetFrameRate = -1;  ///< Wanted frames per second (-1: the front end's default).
    NetworkReachability reachability =
        NetworkReachability::ReachableViaLocalArea;  ///< Network reachability the game sees.
    std::function<void(const std::string&)>
        urlOpener;               ///< The front end's web address opener (empty: only log).
    bool quitRequested = false;  ///< Set once Quit was asked.
};

}  // namespace engine
