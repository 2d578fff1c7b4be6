#pragma once
// Event<Args...>: a designer-bound event. It holds an ordered list of persistent listeners (a
// target component and a method name, read from scene data; the target may sit on an inactive
// object) and listeners added in code. Invoke calls the persistent listeners first, then the code
// listeners, each in the order added, synchronously. A listener removed while an Invoke runs is
// not called by it; one added while an Invoke runs is called from the next Invoke on. Persistent
// listeners whose target has been destroyed are skipped.
//
// Every code listener has an owner (a component or scene object, a required argument): once the
// owner died the listener is never called again and is dropped at the next Invoke. An exception in
// a code listener is logged with the event's name and the owner ("Exception in listener of event
// 'onClick' of UIManager on 'Canvas': ..."), and the next listener still runs.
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
#include "platform/core/Owner.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTraits.h"
#include "platform/data/RefRemap.h"

namespace engine {

/// Id of a listener added in code; 0 is never used.
using ListenerId = std::uint64_t;

/// A designer-visible event: persistent listeners from data and listeners added in code.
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

    /// An unnamed event without listeners.
    Event() = default;
    /// An event with a name for log lines (the field or property that holds it).
    explicit Event(std::string name) : name_(std::move(name)) {}
    /// Copies persistent and code listeners alike (a plain value copy), and the name.
    Event(const Event& other) { *this = other; }
    /// Copies the listeners; the name only when the other has one.
    Event& operator=(const Event& other) {
        if (this == &other)
            return *this;
        if (!other.name_.empty())
            name_ = other.name_;
        persistent_ = other.persistent_;
        nextId_ = other.nextId_;
        listeners_.clear();
        for (auto& l : other.listeners_)
            if (l->alive)
                listeners_.push_back(std::make_shared<Entry>(*l));
        return *this;
    }

    /// The name used in log lines ("" until named).
    const std::string& Name() const { return name_; }
    /// Names the event for log lines.
    void SetName(std::string name) { name_ = std::move(name); }

    /// Adds a code listener bound to owner (it stops once the owner died); returns its id for
    /// RemoveListener. A dead owner adds nothing, logs an error and returns 0.
    ListenerId AddListener(Owner owner, Listener listener) {
        if (!owner.CheckAlive("Event.AddListener"))
            return 0;
        auto e = std::make_shared<Entry>();
        e->id = ++nextId_;
        e->fn = std::move(listener);
        e->owner = owner.Token();
        listeners_.push_back(e);
        return e->id;
    }
    /// Adds target->method as a code listener owned by target (removable with the same pair).
    template <class C>
    ListenerId AddListener(C* target, void (C::*method)(Args...)) {
        ListenerId id = AddListener(Owner(target), [target, method](Args... a) {
            // Only called while the owner (target) lives.
            (target->*method)(a...);
        });
        if (id == 0)
            return 0;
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
            if (target && (*it)->owner == target->Token() &&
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
        bool ownerDied = false;
        for (auto& l : listeners) {
            if (!l->alive)
                continue;
            Object* owner = l->owner->target;
            if (!owner) {
                ownerDied = true;
                continue;
            }
            const std::string callback =
                name_.empty() ? std::string("event listener") : "listener of event '" + name_ + "'";
            CallGuarded(owner, callback.c_str(), [&] { l->fn(args...); });
        }
        if (ownerDied)
            DropDeadListeners();
    }

    /// Number of persistent listeners (from data).
    int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }
    /// Number of code listeners whose owner lives.
    int ListenerCount() const {
        int count = 0;
        for (auto& l : listeners_)
            count += l->owner->target ? 1 : 0;
        return count;
    }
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
        std::shared_ptr<LifeToken> owner;  // never null
        unsigned char key[16] = {};
        bool alive = true;
    };
    void DropDeadListeners() {
        std::erase_if(listeners_, [](const std::shared_ptr<Entry>& l) {
            if (l->owner->target)
                return false;
            l->alive = false;
            return true;
        });
    }
    std::string name_;
    std::vector<Persistent> persistent_;
    std::vector<std::shared_ptr<Entry>> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
