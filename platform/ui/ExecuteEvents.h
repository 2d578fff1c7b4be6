#pragma once
// ExecuteEvents: delivers one pointer event to the handlers of an object, or of the nearest
// ancestor that has any. Only active-and-enabled components are handlers; every call is guarded.

#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/SceneObject.h"

namespace engine {

/// Event delivery helpers (static only).
class ExecuteEvents {
  public:
    /// The active-and-enabled components of object that implement H, in component order.
    template <class H>
    static std::vector<Component*> Handlers(const SceneObject& object) {
        std::vector<Component*> out;
        if (!object.ActiveInHierarchy())
            return out;
        for (auto& c : object.Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled())
                out.push_back(c.get());
        return out;
    }
    /// True when object has at least one handler of H.
    template <class H>
    static bool CanHandle(const SceneObject& object) {
        return !Handlers<H>(object).empty();
    }
    /// The object itself or its nearest ancestor that has a handler of H, or null.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->Parent())
            if (CanHandle<H>(*o))
                return o;
        return nullptr;
    }
    /// Calls (handler->*method)(data) on every handler of H on target; true when one existed.
    template <class H, class D>
    static bool Execute(SceneObject* target, void (H::*method)(D&), D& data, const char* name) {
        if (!target)
            return false;
        std::vector<Ref<Component>> handlers;
        for (Component* c : Handlers<H>(*target))
            handlers.emplace_back(c);
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled())
                continue;  // an earlier handler turned it off
            H* h = dynamic_cast<H*>(c);
            CallGuarded(c, name, [&] { (h->*method)(data); });
        }
        return !handlers.empty();
    }
    /// Execute on GetEventHandler<H>(start); returns the object that handled it, or null.
    template <class H, class D>
    static SceneObject* ExecuteHierarchy(SceneObject* start, void (H::*method)(D&), D& data,
                                         const char* name) {
        SceneObject* target = GetEventHandler<H>(start);
        if (target)
            Execute<H>(target, method, data, name);
        return target;
    }
};

}  // namespace engine
