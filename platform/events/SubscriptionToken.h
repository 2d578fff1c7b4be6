#pragma once
// SubscriptionToken: a scoped share of one bus subscription. The subscription ends when its last
// token dies (or is Reset), or at once through EventBus<T>::Unsubscribe. Movable, not copyable.
// Keep it as a member of the listener so the listener unsubscribes when it dies; a discarded
// token unsubscribes at once (hence [[nodiscard]]).

#include <cstdint>
#include <memory>

namespace engine {

namespace events_detail {
/// What a token needs of a bus channel.
class ChannelBase {
  public:
    /// Destroyed through the channel type.
    virtual ~ChannelBase() = default;
    /// One token of the subscription went; the subscription ends with the last.
    virtual void ReleaseToken(std::uint64_t id) = 0;
    /// Ends the subscription now, whatever tokens remain.
    virtual void RemoveSubscription(std::uint64_t id) = 0;
    /// True while the subscription exists.
    virtual bool HasSubscription(std::uint64_t id) const = 0;
};
}  // namespace events_detail

/// Scoped share of a bus subscription.
class [[nodiscard]] SubscriptionToken {
  public:
    /// An empty token (subscribed to nothing).
    SubscriptionToken() = default;
    /// A token for subscription id of a channel (made by EventBus<T>::Subscribe).
    SubscriptionToken(std::weak_ptr<events_detail::ChannelBase> channel, std::uint64_t id)
        : channel_(std::move(channel)), id_(id) {}
    /// Releases its share.
    ~SubscriptionToken() { Reset(); }
    /// Takes the other's share, leaving it empty.
    SubscriptionToken(SubscriptionToken&& other) noexcept;
    /// Releases its own share, then takes the other's.
    SubscriptionToken& operator=(SubscriptionToken&& other) noexcept;
    /// Not copyable: each token is one share.
    SubscriptionToken(const SubscriptionToken&) = delete;
    /// Not copyable.
    SubscriptionToken& operator=(const SubscriptionToken&) = delete;

    /// Releases its share now and becomes empty.
    void Reset();
    /// Ends the whole subscription now (as EventBus<T>::Unsubscribe) and becomes empty.
    void Unsubscribe();
    /// True while its subscription exists (false once empty, unsubscribed or the engine went).
    bool Active() const;

  private:
    std::weak_ptr<events_detail::ChannelBase> channel_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
