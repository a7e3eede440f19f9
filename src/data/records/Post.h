#pragma once

#include <string>

#include "engine/storage/Json.h"

// What a post holds.
enum class ePostId { None, Heart, Gem, Foot, Clam, Item, Package };

// One entry of the post box, from the server or from the save.
struct Post {
  int pid = 0;
  int uid = 0;
  ePostId item_id = ePostId::None;  // a server may send any number
  double amount = 0;                // pays only when a whole number above 0
  std::string title;
  std::string content;
  double expire_date = 0;  // milliseconds since 1970
  JSON_MEMBERS(pid, uid, item_id, amount, title, content, expire_date)
};
