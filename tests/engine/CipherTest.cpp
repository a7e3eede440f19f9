/*
 * Holds the cipher to texts made by another tool, in both directions, and checks that damaged text
 * or a wrong password gives nothing at all.
 */
#include "engine/storage/Cipher.h"

#include <gtest/gtest.h>

using namespace engine;

// The expected texts come from `openssl enc -aes-128-cbc -a -A -K KEY -iv KEY`.
TEST(Cipher, AgreesWithOpenSsl) {
  // A text that fills its last block gains a whole block of padding, so 16 bytes become 32.
  const struct {
    const char *plain, *password, *enciphered;
  } kCases[] = {
      {"", "velkrin574086", "CkMLuQmHC7xsL4fTYdDBaA=="},
      {"sixteen bytes...", "velkrin574086", "nhodUAwBPRoTWjWNjMJ/BaAKWDzNTE+J7ftzwnc/Kb0="},
      {"고양이 three blocks long, or so", "velkrin574086",
       "XUIZAaGOpxTMmHhI/jUGGPGozGlpAMf+mSoGw+c1qk971K/x9lNbl8O2cC9GMD/j"},
      {"cat", "0123456789abcdef and the rest is cut", "PmJ6hHo9RLCQwS8YwoWorg=="},
  };
  for (const auto& [plain, password, enciphered] : kCases) {
    EXPECT_EQ(Cipher::Encrypt(plain, password), enciphered);
    EXPECT_EQ(Cipher::Decrypt(enciphered, password), plain);
  }
}

TEST(Cipher, RefusesDamagedText) {
  const std::string good = Cipher::Encrypt("sixteen bytes...", "key");
  // Without its first four characters the text is still sound Base64 but holds 29 bytes, which is
  // no whole number of 16-byte blocks.
  for (const std::string& bad : std::vector<std::string>{"", "====", "AA==", "A=A=", "    ", good.substr(1),
                                                         good.substr(4), "!" + good.substr(1), good + good}) {
    EXPECT_EQ(Cipher::Decrypt(bad, "key"), std::nullopt) << bad;
  }
  EXPECT_EQ(Cipher::Decrypt(good, "another key"), std::nullopt);
}
