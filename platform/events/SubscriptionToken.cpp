/*
 * Moves, releases and ends a token's share of a channel subscription. Releasing, ending and
 * querying first lock the weak channel, so a token that outlives its channel does nothing, and id
 * 0 marks an empty token.
 */
#include "platform/events/SubscriptionToken.h"

#include <utility>

namespace engine {

SubscriptionToken::SubscriptionToken(SubscriptionToken&& other) noexcept
    : channel_(std::move(other.channel_)), id_(std::exchange(other.id_, 0)) {
    other.channel_.reset();
}

SubscriptionToken& SubscriptionToken::operator=(SubscriptionToken&& other) noexcept {
    if (this != &other) {
        // The old share is released before channel_ and id_ are overwritten; afterwards nothing
        // could count it down.
        Reset();
        channel_ = std::move(other.channel_);
        other.channel_.reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void SubscriptionToken::Reset() {
    if (auto channel = channel_.lock(); channel && id_ != 0)
        channel->ReleaseToken(id_);
    channel_.reset();
    id_ = 0;
}

void SubscriptionToken::Unsubscribe() {
    if (auto channel = channel_.lock(); channel && id_ != 0)
        channel->RemoveSubscription(id_);
    channel_.reset();
    id_ = 0;
}

bool SubscriptionToken::Active() const {
    auto channel = channel_.lock();
    return channel && id_ != 0 && channel->HasSubscription(id_);
}

}  // namespace engine
