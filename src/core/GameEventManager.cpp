/*
 * Holds the registry against which the event bus checks the arguments of each event before it
 * delivers or holds it back.
 */
#include "core/GameEventManager.h"

namespace {

template <class... Args>
EventDataTypes::value_type Entry(GameEvent<Args...> event) {
  // The types come from the event's own declaration, so they match what Send packs: FEVER is
  // listed with int, and NEXT with an empty list, which only an event without arguments matches.
  return {std::string(event.id), std::vector<std::type_index>{typeid(Args)...}};
}

}  // namespace

const EventDataTypes& GameEventManager::GetEventDataTypes() const {
  // Built on the first call and then kept, since callers get a reference.
  static const EventDataTypes eventDataTypes{
      Entry(WorldEvent::GET_CURRENCY),
      Entry(WorldEvent::UPDATE_PROPS),
      Entry(WorldEvent::UPDATE_STAFFS),
      Entry(WorldEvent::UPDATE_SPECIAL_GUESTS),
      Entry(WorldEvent::UPDATE_POPUP_LINE_ITMES),
      Entry(WorldEvent::SPAWN_CUSTOMER),
      Entry(WorldEvent::UPDATE_SPAWNABLES),
      Entry(WorldEvent::UPDATE_ORDERABLES),
      Entry(WorldEvent::INACTIVATE_SPECIAL_GUEST),
      Entry(WorldEvent::FEVER),
      Entry(WorldEvent::UPDATE_SKIN),
      Entry(WorldEvent::UPDATE_TOOLS),
      Entry(DialogueEvent::START_DIALOGUE),
      Entry(DialogueEvent::END_DIALOGUE),
      Entry(DialogueEvent::UPDATE),
      Entry(DialogueEvent::NEXT),
      Entry(UIEvent::OPEN_DECORATION_DETAIL),
      Entry(UIEvent::OPEN_TOOL_DETAIL),
      Entry(UIEvent::OPEN_STAFF_DETAIL),
      Entry(UIEvent::ENROLL_LOGIN_BONUS),
      Entry(UIEvent::OPEN_RATING),
  };
  return eventDataTypes;
}
