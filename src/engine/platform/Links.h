#pragma once

#include <functional>
#include <string>
#include <string_view>

// Web pages and mail, opened in the user's own programs.
namespace engine::Links {

void Open(const std::string& url);
// Replaces what Open does, for runs that only record links. An empty function restores the system's opener.
void SetOpener(std::function<void(const std::string& url)> opener);

// Percent-encodes a text for use inside an address. A space becomes "%20", which mail programs need.
std::string EscapeURL(std::string_view text);

}  // namespace engine::Links
