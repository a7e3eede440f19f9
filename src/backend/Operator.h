#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Server.h"

// What the people who run a server do to its database, also while it is serving. Each action throws
// std::runtime_error, with one line for the operator, when it is refused.
namespace backend::Operator {

// What a post can hold, numbered as in the protocol.
enum class Item { Heart = 1, Gem = 2, Foot = 3, Clam = 4 };

struct Post {
  int uid = 0;
  Item item = Item::Heart;
  int amount = 0;
  std::string title;  // The game has its own words for an empty title or content.
  std::string content;
};

// Puts a post in a player's box, to be claimed within 30 days, and returns its pid. Its title and content are UTF-8
// of no more characters than the post box shows, without control, bidirectional or invisible characters.
int SendPost(const std::filesystem::path& database, const Post& post, const Clock& clock = LocalClock);
// Makes a code that pays each player once. Neither its case nor spaces around it matter. It holds what a player can
// type into the coupon window, by the rules of a post's text.
void AddCoupon(const std::filesystem::path& database, std::string_view code, int jewels);
// What the games make of balance data, as the server would hand it to them. The check comes from the game's side,
// which the server knows nothing of.
struct BalanceCheck {
  // Why the games would refuse it; none when they would load it.
  std::function<std::optional<std::string>(std::string_view json)> problem;
  // What it would make the games do that their players would not want, such as an update from the store before they
  // may play; none when nothing.
  std::function<std::optional<std::string>(std::string_view json)> warning;
  // The version of the copy that the games have built in, which they replace only by a newer one.
  int builtInVersion = 0;
};

// Offers balance data to the games whose own is older. The version must be above the one published last and the games'
// built-in one, and leave room for another after it. The data goes out as it is given. Data that
// the check warns of is published only when the operator accepts the warning. A refusal changes nothing stored.
void PublishBalance(const std::filesystem::path& database, int version, std::string_view json,
                    const BalanceCheck& check, bool acceptWarning = false);

}  // namespace backend::Operator
