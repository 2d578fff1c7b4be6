#pragma once
// The typed event bus. Public header of platform/events.
//
//   class Bar : public Component {
//       void OnCreate() override { token_ = EventBus<UIEvent>::Subscribe(this); }
//       void OnBusEvent(UIEvent e) { ... }
//       SubscriptionToken token_;  // unsubscribes when the component goes
//   };
//   EventBus<UIEvent>::Raise(UIEvent::e);
//
// Rules:
// - Raise is synchronous on the caller's thread (the main thread): every listener has returned
//   when it returns. Listeners run from the most recently subscribed to the first. A listener may
//   raise again; the nested raise completes first. A listener removed during a delivery is not
//   called by it afterwards; one added during a delivery is not called by that delivery. A raise
//   with no listener is lost.
// - Listener identity is the owner object's address: Subscribe(listener) uses the listener
//   itself, Subscribe(owner, fn) the owner. Subscribing the same owner to the same event type
//   again keeps the one subscription (and its first function) and returns another token to it.
// - The subscription ends when its last token dies, at once on Unsubscribe(token) or
//   Unsubscribe(owner), and by itself when an owner derived from engine::Object has died (so a
//   destroyed component is never called).
// - Each listener call goes through CallGuarded ("OnBusEvent"): an exception is logged with the
//   owner's description and the other listeners still run.
// - State lives per Engine (EventsModule): a new engine starts with no listeners. Without a
//   current engine a raise is lost and a subscription is refused with an error line.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/events/EventsModule.h"
#include "platform/events/SubscriptionToken.h"

namespace engine {

/// The bus of event type T on the current engine.
template <class T>
class EventBus {
  public:
    /// Subscribes listener->OnBusEvent(T); the listener is its own identity.
    template <class L>
    static SubscriptionToken Subscribe(L* listener) {
        if (!listener)
            return Refuse();
        return Subscribe(listener, [listener](const T& e) { listener->OnBusEvent(e); });
    }
    /// Subscribes fn under owner's identity (fn is called with the record).
    template <class O, class F>
    static SubscriptionToken Subscribe(const O* owner, F&& fn) {
        Engine* engine = Engine::TryCurrent();
        if (!owner || !engine)
            return Refuse();
        std::shared_ptr<LifeToken> life;
        if constexpr (std::is_base_of_v<Object, O>)
            life = static_cast<const Object*>(owner)->Token();
        return engine->GetModule<EventsModule>().Channel<T>().Add(
            static_cast<const void*>(owner), std::move(life),
            std::function<void(const T&)>(std::forward<F>(fn)));
    }
    /// Ends the subscription the token shares, now; the token becomes empty.
    static void Unsubscribe(SubscriptionToken& token) { token.Unsubscribe(); }
    /// Ends owner's subscription to T, if any.
    template <class O>
    static void Unsubscribe(const O* owner) {
        if (auto* channel = Find())
            channel->RemoveIdentity(static_cast<const void*>(owner));
    }
    /// Delivers e to every listener of T, newest first; lost when there is none.
    static void Raise(const T& e) {
        if (auto* channel = Find())
            channel->Raise(e);
    }
    /// Live subscriptions to T.
    static int ListenerCount() {
        auto* channel = Find();
        return channel ? channel->Count() : 0;
    }
    /// True when owner is subscribed to T.
    template <class O>
    static bool IsSubscribed(const O* owner) {
        auto* channel = Find();
        return channel && channel->Has(static_cast<const void*>(owner));
    }

  private:
    static events_detail::EventChannel<T>* Find() {
        Engine* engine = Engine::TryCurrent();
        return engine ? engine->GetModule<EventsModule>().FindChannel<T>() : nullptr;
    }
    static SubscriptionToken Refuse() {
        Debug::LogError("EventBus.Subscribe: no listener or no running engine; not subscribed");
        return {};
    }
};

}  // namespace engine
