#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Signal.h"

// The device's store of small values by key. Reads and writes touch only memory; each frame's writes then go to disk
// together, off the frame thread, so that a game killed at any moment comes back with some whole frame. A store that
// was never opened lives in memory alone. For the frame thread only.
namespace engine::Preferences {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Replaces the values with those of the file. A file that cannot be read, that holds some other store or another
// program's tables, or a folder in its place, is set aside under another name, and the store starts empty. Throws
// std::runtime_error, saying what to do, when no store can be made there, such as when the file may not be written.
void Open(const std::filesystem::path& file);
// Whether the last Open set the file aside, and so began with nothing that was stored.
bool WasSetAside();
// Writes what is left, waits for the disk and empties the store in memory.
void Close();

// The fallback stands in for a key that is absent or holds the other type.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
const Values& All();

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Ends a frame: hands its writes to the disk without waiting.
void Commit();
// Commits and waits until the disk has taken, or refused, everything so far.
void Flush();

// Raised by Commit, once in a run, when the disk refuses a write. The write is kept and tried again.
inline Signal<> OnWriteFailed;

}  // namespace engine::Preferences
