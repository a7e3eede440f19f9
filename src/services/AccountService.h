#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Profile.h"

// Sign-in to the player's account with the platform. Here the account is a random id kept in the profile.
namespace AccountService {

// The preference that holds how the player last logged in, such as "guest". While it is empty the title asks.
inline constexpr std::string_view kMethodKey = "last_login_method";

// The outcome is the account's id, or none when the sign-in was refused.
inline void SignIn(const std::function<void(std::optional<std::string> accountId)>& outcome) {
  outcome(engine::Profile::Secret("account_id"));
}

}  // namespace AccountService
