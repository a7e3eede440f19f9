#include "backend/Operator.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>

#include "backend/Characters.h"
#include "backend/Input.h"
#include "backend/Store.h"

namespace backend::Operator {
namespace {

constexpr std::chrono::milliseconds kPostLifetime = std::chrono::days(30);

// A text that players will read, and how much of it the game shows.
struct Shown {
  const char* name;
  size_t mostCharacters;
  const char* where;
};

// Two lines of the widest script fit the title of a row of the post box, and five its content.
constexpr Shown kTitle{"title", 30, "a row of the post box shows"};
constexpr Shown kContent{"content", 100, "a row of the post box shows"};
constexpr Shown kCode{"code", 64, "the coupon window takes"};

// Refuses what would break the game's line, turn it around, hide in it or run out of its place.
void RequireShowable(const Shown& shown, std::string_view text) {
  const Characters::Reading reading = Characters::Read(text);
  if (reading.problem) throw std::runtime_error(fmt::format("the {} {}", shown.name, *reading.problem));
  if (reading.characters > shown.mostCharacters) {
    throw std::runtime_error(fmt::format("the {} has {} characters, and {} at most {}", shown.name, reading.characters,
                                         shown.where, shown.mostCharacters));
  }
}

}  // namespace

int SendPost(const std::filesystem::path& database, const Post& post, const Clock& clock) {
  if (post.amount <= 0) throw std::runtime_error("the amount must be above 0");
  RequireShowable(kTitle, post.title);
  RequireShowable(kContent, post.content);
  if (!std::filesystem::exists(database)) throw std::runtime_error("there is no database " + database.string());
  Store store(database);
  if (!store.HasPlayer(post.uid)) throw std::runtime_error(fmt::format("there is no player with uid {}", post.uid));
  return store.AddPost({.uid = post.uid,
                        .item = static_cast<int>(post.item),
                        .amount = post.amount,
                        .title = post.title,
                        .content = post.content,
                        .expiry = clock() + kPostLifetime.count()});
}

void AddCoupon(const std::filesystem::path& database, std::string_view code, int jewels) {
  if (Trimmed(code).empty()) throw std::runtime_error("the code is empty");
  RequireShowable(kCode, Trimmed(code));
  if (jewels <= 0) throw std::runtime_error("the jewels must be above 0");
  if (!Store(database).TryAddCoupon(Trimmed(code), jewels)) throw std::runtime_error("that code exists already");
}

void PublishBalance(const std::filesystem::path& database, int version, std::string_view json,
                    const BalanceCheck& check, bool acceptWarning) {
  if (!check.problem || !check.warning) throw std::logic_error("balance data is published only with the game's check");
  if (version <= check.builtInVersion) {
    throw std::runtime_error(
        fmt::format("the version must be above {}, that of the copy built into the games, which "
                    "download only a newer one",
                    check.builtInVersion));
  }
  if (version == std::numeric_limits<int>::max()) {
    throw std::runtime_error(fmt::format("the version must be below {}, so that a later one can follow it", version));
  }
  // The games find the data inside a reply, where a byte-order mark would be out of place.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());
  // What the games' check reads is what they are sent, so that it finds what is wrong by line and column.
  if (const auto problem = check.problem(json))
    throw std::runtime_error("games would refuse this balance data: " + *problem);
  if (const auto warning = check.warning(json); warning && !acceptWarning) throw std::runtime_error(*warning);
  Store store(database);
  if (!store.TryPublishBalance(version, json)) {
    throw std::runtime_error(fmt::format("the version must be above {}", store.BalanceVersion()));
  }
}

}  // namespace backend::Operator
