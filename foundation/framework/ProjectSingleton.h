#pragma once
// ProjectSingleton<T>: base of plain-object singletons (CRTP: `class UserData : public
// Tessik::ProjectSingleton<UserData>`), created with T's parameterless constructor on first
// access and kept for the whole run.
//
// Forms: the instance is read with Instance() (read, by reference) and
// SetInstance (write; null registers a freshly constructed T). The object is owned here, so a
// reference from Instance() stays valid until the next SetInstance. Main thread only: the lazy
// creation is not locked.

#include <memory>

namespace Tessik {

/// Plain-object singleton base; T derives from ProjectSingleton<T>.
template <class T>
class ProjectSingleton {
  public:
    /// The registered T, created on first access.
    static T& Instance() {
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }
    /// Registers value; null registers a freshly constructed T instead (tests use it to start a
    /// new record). References taken from Instance() before the call dangle afterwards.
    static void SetInstance(std::unique_ptr<T> value) {
        instance = value ? std::move(value) : std::make_unique<T>();
    }

  private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Tessik
