/*
 * Hands addresses to SDL, or to a replacement function shared by the whole process, and
 * percent-encodes text to go into them.
 */
#include "engine/platform/Links.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine::Links {
namespace {

// Characters such as "/", "?" and "&" are absent, so EscapeURL suits a part of an address, not a
// whole one.
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::function<void(const std::string&)> replacement;

}  // namespace

void Open(const std::string& url) {
  if (replacement) {
    replacement(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    // Without the address: that of a support mail holds the device's identifier.
    fmt::print(stderr, "A link could not be opened: {}\n", SDL_GetError());
  }
}

void SetOpener(std::function<void(const std::string&)> opener) { replacement = std::move(opener); }

std::string EscapeURL(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast keeps bytes above 127 from
      // being formatted as negative numbers.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

}  // namespace engine::Links
