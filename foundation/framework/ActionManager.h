#pragma once
// ActionManager<T>: holds one callback taking a T (a framework helper without a caller).

#include <functional>

namespace Tessik {

/// A holder of one callback.
template <class T>
class ActionManager {
  public:
    /// The callback (unset by default).
    std::function<void(T)> action;

    /// Invokes the callback with the argument when it is set; otherwise nothing.
    void ActionTriggered(T _action) {
        if (action)
            action(_action);
    }
};

}  // namespace Tessik
