#pragma once
// Notification: what NotificationCenter delivers to its observers.

#include <any>
#include <string>
#include <utility>

#include "platform/core/Core.h"

namespace Orvik::Utilities {

/// A posted notification, built by the poster.
struct Notification {
    Notification() = default;
    /// A notification of name from sender, carrying data (empty: none).
    Notification(engine::Component* aSender, std::string aName, std::any aData = {})
        : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}

    engine::Ref<engine::Component> sender;  ///< Who posted (none once it is destroyed).
    std::string name;                       ///< The notification name.
    std::any data;                          ///< The payload; empty when none.
};

}  // namespace Orvik::Utilities
