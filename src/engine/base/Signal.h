#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

// The handle of one connected handler. Dropping the handle leaves the handler connected.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}

  void Disconnect() {
    if (const auto connected = connected_.lock()) *connected = false;
  }

 private:
  std::weak_ptr<bool> connected_;
};

// A list of handlers, called at once and in the order of connection. A handler may connect, disconnect or raise
// during a raise: one connected meanwhile is first called by the next raise, one disconnected is not called again.
// A handler takes all of the signal's arguments or none.
template <class... Args>
class Signal {
 public:
  // Connects for as long as the owner lives. The handler is a callable or a member function of the owner.
  template <class Owner, class Handler>
    requires std::is_base_of_v<Tracked, Owner>
  Connection Connect(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Add(owner->lifetime(), std::bind_front(handler, owner));
    } else {
      return Add(owner->lifetime(), std::move(handler));
    }
  }

  // Connects for the rest of the run.
  template <class Handler>
  Connection Connect(Handler handler) {
    return Add({}, std::move(handler));
  }

  // Connects for the next raise only.
  template <class Handler>
  Connection ConnectOnce(const Tracked* owner, Handler handler) {
    const Connection connection = Add(owner->lifetime(), std::move(handler));
    slots_.back()->once = true;
    return connection;
  }

  void Clear() {
    for (const auto& slot : slots_) slot->connected = false;
    slots_.clear();
  }

  void Raise(Args... args) const {
    // A copy, because a handler may change the list or destroy the signal itself.
    for (const auto slots = slots_; const auto& slot : slots) {
      if (!slot->Live()) continue;
      if (slot->once) slot->connected = false;
      slot->handler(args...);
    }
  }

 private:
  struct Slot {
    Lifetime owner;
    std::function<void(Args...)> handler;
    bool connected = true;
    bool once = false;

    bool Live() const { return connected && owner.Alive(); }
  };

  template <class Handler>
  Connection Add(Lifetime owner, Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->Live(); });
    const auto slot = slots_.emplace_back(std::make_shared<Slot>());
    slot->owner = std::move(owner);
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      slot->handler = std::move(handler);
    } else {
      slot->handler = [handler = std::move(handler)](const Args&...) mutable { handler(); };
    }
    return Connection(std::shared_ptr<bool>(slot, &slot->connected));
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
