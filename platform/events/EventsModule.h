#pragma once
// EventsModule: the event bus state of one Engine, one channel per event type, so every engine
// (every test) starts with no listeners. Reached through EventBus<T>; game code never needs it.
// It registers no frame step: a raise is delivered at once, on the caller's thread, so the bus has
// no work of its own in the frame.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/core/EngineModule.h"
#include "platform/events/EventChannel.h"

namespace engine {

class Engine;

/// Per-engine registry of bus channels, keyed by event type.
class EventsModule : public EngineModule {
  public:
    /// An empty registry.
    explicit EventsModule(Engine&) {}

    /// The channel of event type T, created on first use.
    template <class T>
    events_detail::EventChannel<T>& Channel() {
        auto& slot = channels_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<events_detail::EventChannel<T>>();
        return static_cast<events_detail::EventChannel<T>&>(*slot);
    }
    /// The channel of T if one exists, else null.
    template <class T>
    events_detail::EventChannel<T>* FindChannel() const {
        auto it = channels_.find(std::type_index(typeid(T)));
        return it == channels_.end()
                   ? nullptr
                   : static_cast<events_detail::EventChannel<T>*>(it->second.get());
    }

  private:
    std::unordered_map<std::type_index, std::shared_ptr<events_detail::ChannelBase>> channels_;
};

}  // namespace engine
