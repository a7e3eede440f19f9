#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The folder that holds everything the game keeps for one player. Only its owner can read it, and only one running
// game can hold it.
namespace engine::Profile {

// The user's data folder for the game.
std::filesystem::path DefaultFolder();

// Makes the folder if need be and holds it until Close or the end of the process. Throws std::runtime_error, with one
// line for the player, when it cannot be written or another game holds it.
void Open(const std::filesystem::path& folder);
void Close();
bool IsOpen();

// A file of the open profile.
std::filesystem::path Path(std::string_view name);
// Where files go that may be thrown away, such as shared pictures.
std::filesystem::path CacheFolder();

// A random, unguessable text that is made at its first use and kept in the file of that name. Without an open
// profile it lasts for the run.
std::string Secret(std::string_view name);

}  // namespace engine::Profile
