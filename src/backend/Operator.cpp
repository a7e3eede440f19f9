#include "backend/Operator.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "backend/Input.h"
#include "backend/Store.h"

namespace backend::Operator {

constexpr std::chrono::milliseconds kPostLifetime = std::chrono::days(30);

int SendPost(const std::filesystem::path& database, const Post& post, const Clock& clock) {
  if (post.amount <= 0) throw std::runtime_error("the amount must be above 0");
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
  if (jewels <= 0) throw std::runtime_error("the jewels must be above 0");
  if (!Store(database).TryAddCoupon(Trimmed(code), jewels)) throw std::runtime_error("that code exists already");
}

void PublishBalance(const std::filesystem::path& database, int version, std::string_view json,
                    const BalanceCheck& check, bool acceptWarning) {
  if (!check.problem || !check.warning) throw std::logic_error("balance data is published only with the game's check");
  // The text is checked as it came, so that what is wrong in it is found by its line and column.
  if (const auto problem = check.problem(json))
    throw std::runtime_error("games would refuse this balance data: " + *problem);
  const Json balance = ParseObject(json);
  if (balance.is_null()) throw std::runtime_error("the balance data is not a JSON object");
  const std::string published = balance.dump();
  if (const auto problem = check.problem(published)) {
    throw std::runtime_error("games would refuse this balance data: " + *problem);
  }
  if (const auto warning = check.warning(published); warning && !acceptWarning) {
    throw std::runtime_error(*warning);
  }
  Store store(database);
  if (!store.TryPublishBalance(version, published)) {
    throw std::runtime_error(fmt::format("the version must be above {}", store.BalanceVersion()));
  }
}

}  // namespace backend::Operator
