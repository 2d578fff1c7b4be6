#pragma once
// NotificationCenter: a name-keyed observer registry. Posting copies the name's observers and
// queues the delivery on MainThreadDispatcher, so observers are always called on the main thread
// at the dispatcher's next drain. Delivery calls, on every observer's scene object still alive,
// each component's method named after the notification (the text after its last ".", or the
// whole name without a dot) that takes one Notification; objects without one are skipped quietly.
// Registration is main-thread only (no lock); only the creation of the default center is locked.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Core.h"
#include "services/framework/utilities/Notification.h"

namespace Orvik::Utilities {

/// Delivers notifications by name to observer components.
class NotificationCenter : public engine::Component {
  public:
    /// The live center; when none lives, creates "Default Notification Center" (main thread).
    static NotificationCenter* DefaultCenter();

    /// Registers observer for name (once per name); an empty name is logged and ignored.
    void AddObserver(engine::Component* observer, const std::string& name);
    /// The same; sender is not used.
    void AddObserver(engine::Component* observer, const std::string& name,
                     engine::Component* sender);
    /// Unregisters observer for name; a name without observers is dropped from the table.
    void RemoveObserver(engine::Component* observer, const std::string& name);

    /// Posts a notification without data.
    void PostNotification(engine::Component* aSender, const std::string& aName);
    /// Posts a notification carrying aData.
    void PostNotification(engine::Component* aSender, const std::string& aName, std::any aData);
    /// Posts a notification: queues its delivery to the name's current observers.
    void PostNotification(const Notification& aNotification);

    /// Clears the default-center registration when it is this center.
    void OnDestroyed() override;

  private:
    static std::string_view MessageName(std::string_view name);

    std::unordered_map<std::string, std::vector<engine::Ref<engine::Component>>> _notifications;
};

}  // namespace Orvik::Utilities
