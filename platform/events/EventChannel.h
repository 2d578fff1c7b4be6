#pragma once
// EventChannel<T>: the listeners of one event type on one engine (internal; used by EventBus<T>).
//
// Listeners are kept in subscription order and delivered newest first. A delivery walks the
// listeners that existed when it began: additions go to the end (not reached by that delivery),
// removals during any delivery only mark the entry (skipped from then on) and the list is
// compacted when the outermost delivery returns. Entries are shared_ptrs, so a listener being
// called stays valid whatever the lists do meanwhile.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Object.h"
#include "platform/events/SubscriptionToken.h"

namespace engine::events_detail {

/// The listeners of one event type on one engine's bus.
template <class T>
class EventChannel final : public ChannelBase,
                           public std::enable_shared_from_this<EventChannel<T>> {
  public:
    /// Subscribes fn under identity (one subscription per identity); life, when set, is the
    /// owner's life token: the listener is dropped once the owner died.
    SubscriptionToken Add(const void* identity, std::shared_ptr<LifeToken> life,
                          std::function<void(const T&)> fn) {
        for (auto& l : listeners_) {
            if (!l->removed && l->identity == identity) {
                ++l->tokens;  // the same listener again: one subscription, one more share
                return SubscriptionToken(this->weak_from_this(), l->id);
            }
        }
        auto l = std::make_shared<Listener>();
        l->id = ++nextId_;
        l->identity = identity;
        l->life = std::move(life);
        l->fn = std::move(fn);
        l->tokens = 1;
        listeners_.push_back(l);
        return SubscriptionToken(this->weak_from_this(), l->id);
    }

    /// Ends the subscription of identity, if any.
    void RemoveIdentity(const void* identity) {
        for (auto& l : listeners_)
            if (!l->removed && l->identity == identity)
                Remove(*l);
        Compact();
    }

    /// Delivers e to every listener, newest first.
    void Raise(const T& e) {
        auto keepAlive = this->shared_from_this();
        ++depth_;
        for (std::size_t i = listeners_.size(); i-- > 0;) {
            std::shared_ptr<Listener> l = listeners_[i];
            if (l->removed)
                continue;
            if (l->life && !l->life->target) {  // owner died without unsubscribing
                Remove(*l);
                continue;
            }
            const Object* context = l->life ? l->life->target : nullptr;
            CallGuarded(context, "OnBusEvent", [&] { l->fn(e); });
        }
        --depth_;
        Compact();
    }

    /// Live subscriptions.
    int Count() const {
        return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(), [](auto& l) {
            return !l->removed && !(l->life && !l->life->target);
        }));
    }
    /// True when identity has a live subscription.
    bool Has(const void* identity) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](auto& l) { return !l->removed && l->identity == identity; });
    }

    /// Token callbacks (see ChannelBase).
    void ReleaseToken(std::uint64_t id) override {
        if (Listener* l = Find(id); l && --l->tokens <= 0)
            Remove(*l);
        Compact();
    }
    void RemoveSubscription(std::uint64_t id) override {
        if (Listener* l = Find(id))
            Remove(*l);
        Compact();
    }
    bool HasSubscription(std::uint64_t id) const override {
        return const_cast<EventChannel*>(this)->Find(id) != nullptr;
    }

  private:
    struct Listener {
        std::uint64_t id = 0;
        const void* identity = nullptr;
        std::shared_ptr<LifeToken> life;
        std::function<void(const T&)> fn;
        int tokens = 0;
        bool removed = false;
    };
    Listener* Find(std::uint64_t id) {
        for (auto& l : listeners_)
            if (l->id == id && !l->removed)
                return l.get();
        return nullptr;
    }
    void Remove(Listener& l) { l.removed = true; }
    void Compact() {
        if (depth_ == 0)
            std::erase_if(listeners_, [](auto& l) { return l->removed; });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace engine::events_detail
