#pragma once

#include "core/EventManager.h"

class Dialogue;
enum class CurrencyType;

// An event's id together with the types of its arguments, so that the compiler checks senders and listeners.
template <class... Args>
struct GameEvent {
  std::string_view id;
};

// The event bus of the main scene and the registry of the game's events.
//
//   GameEventManager::Listen(WorldEvent::UPDATE_PROPS, this, &PropController::OnEventUpdateProps);
//   GameEventManager::Send(WorldEvent::UPDATE_PROPS, "8_1");
class GameEventManager final : public EventManager<GameEventManager> {
 public:
  struct WorldEvent {
    static constexpr GameEvent<CurrencyType, int> GET_CURRENCY{"GET_CURRENCY"};
    static constexpr GameEvent<std::string> UPDATE_PROPS{"UPDATE_PROPS"};
    static constexpr GameEvent<std::string> UPDATE_STAFFS{"UPDATE_STAFFS"};
    static constexpr GameEvent<std::string> UPDATE_SPECIAL_GUESTS{"UPDATE_SPECIAL_GUESTS"};
    static constexpr GameEvent<> UPDATE_POPUP_LINE_ITMES{"UPDATE_POPUP_LINE_ITMES"};
    static constexpr GameEvent<std::string> SPAWN_CUSTOMER{"SPAWN_CUSTOMER"};
    // Not in the registry, and so never delivered.
    static constexpr GameEvent<> UPADTE_COLLECTIONS{"UPADTE_COLLECTIONS"};
    static constexpr GameEvent<> UPDATE_SPAWNABLES{"UPDATE_SPAWNABLES"};
    static constexpr GameEvent<> UPDATE_ORDERABLES{"UPDATE_ORDERABLES"};
    static constexpr GameEvent<std::string> INACTIVATE_SPECIAL_GUEST{"INACTIVATE_SPECIAL_GUEST"};
    static constexpr GameEvent<int> FEVER{"FEVER"};
    static constexpr GameEvent<> UPDATE_SKIN{"UPDATE_SKIN"};
    static constexpr GameEvent<> UPDATE_TOOLS{"UPDATE_TOOLS"};
  };

  struct DialogueEvent {
    static constexpr GameEvent<std::string> START_DIALOGUE{"START_DIALOGUE"};
    static constexpr GameEvent<std::shared_ptr<Dialogue>> END_DIALOGUE{"END_DIALOGUE"};
    static constexpr GameEvent<std::shared_ptr<Dialogue>> UPDATE{"UPDATE"};
    static constexpr GameEvent<> NEXT{"NEXT"};
    // Not in the registry, and so never delivered.
    static constexpr GameEvent<> SKIP{"SKIP"};
  };

  struct UIEvent {
    static constexpr GameEvent<std::string> OPEN_DECORATION_DETAIL{"OPEN_DECORATION_DETAIL"};
    static constexpr GameEvent<std::string> OPEN_TOOL_DETAIL{"OPEN_TOOL_DETAIL"};
    static constexpr GameEvent<std::string> OPEN_STAFF_DETAIL{"OPEN_STAFF_DETAIL"};
    static constexpr GameEvent<std::string> ENROLL_LOGIN_BONUS{"ENROLL_LOGIN_BONUS"};
    static constexpr GameEvent<> OPEN_RATING{"OPEN_RATING"};
  };

  // Without a bus the event is dropped.
  template <class... Args>
  static void Send(GameEvent<Args...> event, std::type_identity_t<Args>... args) {
    if (Exists()) Instance().SendEvent(event.id, {std::any(std::move(args))...});
  }

  // The handler is a callable or a member function of the owner, and takes all of the event's arguments or none.
  template <class... Args, class Owner, class Handler>
  static void Listen(GameEvent<Args...> event, Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Listen(event, owner, std::bind_front(handler, owner));
    } else {
      Instance().RegisterEventHandler(event.id, owner, [handler](const EventData& data) mutable {
        Call<Args...>(handler, data, std::index_sequence_for<Args...>());
      });
    }
  }

  template <class... Args>
  static void Unlisten(GameEvent<Args...> event, const Tracked* owner) {
    if (Exists()) Instance().UnRegisterEventHandler(event.id, owner);
  }

 private:
  template <class... Args, class Handler, size_t... index>
  static void Call(Handler& handler, [[maybe_unused]] const EventData& data, std::index_sequence<index...>) {
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      handler((data[index].has_value() ? std::any_cast<Args>(data[index]) : Args())...);
    } else {
      handler();
    }
  }

  const EventDataTypes& GetEventDataTypes() const override;
};

using WorldEvent = GameEventManager::WorldEvent;
using DialogueEvent = GameEventManager::DialogueEvent;
using UIEvent = GameEventManager::UIEvent;
