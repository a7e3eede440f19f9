/*
 * Answers questions about the user's language and the machine from the environment, the system and
 * the profile. One table row is the current language: the locale chooses it on first use,
 * SetLanguage replaces it, and the language getters read it. The fingerprint is derived from the
 * identifier in the profile, while random tokens come straight from the system and are not kept.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "engine/storage/Profile.h"

namespace engine::Device {
namespace {

using enum SystemLanguage;

// Each SystemLanguage needs a row here, because Current looks its language up without checking
// that it was found.
constexpr LanguageInfo kLanguages[] = {
    {English, "en", "en", "English"},
    {Korean, "kr", "ko", "Korean"},
    {ChineseTraditional, "zh_cht", "zh-TW", "ChineseTraditional"},
    {Japanese, "ja", "ja", "Japanese"},
    {ChineseSimplified, "zh_chs", "zh-CN", "ChineseSimplified"},
    {Turkish, "tr", "tr", "Turkish"},
    {German, "de", "de", "German"},
    {Spanish, "es", "es", "Spanish"},
    {French, "fr", "fr", "French"},
    {Portuguese, "pt", "pt", "Portuguese"},
    {Russian, "ru", "ru", "Russian"},
    {Thai, "th", "th", "Thai"},
    {Indonesian, "id", "id", "Indonesian"},
};

// The first variable that is set and not empty wins, in the order of precedence that POSIX gives
// them.
std::string_view UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

// Returns the pointer itself by reference, so that SetLanguage can replace it. The environment is
// read only at the first call; later changes to it have no effect.
const LanguageInfo*& Current() {
  static const LanguageInfo* current =
      std::ranges::find(kLanguages, LanguageOfLocale(UserLocale()), &LanguageInfo::language);
  return current;
}

utsname System() {
  // Zeroed first, so that the fields read as empty texts if uname fails.
  utsname system{};
  uname(&system);
  return system;
}

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Cuts "pt_BR.UTF-8" down to "pt"; a locale without any of these separators is taken whole.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  // Chinese is handled apart because its tags carry a region and would not match a bare "zh". The
  // whole locale is searched, so "zh_HK" and "zh-Hant-SG" are Traditional, and "zh_CN" is
  // Simplified.
  if (language == "zh") {
    const auto mentions = [&](const char* part) { return locale.find(part) != std::string_view::npos; };
    return std::ranges::any_of(std::array{"TW", "HK", "MO", "Hant"}, mentions) ? ChineseTraditional : ChineseSimplified;
  }
  const auto* found = std::ranges::find(kLanguages, language, &LanguageInfo::tag);
  return found == std::end(kLanguages) ? English : found->language;
}

SystemLanguage Language() { return Current()->language; }
std::string_view LanguageCode() { return Current()->code; }
std::string_view LanguageTag() { return Current()->tag; }
std::string_view LanguageName() { return Current()->name; }

// Matches the code and not the tag: "kr" is accepted, "ko" throws. The current language is
// unchanged after a throw.
void SetLanguage(std::string_view code) {
  const auto* found = std::ranges::find(kLanguages, code, &LanguageInfo::code);
  if (found == std::end(kLanguages)) {
    std::string message = fmt::format("there is no language '{}'; the codes are", code);
    for (const LanguageInfo& known : kLanguages) message += fmt::format(" {}", known.code);
    throw std::runtime_error(message);
  }
  Current() = found;
}

std::string UniqueIdentifier() { return Profile::Secret("device-id"); }

std::string Fingerprint() {
  // Hashed with a purpose of its own, so that it is not a part of the hash that the server keeps of the identifier.
  constexpr std::string_view kPurpose = "device fingerprint:";
  // Each byte gives two digits, hence twelve. Changing this or the purpose changes the fingerprint
  // of every device.
  constexpr size_t kBytes = 6;
  const std::string marked = std::string(kPurpose) + UniqueIdentifier();
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(marked.data()), marked.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(kBytes), ""));
}

std::string Model() { return fmt::format("Desktop ({})", System().machine); }
std::string OperatingSystem() { return fmt::format("{} {}", System().sysname, System().release); }

std::string RandomToken() {
  std::array<uint64_t, 2> bits;
  if (getentropy(bits.data(), sizeof bits) != 0) throw std::runtime_error("the system has no secure random source");
  // Padded with zeros to 16 digits each, so a small number does not shorten the token.
  return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

}  // namespace engine::Device
