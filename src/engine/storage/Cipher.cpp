/*
 * Turns text into encrypted Base64 and back. Encrypt runs Aes and then ToBase64; Decrypt undoes
 * the two with FromBase64 and Aes. No state is kept between calls. Failures on the way back come
 * out as nullopt, while a failed encryption throws from value().
 */
#include "engine/storage/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine::Cipher {
namespace {

constexpr size_t kBlockBytes = 16;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view password) {
  // A short password leaves zeros at the end: 5 bytes are followed by 11 zeros.
  std::array<unsigned char, kBlockBytes> key{};
  std::ranges::copy(password.substr(0, key.size()), key.begin());

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Encryption pads by 1 to 16 bytes, so 16 bytes of input fill 32; body and tail then give the
  // true length.
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), direction) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte takes the zero that EVP_EncodeBlock writes last; 16 bytes make 24 characters,
  // and resize drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // OpenSSL reads '=' as a zero digit wherever it stands, and skips spaces at either end.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && !text.ends_with('='))) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // The count includes the padding as zero bytes: 24 characters give 18, and two '=' leave 16. A
  // smaller count means that spaces were skipped.
  if (EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes)) {
    return std::nullopt;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view password) {
  return ToBase64(Aes(kEncrypt, text, password).value());
}

std::optional<std::string> Decrypt(std::string_view text, std::string_view password) {
  const auto bytes = FromBase64(text);
  return bytes ? Aes(kDecrypt, *bytes, password) : std::nullopt;
}

}  // namespace engine::Cipher
