#pragma once

#include <functional>
#include <string>

struct PlayerData;

// Ready-made players, for starting in the middle of the game.
namespace SavedGame {

using Edit = std::function<void(PlayerData&)>;

// Makes the open profile one that is past prologue, login, age gate and tutorial, with the first seat, the first rat
// and the first toy. The edit may change the player, and may write preferences.
void Install(const Edit& edit = {});

// No first meeting, hint or guide interrupts with a dialogue.
void Undisturbed(PlayerData& player);
// Undisturbed, with plenty of every currency and of paw prints, but owning little.
void Rich(PlayerData& player);
// Rich, with the garden, the beach, every toy and dog, and every decoration that no event sells.
void Furnished(PlayerData& player);

// "fresh", "rich", "furnished", or a file that holds a player as plain JSON. Throws std::runtime_error for others.
Edit Named(const std::string& name);

}  // namespace SavedGame
