#pragma once

#include <any>
#include <typeindex>

#include "core/Prelude.h"

// The arguments of an event. An empty one stands for "none" and passes for any type.
using EventData = std::vector<std::any>;
// The argument types of each event, by its id.
using EventDataTypes = std::map<std::string, std::vector<std::type_index>, std::less<>>;

// The machinery of a synchronous event bus. Handlers run at once, in the order of registration. An event that nobody
// listens to, or whose arguments are not the registered ones, is dropped; one sent before the bus's first frame is
// held back until then.
template <class T>
class EventManager : public SingletonComponent<T> {
 public:
  using EventHandler = std::function<void(const EventData&)>;

  // The handler is dropped with its owner.
  void RegisterEventHandler(std::string_view eventId, const Tracked* owner, EventHandler handler) {
    eventHandlers[std::string(eventId)].listeners.push_back(
        std::make_shared<Listener>(owner, owner->lifetime(), std::move(handler)));
  }

  // Removes the owner's first handler of the event; during a delivery of that event, after it.
  void UnRegisterEventHandler(std::string_view eventId, const Tracked* owner) {
    if (const auto found = eventHandlers.find(eventId); found != eventHandlers.end()) {
      this->StartRoutine(RemoveEvent(&found->second, owner));
    }
  }

  void SendEvent(std::string_view eventId, EventData data = {}) {
    const auto found = eventHandlers.find(eventId);
    if (found == eventHandlers.end() || !Check(eventId, data)) return;
    if (updateLoopStarted) return Deliver(found->second, data);
    earlyEvents.push_back({std::string(eventId), std::move(data)});
  }

 protected:
  virtual const EventDataTypes& GetEventDataTypes() const = 0;

 private:
  struct Listener {
    const Tracked* owner;
    Lifetime lifetime;
    EventHandler handler;
  };
  struct Channel {
    std::vector<std::shared_ptr<Listener>> listeners;
    int deliveries = 0;
  };
  struct EarlyEvent {
    std::string eventId;
    EventData data;
  };

  void Update() override {
    updateLoopStarted = true;
    for (EarlyEvent& event : std::exchange(earlyEvents, {})) SendEvent(event.eventId, std::move(event.data));
  }

  bool Check(std::string_view eventId, const EventData& data) const {
    const auto types = GetEventDataTypes().find(eventId);
    return types != GetEventDataTypes().end() &&
           std::ranges::equal(data, types->second, [](const std::any& argument, std::type_index type) {
             return !argument.has_value() || type == argument.type();
           });
  }

  static void Deliver(Channel& channel, const EventData& data) {
    ++channel.deliveries;
    // By index: a handler registered during the delivery takes part in it.
    for (size_t i = 0; i < channel.listeners.size(); ++i) {
      const auto listener = channel.listeners[i];
      if (listener->lifetime.Alive()) listener->handler(data);
    }
    if (--channel.deliveries > 0) return;
    std::erase_if(channel.listeners, [](const auto& listener) { return !listener->lifetime.Alive(); });
  }

  static Routine RemoveEvent(Channel* channel, const Tracked* owner) {
    while (channel->deliveries > 0) co_await NextFrame();
    const auto found = std::ranges::find(channel->listeners, owner, &Listener::owner);
    if (found != channel->listeners.end()) channel->listeners.erase(found);
  }

  std::map<std::string, Channel, std::less<>> eventHandlers;
  std::vector<EarlyEvent> earlyEvents;
  bool updateLoopStarted = false;
};
