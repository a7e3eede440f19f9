#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored form of saves and balance data: AES-128-CBC in Base64, with the password's first 16 bytes as both key
// and initialisation vector. It keeps casual eyes out, no more, and must never change: old saves depend on it.
namespace engine::Cipher {

std::string Encrypt(std::string_view text, std::string_view password);
// Nothing when the Base64, the length or the padding is wrong.
std::optional<std::string> Decrypt(std::string_view text, std::string_view password);

}  // namespace engine::Cipher
