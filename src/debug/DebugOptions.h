#pragma once

#include <functional>
#include <span>
#include <string_view>

// The cheats for testing. They call the same operations as the game's own features, but skip every price, unlock and
// schedule. They need the world to be ready.
namespace DebugOptions {

struct Action {
  std::string_view category;
  std::string_view name;
  std::function<void()> run;
};

std::span<const Action> All();
// None for a name that no action has.
const Action* Find(std::string_view name);

}  // namespace DebugOptions
