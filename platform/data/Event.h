#pragma once
// Event<Args...>: a designer-bound event. It holds an ordered list of persistent listeners (a
// target component and a method name, read from scene data; the target may sit on an inactive
// object) and listeners added in code. Invoke calls the persistent listeners first, then the code
// listeners, each in the order added, synchronously; an exception in one listener is logged and
// the next one still runs. A listener removed while an Invoke runs is not called by it; one added
// while an Invoke runs is called from the next Invoke on. Persistent listeners whose target has
// been destroyed are skipped.
//
// Persistent listeners are saved fields: Instantiate copies them (re-pointed at the copy), code
// listeners are not copied. The record JSON serialiser does not write events.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Guard.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTraits.h"
#include "platform/data/RefRemap.h"

namespace engine {

/// Id of a listener added in code; 0 is never used.
using ListenerId = std::uint64_t;

template <class... Args>
class Event : public EventBase {
  public:
    /// A code listener.
    using Listener = std::function<void(Args...)>;
    /// A bound persistent call: receives the live target and the event's arguments.
    using BoundCall = std::function<void(Component&, Args...)>;

    /// A persistent listener as read from data.
    struct Persistent {
        Ref<Component> target;  ///< The component whose method is called.
        std::string method;     ///< The method's declared name.
        BoundCall call;         ///< The bound call (null when it could not be bound).
    };

    Event() = default;
    /// Copies persistent and code listeners alike (a plain value copy).
    Event(const Event& other) { *this = other; }
    Event& operator=(const Event& other) {
        if (this == &other)
            return *this;
        persistent_ = other.persistent_;
        nextId_ = other.nextId_;
        listeners_.clear();
        for (auto& l : other.listeners_)
            if (l->alive)
                listeners_.push_back(std::make_shared<Entry>(*l));
        return *this;
    }

    /// Adds a code listener; returns its id for RemoveListener.
    ListenerId AddListener(Listener listener) {
        auto e = std::make_shared<Entry>();
        e->id = ++nextId_;
        e->fn = std::move(listener);
        listeners_.push_back(e);
        return e->id;
    }
    /// Adds target->method as a code listener (removable with the same pair).
    template <class C>
    ListenerId AddListener(C* target, void (C::*method)(Args...)) {
        Ref<C> ref(target);
        ListenerId id =
            AddListener([ref, method](Args... a) { (ref.operator->()->*method)(a...); });
        listeners_.back()->target = target ? target->Token().get() : nullptr;
        std::memcpy(listeners_.back()->key, &method, sizeof(method) <= 16 ? sizeof(method) : 16);
        return id;
    }
    /// Removes the code listener with this id; an unknown id does nothing.
    void RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                listeners_.erase(it);
                return;
            }
        }
    }
    /// Removes the first code listener added as target->method; none does nothing.
    template <class C>
    void RemoveListener(C* target, void (C::*method)(Args...)) {
        unsigned char key[16] = {};
        std::memcpy(key, &method, sizeof(method) <= 16 ? sizeof(method) : 16);
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (target && (*it)->target == target->Token().get() &&
                std::memcmp((*it)->key, key, 16) == 0) {
                (*it)->alive = false;
                listeners_.erase(it);
                return;
            }
        }
    }
    /// Removes every code listener; persistent listeners stay (they are data).
    void RemoveAllListeners() {
        for (auto& l : listeners_)
            l->alive = false;
        listeners_.clear();
    }

    /// Calls every listener in order (persistent first).
    void Invoke(Args... args) {
        auto persistent = persistent_;
        auto listeners = listeners_;
        for (auto& p : persistent) {
            Component* target = p.target.Get();
            if (!target || !p.call)
                continue;
            CallGuarded(target, p.method.c_str(), [&] { p.call(*target, args...); });
        }
        for (auto& l : listeners) {
            if (!l->alive)
                continue;
            CallGuarded(nullptr, "Event listener", [&] { l->fn(args...); });
        }
    }

    /// Number of persistent listeners (from data).
    int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }
    /// Number of code listeners.
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }
    /// Method name of persistent listener i ("" when out of range).
    std::string GetPersistentMethodName(int i) const {
        return i >= 0 && i < PersistentListenerCount() ? persistent_[i].method : std::string();
    }
    /// Target of persistent listener i (none when out of range).
    Ref<Component> GetPersistentTarget(int i) const {
        return i >= 0 && i < PersistentListenerCount() ? persistent_[i].target : Ref<Component>();
    }

    /// Replaces the persistent listeners (the scene loader uses this).
    void SetPersistentListeners(std::vector<Persistent> listeners) {
        persistent_ = std::move(listeners);
    }
    /// The persistent listeners.
    const std::vector<Persistent>& PersistentListeners() const { return persistent_; }
    /// Copies other's persistent listeners, re-pointing targets through remap (Instantiate).
    void CopyPersistentFrom(const Event& other, const RefRemap& remap) {
        persistent_ = other.persistent_;
        for (auto& p : persistent_)
            p.target = RemapRef(p.target, remap);
    }

  private:
    struct Entry {
        ListenerId id = 0;
        Listener fn;
        const LifeToken* target = nullptr;
        unsigned char key[16] = {};
        bool alive = true;
    };
    std::vector<Persistent> persistent_;
    std::vector<std::shared_ptr<Entry>> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
